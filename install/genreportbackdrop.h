// The backdrop of the battle report, drawn in code in the game's palette.
#pragma once

#include "install/artcanvas.h"

// A green display with scan lines sunk into the plate: (x0, y0)-(x1, y1)
// inside a raised rim four pixels wide.
void SunkDisplay(art::Canvas& c, int x0, int y0, int x1, int y1);
// A steel page with the status strip at the top, one large display for the
// texts and the recessed strip of the buttons below it. The formation
// information screen stands on it too.
art::Canvas BattleReportBackdrop();
