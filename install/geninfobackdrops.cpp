#include "install/geninfobackdrops.h"

#include "install/genreportbackdrop.h"

#include <cstddef>

using namespace art;

namespace {

constexpr int kPhotoW = 160, kPhotoH = 80;

// A black frame for a 160 x 80 photograph whose top left is (x, y), in a
// grey mount.
void PhotoFrame(Canvas& c, int x, int y) {
    c.Bevel(x - 5, y - 5, x + kPhotoW + 4, y + kPhotoH + 4, kRampGrey + 7, kRampGrey + 12,
            kRampGrey + 3);
    c.Fill(x - 1, y - 1, x + kPhotoW, y + kPhotoH, kBlack);
    // Photo corners hold the print.
    for (int cx : {x - 1, x + kPhotoW - 6})
        for (int cy : {y - 1, y + kPhotoH - 6}) {
            const bool left = cx < x, top = cy < y;
            for (int k = 0; k < 7; ++k) {
                c.Set(left ? cx + k : cx + 6 - k, top ? cy : cy + 6, kRampGrey + 13);
                c.Set(left ? cx : cx + 6, top ? cy + k : cy + 6 - k, kRampGrey + 13);
            }
        }
}

void Recess(Canvas& c, int x0, int y0, int x1, int y1) {
    c.Bevel(x0, y0, x1, y1, kRampKhaki + 3, kRampKhaki + 1, kRampKhaki + 8, true);
}

} // namespace

Canvas EncyclopaediaBackdrop() {
    Canvas c = SteelPlate();
    // The title's strip.
    Recess(c, 190, 30, 420, 54);
    // The data page of the first row or the hovered one.
    SunkenDisplay(c, 45, 70, 265, 390);
    // The nation plate: the name above the flag.
    c.Bevel(280, 60, 430, 116, kRampGrey + 6, kRampGrey + 11, kRampGrey + 2);
    c.Bevel(286, 66, 424, 84, kBlack, kRampGrey + 3, kRampGrey + 10, true);
    c.Bevel(330, 86, 378, 115, kRampGrey + 4, kRampGrey + 2, kRampGrey + 9, true);
    PhotoFrame(c, 275, 121);
    // A small plaque under the photograph.
    c.Bevel(285, 212, 425, 226, kRampKhaki + 6, kRampKhaki + 10, kRampKhaki + 2);
    for (int x = 292; x < 420; x += 8)
        c.Set(x, 219, kRampKhaki + 2);
    // The list of unit types.
    SunkenDisplay(c, 440, 36, 598, 448);
    // The strip of the command buttons and the comment's strip.
    Recess(c, 34, 401, 440, 435);
    Recess(c, 36, 437, 440, 455);
    return c;
}

namespace {

// A green display with scan lines, in a steel frame, over (x0, y0)-(x1, y1).
void FramedDisplay(Canvas& c, int x0, int y0, int x1, int y1) {
    c.Bevel(x0, y0, x1, y1, kRampGrey + 6, kRampGrey + 11, kRampGrey + 2);
    c.Bevel(x0 + 6, y0 + 6, x1 - 6, y1 - 6, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    for (int y = y0 + 9; y < y1 - 7; y += 3)
        c.Line(x0 + 8, y, x1 - 8, y, kRampGreen + 2);
}

// The etched outlines of the three photographs down a side, at x 50 (the
// left column) or 430 (the right) and y 95, 195 and 295.
void EtchedPhotoColumn(Canvas& c, int x) {
    for (int y : {95, 195, 295}) {
        c.Frame(x - 3, y - 3, x + kPhotoW + 2, y + kPhotoH + 2, kRampGreen);
        c.Frame(x - 2, y - 2, x + kPhotoW + 1, y + kPhotoH + 1, kRampGreen + 5);
    }
}

void EtchedPhotoColumns(Canvas& c) {
    for (int x : {50, 430})
        EtchedPhotoColumn(c, x);
}

} // namespace

Canvas PhotoColumnsBackdrop() {
    Canvas c = SteelPlate();
    FramedDisplay(c, 24, 28, 615, 455);
    // The left column's etched outlines only: the save and load lists stand
    // on this page too, their photographs in the left column and their rows
    // of titles over the right one, where an outline would cut through the
    // titles.
    EtchedPhotoColumn(c, 50);
    return c;
}

Canvas CampaignSummaryBackdrop() {
    Canvas c = SteelPlate();
    FramedDisplay(c, 24, 28, 615, 387);
    EtchedPhotoColumns(c);
    // Etched rules between the columns: above the title and the date, under
    // them, under the six tallies and under the score and the last result.
    // The longest results reach past the rules' ends towards the right
    // column, so the rules close no box.
    for (int y : {84, 126, 232, 282}) {
        c.Line(222, y, 418, y, kRampGreen + 5);
        c.Line(222, y + 1, 418, y + 1, kRampGreen);
    }
    // The strip of the CONTINUE button.
    Recess(c, 30, 392, 609, 432);
    return c;
}

Canvas UnitInfoBackdrop() {
    Canvas c = SteelPlate();
    // One plain display: the result texts stand on this page too, their
    // lines across the whole width, where the unit's photograph and its
    // description go on the unit's page. It reaches down far enough for the
    // notice at the foot of the unit's page.
    SunkenDisplay(c, 30, 36, 610, 462);
    return c;
}

void NarrowCommandButtons(std::vector<Canvas>& menuFrames) {
    constexpr int kWidth = 96;
    for (std::size_t k = 5; k < 10 && k < menuFrames.size(); ++k) {
        const Canvas& wide = menuFrames[k];
        if (wide.w <= kWidth) continue;
        Canvas narrow(kWidth, wide.h);
        for (int y = 0; y < wide.h; ++y)
            for (int x = 0; x < kWidth; ++x)
                narrow.Set(x, y, wide.Get(x < kWidth / 2 ? x : wide.w - kWidth + x, y));
        menuFrames[k] = narrow;
    }
}
