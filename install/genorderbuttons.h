// The orders screen's pictures of the button sheet "newbut.shp" (the side
// panel's buttons, the TARGET screen's and the load menu's, five states
// each) and the side panel's captioned button.
#pragma once

#include "install/artcanvas.h"

#include <vector>

// The first frame of the captioned button (five states).
constexpr int kCaptionButtonFrame = 15;

// A picture's face (two pixels smaller than the button each way) on the
// bevelled grey button in state 0 normal, 1 hovered, 2 pressed, 3 selected
// and hovered, 4 disabled (the drawing in one dull grey).
art::Canvas OrderButtonState(const art::Canvas& face, int state);
// Draws the pictures into their frames of the sheet, growing it as needed.
void AddOrderButtons(std::vector<art::Canvas>& newbutFrames);
