#include "ai/rules/aiservices.h"

#include "platform/gfx.h"
#include "platform/mapview/mapview.h"

#include <algorithm>

uint8_t gDrawBlastCircle = 0;

void DrawShotCircle(int x, int y, int radius, int colour) {
    const GfxPane* pane = MapPane();
    if (!gDrawBlastCircle || !pane) return;
    radius = std::max(radius, 0);
    // The hex's width and height at the current zoom: the outline's east
    // edge and its lowest point.
    const uint8_t* outline = HexOutline();
    const int w = outline[0], h = outline[7];
    int sx = 0, sy = 0;
    HexToScreen(x - gViewOriginX, y - gViewOriginY, &sx, &sy);
    const int r = radius * w + w / 2;
    GfxEllipse(pane, sx + (w + 1) / 2, sy + (h + 1) / 2, r, r, colour);
}
