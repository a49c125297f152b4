// Screen size, the regions of the widened 640 x 480 layout, and the screen
// buffers every screen draws into.
#pragma once

#include <cstdint>

extern int32_t gScreenHeight;
extern int32_t gExtraWidth;
extern int32_t gExtraHeight;
extern int32_t gRequestedWidth;
extern int32_t gRequestedHeight;

struct ScreenRect {
    int32_t x0, y0, x1, y1;
};
// 0 map view, 1 side panel, 2 right part of the map area, 3 bottom bar,
// 4 top line, 5 whole screen, 6 mini-map box.
extern ScreenRect gScreenRegions[7];

// Computes the screen size, the extra sizes and the regions.
void ComputeScreenLayout(uint8_t unused = 0);
// (Re)creates the screen buffers at the current screen size.
void CreateScreenBuffers();
void DestroyScreenBuffers();
// Switches between full-screen (1) and windowed (0) display.
void SetDisplayMode(uint8_t full);
