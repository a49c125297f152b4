// The screen-size service: turns a requested width into the screen size and
// the extra width and height around the 640 x 480 base layout.
#pragma once

#include <cstdint>

// On entry `width` holds the requested width; on return the four hold the
// screen width and height and how much they exceed 640 x 480. Always
// width = 640 + extraWidth and height = 480 + extraHeight.
void setScreenSizes(int32_t& width, int32_t& height, int32_t& extraWidth, int32_t& extraHeight);
