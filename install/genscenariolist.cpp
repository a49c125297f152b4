#include "install/genscenariolist.h"

using namespace art;

namespace {

// A green display sunk into the plate behind a grey rim, with scan lines.
void Display(Canvas& c, int x0, int y0, int x1, int y1) {
    c.Bevel(x0 - 5, y0 - 5, x1 + 5, y1 + 5, kRampGrey + 6, kRampGrey + 11, kRampGrey + 2);
    c.Bevel(x0 - 1, y0 - 1, x1 + 1, y1 + 1, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    for (int y = y0 + 2; y < y1 - 1; y += 3)
        c.Line(x0 + 1, y, x1 - 1, y, kRampGreen + 2);
}

void Rivet(Canvas& c, int x, int y) {
    c.Disc(x, y, 3, kRampKhaki + 9);
    c.Set(x + 1, y + 1, kRampKhaki + 1);
}

} // namespace

Canvas ScenarioListBackdrop() {
    Canvas c(640, 480);
    c.Bevel(0, 0, 639, 479, kRampKhaki + 4, kRampKhaki + 9, kRampKhaki + 1);
    // Diagonal brushing of the plate, denser towards the foot.
    for (int y = 4; y < 476; ++y)
        for (int x = 4; x < 636; ++x)
            if ((x + 2 * y) % 17 == 0 || ((x * 3 + y * 5) ^ (x * y)) % 19 == 0)
                c.Set(x, y, kRampKhaki + 3);
    // The status line's strip.
    c.Bevel(62, 2, 575, 22, kBlack, kRampKhaki + 1, kRampKhaki + 9, true);
    for (int x : {12, 627})
        for (int y : {12, 467})
            Rivet(c, x, y);
    // The title plate above the rows.
    c.Bevel(396, 30, 540, 51, kRampKhaki + 6, kRampKhaki + 10, kRampKhaki + 2);
    // The briefing and the slot rows.
    Display(c, 42, 60, 280, 375);
    Display(c, 296, 58, 606, 408);
    // A bracket between the two displays, as if the rows fed the briefing.
    for (int y : {120, 220, 320}) {
        c.Fill(286, y - 3, 290, y + 3, kRampGrey + 8);
        c.Line(286, y - 3, 290, y - 3, kRampGrey + 12);
    }
    // The strips of the briefing's page buttons and of the commands.
    c.Bevel(36, 378, 284, 404, kRampKhaki + 3, kRampKhaki + 1, kRampKhaki + 8, true);
    c.Bevel(36, 410, 606, 442, kRampKhaki + 3, kRampKhaki + 1, kRampKhaki + 8, true);
    return c;
}
