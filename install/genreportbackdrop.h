// The backdrop of the battle report, drawn in code in the game's palette.
#pragma once

#include "install/artcanvas.h"

// A steel page with the status strip at the top, one large display for the
// texts and the recessed strip of the buttons below it. The formation
// information screen stands on it too.
art::Canvas BattleReportBackdrop();
