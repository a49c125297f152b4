#include "install/genscenariolist.h"

#include "install/genreportbackdrop.h"

using namespace art;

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
    SunkenDisplay(c, 41, 59, 281, 376);
    SunkenDisplay(c, 295, 57, 607, 409);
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
