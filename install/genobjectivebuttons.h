// The victory objectives editor's pictures on the button sheet "newbut.shp":
// a victory flag with a plus (frame 640, add to the point value), with a
// minus (645, subtract) and two flags of the two sides (650, change who
// holds it), each in the five button states.
#pragma once

#include "install/artcanvas.h"

#include <vector>

// Draws the pictures into their frames, growing the sheet when needed.
void AddObjectiveButtons(std::vector<art::Canvas>& newbutFrames);
