/*
 * Moves the shared border of panes 0 and 1 by kPanelWidening, or puts it back, starting from
 * freshly computed screen regions and ending with the current zoom applied again to the resized
 * map pane. The other functions serve the map itself: stepping the zoom about the cursor and
 * drawing a circle scaled to the hexes.
 */
#include "orders/screens/widepanel.h"

#include "platform/gfx.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapview.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"

namespace {

void SetPaneOver(int pane, const ScreenRect& r, int widenLeft, int narrowRight) {
    SetPane(pane, int16_t(r.x0 - widenLeft), int16_t(r.y0), int16_t(r.x1 - narrowRight),
            int16_t(r.y1));
}

} // namespace

void UseWideSidePanel() {
    ComputeScreenLayout();
    SetPaneOver(0, gScreenRegions[0], 0, kPanelWidening);
    SetPaneOver(1, gScreenRegions[1], kPanelWidening, 0);
    // The message pane below the map narrows with it, so that its texts and
    // the turn header stay clear of the widened panel's buttons.
    SetPaneOver(kMessagePane, gScreenRegions[3], 0, kPanelWidening);
    SetZoom(gZoom);
}

void RestoreSidePanel() {
    ComputeScreenLayout();
    SetPaneOver(0, gScreenRegions[0], 0, 0);
    SetPaneOver(1, gScreenRegions[1], 0, 0);
    SetZoom(gZoom);
}

void StepZoomAtCursor(int step) {
    constexpr int kMaxZoom = 5;
    const int level = gZoom + step;
    // At either limit the zoom stays, but the map is still centred.
    if (level >= 0 && level <= kMaxZoom) SetZoom(level);
    CentreMapOn(gCursorX, gCursorY, 0, gActiveSide);
}

void DrawHexCircle(int x, int y, int hexes, int colour) {
    const GfxPane* pane = MapPane();
    if (!pane || hexes < 0) return;
    int cx = 0, cy = 0;
    HexCentreToScreen(x - gViewOriginX, y - gViewOriginY, &cx, &cy);
    const int w = ColumnStep();
    // With a column step of 20, hexes 3 gives 3 * 20 + 10 = 70 pixels.
    const int r = hexes * w + w / 2;
    GfxEllipse(pane, cx, cy, r, r, colour);
}
