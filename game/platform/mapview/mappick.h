// Pointing at the map: a click on the map pane becomes a hex and a unit of
// the stack in it; the cursor hex is drawn, moved and kept in view.
#pragma once

#include <cstdint>

// The last pick: a click that repeats it does not pick a unit again.
struct MapPick {
    int16_t x, y, depth;
};
extern MapPick gLastPick;

// True when screen point (px, py) lies in pane `pane` and a map hex was
// found: the nearest hex and the depth (percent of the column step down
// from the hex's top). No hex in the pane: -1, -1, 0; outside the pane
// nothing is written.
bool PickHexAtPoint(int pane, int px, int py, int* x, int* y, int* depth);
// The left-click pick of the map screens.
bool PickAtPointer();
// The right-click pick; a negative filter accepts every unit, else a unit
// must be spotted or of the filter's side.
bool PickAtPointerRight(int sideFilter);
// True when the unit's share of its hex's height holds `depth`.
bool IsDepthInStackBand(int unit, int depth);

void DrawCursorHex();
void MoveCursorHex(int direction, int redraw, int recentre, int steps);
void ShowCursorHex();
void ShowCursorHexOwnSide();
void ShowHex(int x, int y);
void DrawHexLine(int x0, int y0, int x1, int y1);
void DrawHexLineColour(int x0, int y0, int x1, int y1, int colour);
