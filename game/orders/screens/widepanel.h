// The layout of the map screens whose side panel holds a long list: the
// map pane narrowed by 200 pixels on the right and the side panel widened
// by as much to the left, and the overlay circles they draw on the map.
#pragma once

constexpr int kPanelWidening = 200;

// Lays out the screen with the wide side panel and re-selects the zoom.
void UseWideSidePanel();
// Gives the map pane and the side panel back their regions.
void RestoreSidePanel();
// One zoom level in (step 1) or out (-1) within 0..5, the map centred on
// the map cursor.
void StepZoomAtCursor(int step);
// A circle of the colour around hex (x, y) on the map pane, `hexes` hex
// widths and a half in radius; the caller presents it.
void DrawHexCircle(int x, int y, int hexes, int colour);
