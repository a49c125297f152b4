// Screen size, the regions of the widened 640 x 480 layout, and the screen
// buffers and panes every screen draws into.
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

// Computes the screen size, the extra sizes and the regions, and re-lays
// panes 5, 4, 3, 2, 1 and 7 over them.
void ComputeScreenLayout(uint8_t unused = 0);
// (Re)creates the screen buffers and the panes 0..7 at the current size.
void CreateScreenBuffers();
void DestroyScreenBuffers();
// Switches between full-screen (1) and windowed (0) display.
void SetDisplayMode(uint8_t full);

void ClearScreen(int32_t colour);
// Tiles frame 0 of "Background.shp" over the screen filled with `colour`.
void DrawBackground(int32_t colour);
// The top left of a centred 640 x 480 page.
void GetScreenOrigin(int32_t& x, int32_t& y);
// Re-lays panes 5, 4, 3, 2, 1 and 7 over the regions moved to the centred
// page; returns its origin.
void SetupCentredWindows(int32_t& x, int32_t& y);
