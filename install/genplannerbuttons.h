// The button pictures of the op-fire filter and the mission planner: the
// pictograms of "newbut.shp" and the captioned buttons of "menubut1.shp",
// each in the five button states.
#pragma once

#include "install/artcanvas.h"

#include <vector>

// Draws the frames into the sheet, growing it when they lie past its end.
void AddPlannerButtons(std::vector<art::Canvas>& newbutFrames);
// The captioned buttons of "menubut1.shp" the map screens' side panels use:
// frames 15..19 and 20..24 made small, and 48..52 the wide setting rows
// (45..47 plain fillers).
void AddPlannerMenuButtons(std::vector<art::Canvas>& menubut1Frames);
