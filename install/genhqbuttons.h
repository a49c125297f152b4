// The HQ menu's icon buttons of the battle button sheet.
#pragma once

#include "install/artcanvas.h"

#include <vector>

// Frames 510 (way-points), 515 (under human control) and 520 (under
// computer control), five states each; the sheet grows to hold them.
void AddHqMenuButtons(std::vector<art::Canvas>& batbutFrames);
