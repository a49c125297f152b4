#include "install/genreportbackdrop.h"

#include <cstddef>

using namespace art;

void Rivet(Canvas& c, int x, int y) {
    c.Disc(x, y, 3, kRampKhaki + 9);
    c.Set(x + 1, y + 1, kRampKhaki + 1);
}

void SunkenDisplay(Canvas& c, int x0, int y0, int x1, int y1) {
    c.Bevel(x0 - 4, y0 - 4, x1 + 4, y1 + 4, kRampGrey + 6, kRampGrey + 11, kRampGrey + 2);
    c.Bevel(x0, y0, x1, y1, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    for (int y = y0 + 3; y < y1 - 2; y += 3)
        c.Line(x0 + 2, y, x1 - 2, y, kRampGreen + 2);
}

Canvas SteelPlate() {
    Canvas c(640, 480);
    c.Bevel(0, 0, 639, 479, kRampKhaki + 4, kRampKhaki + 9, kRampKhaki + 1);
    for (int y = 4; y < 476; ++y)
        for (int x = 4; x < 636; ++x)
            if (((x * 5 + y * 11) ^ (x * y)) % 13 == 0) c.Set(x, y, kRampKhaki + 3);
    // The status line's strip.
    c.Bevel(62, 2, 575, 22, kBlack, kRampKhaki + 1, kRampKhaki + 9, true);
    for (int x : {12, 627})
        for (int y : {12, 467})
            Rivet(c, x, y);
    return c;
}

Canvas BattleReportBackdrop() {
    Canvas c = SteelPlate();
    // The display takes the campaign editor's last column of figures and
    // its heading; the strip below takes its victory conditions, from their
    // heading to the points divisor, and the prompt line of the unit data
    // editor.
    SunkenDisplay(c, 44, 44, 609, 310);
    // The strip of the buttons.
    c.Bevel(30, 376, 609, 460, kRampKhaki + 3, kRampKhaki + 1, kRampKhaki + 8, true);
    return c;
}
