#include "ai/rules/aiservices.h"

#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/gfx.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapview.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

uint8_t gDrawBlastCircle = 0;

namespace {

constexpr int kMapPane = 0;

} // namespace

void DrawShotCircle(int x, int y, int radius, int colour) {
    const GfxPane* pane = gPaneTable[kMapPane];
    if (!gDrawBlastCircle || !pane || radius < 0) return;
    const int vx = x - gViewOriginX, vy = y - gViewOriginY;
    int cx = 0, cy = 0, ex = 0, ey = 0;
    HexCentreToScreen(vx, vy, &cx, &cy);
    // The radius in pixels: the span of `radius` hexes along the row (a third
    // of a hex for the marker ring).
    HexCentreToScreen(vx + 2, vy, &ex, &ey);
    const double hexWidth = std::hypot(ex - cx, ey - cy) / 2.0;
    const double r = radius > 0 ? hexWidth * radius : hexWidth / 3.0;
    const int pixels = int(std::lround(r));
    GfxEllipse(pane, cx, cy, pixels, pixels, colour);
}
