// The orders screen's pictures of the button sheet "newbut.shp" (the side
// panel's buttons, the TARGET screen's and the load menu's, five states
// each) and the side panel's captioned button.
#pragma once

#include "install/artcanvas.h"

#include <vector>

// The first frame of the captioned button (five states).
constexpr int kCaptionButtonFrame = 15;

// Draws the pictures into their frames of the sheet, growing it as needed.
void AddOrderButtons(std::vector<art::Canvas>& newbutFrames);
