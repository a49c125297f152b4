/*
 * Draws button pictures into two frame sheets, as runs of five consecutive frames, one per button
 * state. The tables name the first frame of each run. An icon is a shaded face from Blank with a
 * mark drawn over it, while the menu sheet gets the bare faces. Both public functions change the
 * caller's vector in place and share no state, so their order is free.
 */
#include "install/genplannerbuttons.h"

using namespace art;

namespace {

constexpr int kIconW = 30, kIconH = 28; // the map screens' icon buttons
constexpr int kRowW = 16, kRowH = 14;   // the mission buttons of a list row

enum class Mark { Check, Cross, Platoon, Load, Save, Overwatch, Burst, Smoke, Up, Down };

struct Pictogram {
    int frame;
    Mark mark;
    bool row;
};

// Runs must stay five frames apart, as a later entry would overwrite an earlier one: Up takes
// 926..930 and Down starts right after it. The entries need no sorting, since the sheet's size is
// tested for each.
constexpr Pictogram kPictograms[] = {
    {280, Mark::Check, false}, {290, Mark::Overwatch, false}, {825, Mark::Platoon, false},
    {845, Mark::Load, false},  {875, Mark::Cross, false},     {926, Mark::Up, false},
    {931, Mark::Down, false},  {1081, Mark::Save, false},     {525, Mark::Burst, true},
    {530, Mark::Smoke, true},
};

void DrawMark(Canvas& c, Mark mark, uint8_t ink) {
    const int cx = c.w / 2, cy = c.h / 2;
    // A 30 by 28 icon gives r = 11 around (15, 14), a 16 by 14 row button r = 4 around (8, 7). The
    // margin of 3 puts the icon check's top at row 14 - 11 - 1 = 2, just inside the hover frame on
    // row 1.
    const int r = (c.h < c.w ? c.h : c.w) / 2 - 3;
    switch (mark) {
    case Mark::Check:
        c.Line(cx - r, cy, cx - r / 3, cy + r, kGreen);
        c.Line(cx - r / 3, cy + r, cx + r, cy - r, kGreen);
        c.Line(cx - r, cy - 1, cx - r / 3, cy + r - 1, kGreen);
        c.Line(cx - r / 3, cy + r - 1, cx + r, cy - r - 1, kGreen);
        break;
    case Mark::Cross:
        c.Line(cx - r, cy - r, cx + r, cy + r, kRed);
        c.Line(cx - r, cy + r, cx + r, cy - r, kRed);
        c.Line(cx - r + 1, cy - r, cx + r + 1, cy + r, kRed);
        c.Line(cx - r + 1, cy + r, cx + r + 1, cy - r, kRed);
        break;
    case Mark::Platoon:
        for (int k = 0; k < 4; ++k)
            c.Disc(cx - r + 2 + (k % 2) * (r + 1), cy - r / 2 + (k / 2) * (r / 2 + 3), 2, ink);
        c.Frame(cx - r, cy - r, cx + r, cy + r, ink);
        break;
    case Mark::Load:
        c.Line(cx, cy - r, cx, cy + r / 2, ink);
        c.Line(cx - r / 2, cy, cx, cy + r / 2, ink);
        c.Line(cx + r / 2, cy, cx, cy + r / 2, ink);
        c.Line(cx - r, cy + r, cx + r, cy + r, ink);
        break;
    case Mark::Save:
        c.Fill(cx - r, cy - r, cx + r, cy + r, kRampBlue + 6);
        c.Fill(cx - r / 2, cy - r, cx + r / 2, cy - r / 3, kLightGrey);
        c.Fill(cx - r / 2, cy + r / 3, cx + r / 2, cy + r, kWhite);
        break;
    case Mark::Overwatch:
        c.Circle(cx, cy, r, ink);
        c.Disc(cx, cy, 2, kRed);
        break;
    case Mark::Burst:
        for (int k = -r; k <= r; k += 2)
            c.Line(cx, cy, cx + k, cy - r, kOrange);
        c.Disc(cx, cy + 1, r / 2 + 1, kRed);
        break;
    case Mark::Smoke:
        c.Disc(cx - 4, cy + 1, r / 2 + 1, kLightGrey);
        c.Disc(cx + 3, cy, r / 2 + 2, kWhite);
        break;
    case Mark::Up:
    case Mark::Down:
        // Each step draws one row, a pixel wider on both sides. On an icon Up runs from its tip at
        // row 9 down to 20, Down from its tip at row 19 up to 8.
        for (int k = 0; k <= r; ++k) {
            const int y = mark == Mark::Up ? cy - r / 2 + k : cy + r / 2 - k;
            c.Line(cx - k, y, cx + k, y, ink);
        }
        break;
    }
}

// A blank face in state 0 normal, 1 hovered, 2 pressed, 3 pressed and
// hovered, 4 shown disabled, on the ramp given.
Canvas Blank(int w, int h, int state, uint8_t ramp) {
    const bool pressed = state == 2 || state == 3;
    const uint8_t face = state == 4 ? ramp + 3 : pressed ? kRampRed + 9 : ramp + 6;
    Canvas c(w, h, face);
    c.Bevel(0, 0, w - 1, h - 1, face, ramp + 14, ramp + 1, pressed);
    // Drawn after the bevel so that it stays visible on top; state 4 never gets it.
    if (state == 1 || state == 3) c.Frame(1, 1, w - 2, h - 2, kValueYellow);
    return c;
}

Canvas Button(const Pictogram& p, int state) {
    Canvas c =
        p.row ? Blank(kRowW, kRowH, state, kRampGrey) : Blank(kIconW, kIconH, state, kRampGrey);
    // Only strokes drawn in ink change when disabled; the check, for one, stays green.
    DrawMark(c, p.mark, state == 4 ? kRampGrey + 1 : kBlack);
    return c;
}

// Captioned buttons of "menubut1.shp": the first frame of five and the size.
struct CaptionedButton {
    int frame, w, h;
};
constexpr CaptionedButton kCaptioned[] = {{15, 80, 14}, {20, 62, 14}, {48, 185, 14}};

} // namespace

void AddPlannerButtons(std::vector<Canvas>& newbutFrames) {
    for (const Pictogram& p : kPictograms) {
        // An empty sheet grows to 285 frames for the first entry, with 0..279 left as plain
        // fillers.
        if (newbutFrames.size() < std::size_t(p.frame + 5))
            newbutFrames.resize(std::size_t(p.frame + 5), Canvas(kIconW, kIconH, kRampGrey + 6));
        for (int s = 0; s < 5; ++s)
            newbutFrames[std::size_t(p.frame + s)] = Button(p, s);
    }
}

void AddPlannerMenuButtons(std::vector<Canvas>& menubut1Frames) {
    for (const CaptionedButton& b : kCaptioned) {
        // The filler takes the size of the entry that causes the growth: a sheet of 45 frames
        // grows to 53, and 45..47 become 185 by 14.
        if (menubut1Frames.size() < std::size_t(b.frame + 5))
            menubut1Frames.resize(std::size_t(b.frame + 5), Canvas(b.w, b.h, kRampKhaki + 6));
        for (int s = 0; s < 5; ++s)
            menubut1Frames[std::size_t(b.frame + s)] = Blank(b.w, b.h, s, kRampKhaki);
    }
}
