#include "platform/mapview/mappick.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/filehelpers.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapdrawlog.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/scaledframes.h"
#include "platform/recorder.h"
#include "platform/sound.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

MapPick gLastPick = {-1, -1, -1};

namespace {

bool IsPickable(int unit, int x, int y, int side) {
    const ObjectLocation& loc = gLoc[unit];
    return gUnit[unit].inUse && loc.x == x && loc.y == y && (loc.hidden == 0 || loc.side == side);
}

int UnitLimit() {
    return gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
}

// Keeps (x, y) in view with `margin` hexes to spare: a hex near the edge
// moves the view two hexes, one outside it centres the view on it.
void KeepInView(int x, int y, int margin, int redrawSide, int centreSide) {
    RecordShownHex(x, y, false);
    const RecorderMute mute;
    const bool inside = gViewOriginX + margin <= x &&
                        x < gViewOriginX + gViewColumns - 2 * margin &&
                        gViewOriginY + margin <= y && y < gViewOriginY + gViewRows - 2 * margin;
    if (!inside) {
        CentreMapOn(x, y, 1, centreSide);
        return;
    }
    const int e = std::abs(gViewOriginX - x), g = std::abs(gViewOriginY - y);
    if (e < 2) gViewOriginX = int16_t(gViewOriginX - 2);
    if (g < 2) gViewOriginY = int16_t(gViewOriginY - 2);
    if (e > gViewColumns - 2) gViewOriginX = int16_t(gViewOriginX + 2);
    if (g > gViewRows - 2) gViewOriginY = int16_t(gViewOriginY + 2);
    ClampViewOrigin();
    // A view that stayed put, came back to where it stood lately, or moved
    // by a few hexes, shows only what changed in it (and what it shows new).
    RedrawChangedMap(1, redrawSide);
}

} // namespace

bool PickHexAtPoint(int pane, int px, int py, int* x, int* y, int* depth) {
    if (pane < 0 || pane >= kPaneCount) return false;
    const PaneRect& r = gPaneRect[pane];
    if (px < r.x0 || px >= r.x1 || py < r.y0 || py >= r.y1) return false;
    const int lx = px - r.x0, ly = py - r.y0;
    const int column = lx / ColumnStep(), row = ly / RowStep();
    const int c = ColumnStep() / 2;
    int best = 999, bestX = -1, bestY = -1, bestTop = 0;
    for (int vx = column - 2; vx <= column + 2; ++vx)
        for (int vy = row - 2; vy <= row + 2; ++vy) {
            int hx, hy, sx, sy;
            if (!ViewHexToMap(vx, vy, &hx, &hy, &sx, &sy)) continue;
            const int d = EuclidDistance(lx, ly, sx + c, sy + c);
            if (d < best) {
                best = d;
                bestX = hx;
                bestY = hy;
                bestTop = sy;
            }
        }
    *x = bestX;
    *y = bestY;
    if (bestX < 0) {
        *depth = 0;
        return false;
    }
    *depth = (ly - bestTop) * 100 / ColumnStep();
    return true;
}

bool IsDepthInStackBand(int unit, int depth) {
    const ObjectLocation& loc = LocationOf(unit);
    const int k = loc.stackIndex, n = std::max<int>(loc.stackSize, 1);
    return k * 100 / n <= depth && depth < (k * 100 + 100) / n;
}

namespace {

// The pick of a click at the pointer: moves the cursor to the hex and, for
// a new place, selects the first unit that `accepts` whose band holds the
// depth. Returns whether a hex was picked; its hex goes to (x, y).
template <typename Accepts> bool PickUnitAtPointer(int* x, int* y, Accepts accepts) {
    int depth;
    if (!PickHexAtPoint(0, gPointerX, gPointerY, x, y, &depth)) return false;
    gCursorX = int16_t(*x);
    gCursorY = int16_t(*y);
    PlayInterfaceClick();
    if (*x != gLastPick.x || *y != gLastPick.y || depth != gLastPick.depth) {
        gLastPick = {int16_t(*x), int16_t(*y), int16_t(depth)};
        gPickedUnit = -1;
        for (int u = 0; u < UnitLimit(); ++u)
            if (accepts(u) && IsDepthInStackBand(u, depth)) {
                gPickedUnit = int16_t(u);
                break;
            }
    }
    return true;
}

} // namespace

bool PickAtPointer() {
    if (gMapBusy) return false;
    bool result = false;
    int x = -1, y = -1;
    // Shift moves the cursor without selecting a unit.
    auto accepts = [&](int u) { return IsPickable(u, x, y, gViewingSide) && !IsShiftHeld(); };
    if (gLeftClick) {
        result = PickUnitAtPointer(&x, &y, accepts);
        ClearMouseClicks();
    }
    // A click beside every unit's band still takes the first unit there.
    if (result && gPickedUnit == -1 && HexOccupancy(x, y) > 0 && !IsOffMap(x, y))
        for (int u = 0; u < UnitLimit(); ++u)
            if (accepts(u)) {
                gPickedUnit = int16_t(u);
                break;
            }
    return result;
}

bool PickAtPointerRight(int sideFilter) {
    if (!gRightClick || gMapBusy) return false;
    int x = -1, y = -1;
    const bool result = PickUnitAtPointer(&x, &y, [&](int u) {
        const ObjectLocation& loc = gLoc[u];
        return gUnit[u].inUse && loc.x == x && loc.y == y &&
               (sideFilter < 0 || !loc.hidden || loc.side == sideFilter);
    });
    ClearMouseClicks();
    return result;
}

void DrawCursorHex() {
    // Off the map here means what it means for units: the border hexes too.
    if (gCursorHidden == 1 || IsOffMap(gCursorX, gCursorY)) return;
    const int vx = gCursorX - gViewOriginX, vy = gCursorY - gViewOriginY;
    if (vx < -1 || vx > gViewColumns + 1 || vy < -1 || vy > gViewRows + 1) return;
    const GfxPane* pane = MapPane();
    if (!pane) return;
    const int set = gCursorTile / 250, tile = gCursorTile % 250;
    if (gCursorTile < 0 || set >= 700) return;
    const GfxShape shape = TerrainSetOfZoom(set);
    if (!shape.data || tile >= GfxShapeFrameCount(shape)) return;
    const GfxFrameSize size = GfxShapeFrameSize(shape, tile);
    const int w = size.width, h = size.height;
    if (w <= 0 || h <= 0) return;
    int cx, cy;
    HexCentreToScreen(vx, vy, &cx, &cy);
    // Unscaled, unturned, centred on the hex's centre point; a pixel more
    // each way for the rounding of the scaled draw.
    const int x = cx - w / 2, y = cy - h / 2;
    const MapLogItem item(kCursorPass, 0);
    if (LogMapPicture({uint64_t(gCursorTile), uint64_t(reinterpret_cast<uintptr_t>(shape.data)),
                       MapLogPoint(x, y)},
                      {x - 2, y - 2, x + w + 1, y + h + 1}))
        return;
    // Made once for all the redraws that show it (the same pixels the scaled
    // draw works out for the part inside the pane).
    static ScaledFrames cursorFrames;
    if (const GfxImage* image = cursorFrames.Get(shape, tile, 0, 65536, 65536))
        GfxDrawImage(pane, *image, x, y, nullptr);
}

void MoveCursorHex(int direction, int redraw, int recentre, int steps) {
    int x = gCursorX, y = gCursorY;
    StepHex(direction, steps, &x, &y);
    gCursorX = int16_t(std::clamp<int>(x, 0, gMaxX - 1));
    gCursorY = int16_t(std::clamp<int>(y, 0, gMaxY - 1));
    if (redraw)
        RedrawMap(1, gViewingSide);
    else if (recentre)
        CentreMapOn(gCursorX, gCursorY, 1, gActiveSide);
}

void ShowCursorHex() {
    KeepInView(gCursorX, gCursorY, 0, gActiveSide, gActiveSide);
}

void ShowCursorHexOwnSide() {
    KeepInView(gCursorX, gCursorY, 1, gActiveSide, gActiveSide);
}

void ShowHex(int x, int y) {
    KeepInView(x, y, 1, gActiveSide, gViewingSide);
}

void DrawHexLine(int x0, int y0, int x1, int y1) {
    DrawHexLineColour(x0, y0, x1, y1, 15);
}

void DrawHexLineColour(int x0, int y0, int x1, int y1, int colour) {
    const GfxPane* pane = MapPane();
    if (!pane) return;
    int ax, ay, bx, by;
    HexCentreToScreen(x0 - gViewOriginX, y0 - gViewOriginY, &ax, &ay);
    HexCentreToScreen(x1 - gViewOriginX, y1 - gViewOriginY, &bx, &by);
    GfxLine(pane, ax, ay, bx, by, colour);
}
