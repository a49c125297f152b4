// The way-point screen's own picture on "pzbut.shp": CLEAR ALL, a route of
// way-points struck through, in the five button states from frame 40.
#pragma once

#include "install/artcanvas.h"

#include <vector>

// Draws the picture into its frames of the sheet, growing it as needed.
void AddWayPointButtons(std::vector<art::Canvas>& pzbutFrames);
