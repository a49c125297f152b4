// The backdrop of the battle report, drawn in code in the game's palette.
#pragma once

#include "install/artcanvas.h"

// A steel page with the status strip at the top, one large display for the
// texts and the recessed strip of the buttons below it. The formation
// information screen stands on it too.
art::Canvas BattleReportBackdrop();

// The khaki steel plate of these pages: speckles, the status line's strip
// at the top and a rivet in each corner.
art::Canvas SteelPlate();
// A rivet head at (x, y) on the khaki plate.
void Rivet(art::Canvas& c, int x, int y);
// A green display sunk into the plate, with scan lines, in the box given.
void SunkenDisplay(art::Canvas& c, int x0, int y0, int x1, int y1);
