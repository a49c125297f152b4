/*
 * Runs the deployment screen for one side from entry to exit. A single DeployScreenState is filled
 * by Enter, passed to the button, key and map handlers, and read back on each pass of the loop.
 * Handlers don't paint the page; they set the redraw flag, and the page is rebuilt before the next
 * poll. The exit flag ends the loop, after which Leave clears the marks and menus. A side of 2 or
 * more means map view mode, which has its own buttons and no current unit.
 */
#include "orders/screens/deploymentscreen.h"

#include <algorithm>
#include <cstring>

#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/deploymentstate.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/unitpanels.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/unitpanel.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

namespace {

constexpr int kSidePanel = 1;
constexpr int kDeployIconFrame = 12;
// Enter uses it as an exclusive bound: statuses 0 to 2 are accepted, and a first unit with 3 or
// more is passed over.
constexpr int16_t kMaxRedrawStatus = 3; // Ready, Pinned or Retreating

// Every hex of the line's column is marked so that the line shows.
void MarkDeploymentLine(const DeployScreenState& s) {
    // A line outside the columns of the map has no hexes to mark, and the editor shows no line.
    if (gEditorMode == 1 || s.limits.line < 0 || s.limits.line >= gMaxX) return;
    for (int y = 0; y < gMaxY; ++y)
        MutableHex(s.limits.line, y).mark = 1;
}

void SetMapStatusPane() {
    const ScreenRect& r = gScreenRegions[4];
    SetStatusPane(int16_t(r.x0), int16_t(r.y0), int16_t(r.x1), int16_t(r.y1));
}

// A player deploying opens on the whole of his side's ground behind the
// line, at the most detailed zoom that shows it. Ground too large for any
// zoom is shown around the cursor (the current unit) when that lies on it.
void ShowDeploymentArea(const DeploymentLimits& limits, int side) {
    const DeploymentColumns area = DeploymentAreaColumns(limits);
    // The area leaves out row 0 and the last row: with gMaxY at 50 it covers rows 1 to 48. The
    // lower bound of 1 keeps it valid on a very small map.
    const int bottom = std::max(1, gMaxY - 2);
    ShowMapArea(area.first, 1, area.last, bottom, kFullSizeZoom, 0, side);
    // Must follow ShowMapArea, so that the view size is the one for the zoom it chose. Columns are
    // counted inclusively, 3 to 22 being 20; rows start at 1, so bottom is also their count.
    const bool whole = area.last - area.first + 1 <= gViewColumns && bottom <= gViewRows;
    const bool cursorOnIt =
        gCursorX >= area.first && gCursorX <= area.last && gCursorY >= 1 && gCursorY <= bottom;
    if (!whole && cursorOnIt) CentreMapOn(gCursorX, gCursorY, 0, side);
}

// Rebuilds the whole page, buttons included. The help texts are cleared before the buttons are
// added, because adding them sets the new ones. The status line and header come first, so the side
// panel must be selected again before its menu is created.
void Redraw(DeployScreenState& s) {
    ShowSoleMenu(&gMenu);
    ClearMouseClicks();
    RequireButtonSheet("newbut.shp");
    if (gExtraWidth == 0) DrawActionIcon(kScreenPane, kDeployIconFrame, 0);
    StartPaletteCycling();
    FillPaneRecorded(kSidePanel, 0);
    const int viewSide = IsMapViewMode(s) ? 2 : s.side;
    RedrawMap(0, viewSide);
    SetMapStatusPane();
    if (!IsMapViewMode(s) && s.unit >= 0) ShowUnitStatusLine(s.unit, 0);
    ShowTurnHeader();
    gCurrentPane = kSidePanel;
    ClearButtonHelp();
    CreateButtonMenu(&gMenu, 4, 7, -1, "");
    PrintAt(25, 3, "DEPLOY");
    if (IsMapViewMode(s)) {
        AddMapViewButtons(s);
    } else {
        AddDeploymentButtons(s);
        const int points = gMineBuy2[s.side & 1];
        // The build points show only if some are left and the side's mission value is at least 2.
        if (points > 0 && gScenario.mission[s.side & 1] >= 2) {
            gCurrentPane = kSidePanel;
            PrintAt(28, 325, "Build %u", unsigned(points));
        }
    }
    ShowSoleMenu(&gMenu);
    DrawMiniMap(int16_t(viewSide), 0);
    s.redraw = false;
    PresentBackBuffer();
}

// The order matters: s.side comes before the first IsMapViewMode test, and the limits and the
// cursor before ShowDeploymentArea, which reads both.
void Enter(DeployScreenState& s, int side) {
    gDeployScreenActive = 1;
    ComputeScreenLayout();
    TakeLocationCopy(s.location);
    s.side = int16_t(side);
    BuildOccupancyMap(side >= 2 ? 0 : side);
    RefreshUnitTagMarkers();
    SetMouseCursor(kCursorArrow);
    ClearActiveMenus();
    ClearButtonHelp();
    s.limits = DeploymentLimitsOf(side & 1);
    s.limits.editor = gEditorMode == 1;
    if (IsMapViewMode(s)) {
        // Map view starts with an empty gMine. The memset changes the table directly, so the
        // ground is then flagged as written as a whole.
        std::memset(gMine, 0, sizeof gMine);
        MarkWholeGroundWritten();
    }
    gActiveSide = int16_t(side);
    gViewSide = uint8_t(side);
    gViewingSide = int16_t(side);
    ToggleObjectiveFlags(0, 0);
    if (!IsMapViewMode(s)) {
        int unit = FirstUnitOfSide(side);
        if (unit >= 0 && gUnit[unit].status >= kMaxRedrawStatus)
            unit = NextUnitOfSide(unit, side, 0);
        SetCurrentDeployUnit(s, unit);
        // A unit without a valid hex leaves the cursor where it was.
        if (s.unit >= 0 && IsHexInTables(gLoc[s.unit].x, gLoc[s.unit].y)) {
            gCursorX = gLoc[s.unit].x;
            gCursorY = gLoc[s.unit].y;
            if (s.limits.editor) CentreMapOn(gCursorX, gCursorY, 0, side);
        }
        if (!s.limits.editor) ShowDeploymentArea(s.limits, side);
    }
    ClearPlacementHex(s);
    ClearMouseClicks();
}

// Scrolls, then a left or right click on the map.
void MapInput(DeployScreenState& s) {
    // A scroll uses up the pass and drops waiting clicks, which were aimed at the map before it
    // moved.
    if (ScrollMapByRequest()) {
        s.redraw = true;
        ClearPlacementHex(s);
        ClearMouseClicks();
        return;
    }
    const bool shift = IsShiftHeld();
    if (gLeftClick && PickAtPointer()) {
        DeploymentMapClick(s, true, shift);
        return;
    }
    // Map view passes -1 in place of a side.
    if (gRightClick && PickAtPointerRight(s.side >= 2 ? -1 : s.side))
        DeploymentMapClick(s, false, shift);
}

void Leave() {
    ClearMouseClicks();
    ClearHexMarks();
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    gDeployScreenActive = 0;
}

} // namespace

void DeploymentScreen(int side) {
    DeployScreenState s;
    Enter(s, side);
    // What the status line reads, and the page when flagged, before the poll.
    const auto prepare = [&s] {
        gActiveSide = s.side;
        gStatusHexInfo = 1;
        gStatusUnit = s.unit;
        if (s.redraw) {
            // Marked anew for each repaint, because actions such as Clear Dark Hexes remove the
            // hex marks.
            if (!IsMapViewMode(s) && gEditorMode != 1) {
                s.limits = DeploymentLimitsOf(s.side);
                MarkDeploymentLine(s);
            }
            Redraw(s);
        }
    };
    RunScreenLoop(prepare, [&](int16_t id) {
        // A negative id means that no button was pressed, so the click may belong to the small
        // map.
        if (id < 0 && MiniMapClick(int16_t(IsMapViewMode(s) ? 2 : s.side), 1)) s.redraw = true;
        UpdateStatusLine(15, 1);
        bool acted = false;
        if (id >= 0)
            acted = IsMapViewMode(s) ? MapViewButtonAction(s, id) : DeploymentButtonAction(s, id);
        if (id < 0 && gLastKey != 0) {
            const int key = gLastKey;
            // Cleared before the key is handled, so that it is not acted on twice and any screen
            // it opens starts without it.
            gLastKey = 0;
            DeploymentKey(s, key);
        }
        // The map gets input only when nothing else happened in this pass; with a redraw pending,
        // the page on show may no longer match the state.
        if (!acted && !s.redraw && !s.exit) MapInput(s);
        PresentBackBuffer();
        return !s.exit;
    });
    Leave();
}
