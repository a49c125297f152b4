// The backdrop of the scenario editor's list of scenarios, drawn in code in
// the game's palette.
#pragma once

#include "install/artcanvas.h"

// A steel page with the status strip at the top, the display of the
// briefing on the left ((42, 60)-(280, 375)), the display of the slot rows
// on the right, and the recessed strip of the buttons along the foot.
art::Canvas ScenarioListBackdrop();
