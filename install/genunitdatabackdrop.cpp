#include "install/genunitdatabackdrop.h"

#include "install/genreportbackdrop.h"

using namespace art;

namespace {

void Bolt(Canvas& c, int x, int y) {
    c.Disc(x, y, 3, kRampGrey + 11);
    c.Line(x - 2, y, x + 2, y, kRampGrey + 3);
}

} // namespace

Canvas UnitDataBackdrop() {
    Canvas c(640, 480);
    c.Bevel(0, 0, 639, 479, kRampGrey + 6, kRampGrey + 10, kRampGrey + 2);
    // Brushed steel: faint diagonal streaks.
    for (int y = 4; y < 476; ++y)
        for (int x = 4; x < 636; ++x)
            if ((x * 3 + y * 7 + (x * y) % 5) % 17 == 0) c.Set(x, y, kRampGrey + 7);
    // The status line's strip.
    c.Bevel(62, 2, 575, 22, kBlack, kRampGrey + 2, kRampGrey + 10, true);
    for (int x : {12, 627})
        for (int y : {12, 467})
            Bolt(c, x, y);
    // The photograph's box: a black recess one pixel round the 160 x 80 picture.
    c.Bevel(108, 48, 282, 142, kRampGrey + 4, kRampGrey + 11, kRampGrey + 2);
    c.Bevel(113, 53, 276, 136, kBlack, kRampGrey + 2, kRampGrey + 10, true);
    // The data column under the photograph and the menu column beside it.
    SunkenDisplay(c, 64, 144, 352, 384);
    SunkenDisplay(c, 372, 36, 600, 384);
    // The strip of the buttons.
    c.Bevel(40, 390, 599, 428, kRampGrey + 4, kRampGrey + 2, kRampGrey + 10, true);
    return c;
}
