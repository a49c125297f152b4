// The backdrop of the unit data editor, drawn in code in the game's palette.
#pragma once

#include "install/artcanvas.h"

// A steel page with the status strip at the top, the recessed box of the
// unit's photograph at (115, 55), a display for the unit's data below it, a
// display for the menu on the right, and the strip of the buttons below.
art::Canvas UnitDataBackdrop();
