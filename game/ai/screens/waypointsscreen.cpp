#include "ai/screens/waypointsscreen.h"

#include "ai/rules/waypoints.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/orderservices.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/subscreenparts.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/unitpanel.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

enum : int16_t {
    kZoomInId = 2,
    kZoomOutId = 3,
    kFindHqId = 7,
    kClearAllId = 9,
    kReturnId = 10,
};

constexpr int kHighestZoom = 5;
constexpr int kRouteColourSummer = 9;
constexpr int kRouteColour = 1;
constexpr int kOwnRouteColour = 14;
constexpr int kRubberLineColour = 15;
constexpr int kEnterKey = 13;
constexpr int kStatusLineLeft = 100;

// The screen's buttons: every one but CLEAR from "newbut.shp".
const IconButton kSheetButtons[] = {
    {kZoomInId, 4, 20, 300, '+', "Zoom the Map\n"},
    {kZoomOutId, 36, 20, 305, '-', "Unzoom the Map\n"},
    {kFindHqId, 4, 50, 455, 'f', "Go to the Formation HQ Unit\n"},
    {kReturnId, 36, 50, 440, 'q', "Return to the HQ Menu\n"},
};
const IconButton kClearButton = {kClearAllId, 68, 20, 40, 'c', "Clear All Way-Points\n"};

struct Hex {
    int x, y;
};

// One run of the screen: the formation, the number of its way-points (where
// the next one goes) and the last point, where the rubber line starts.
struct WayPointsState {
    int formation = -1;
    int n = 0;
    Hex last{0, 0};
    bool redraw = true, done = false;
};

Hex AnchorHex(int formation) {
    const ObjectLocation& loc = LocationOf(WayPointAnchor(formation));
    return {loc.x, loc.y};
}

// A route from the formation's anchor through its drawable entries.
void DrawRoute(int formation, int colour) {
    Hex from = AnchorHex(formation);
    for (const WayPoint& w : gWay[formation]) {
        if (!IsWayPointDrawable(w)) continue;
        if (from.x >= 0 && from.y >= 0) DrawHexLineColour(from.x, from.y, w.x, w.y, colour);
        from = {w.x, w.y};
    }
}

// The index the next way-point takes: the route's length, the last entry
// again when the route is full.
int16_t NextWayPointIndex(int formation) {
    const int n = WayPointCount(formation);
    return int16_t(n == kWayPoints ? kWayPoints - 1 : n);
}

// The routes of the formation's side on the map as it stands, the
// formation's own on top; returns the index its next way-point takes.
int16_t DrawRoutes(int formation) {
    if (!IsFormationSlot(formation)) return 0;
    const int colour = gScenario.season == 1 ? kRouteColourSummer : kRouteColour;
    const int side = gForm[formation].side;
    for (int g = 0; g < kMaxFormations; ++g)
        if (gForm[g].inUse && gForm[g].side == side) DrawRoute(g, colour);
    DrawRoute(formation, kOwnRouteColour);
    RefreshDisplayFor(gMapPane);
    return NextWayPointIndex(formation);
}

// The message pane: the turn header and the number the next way-point gets.
void ShowPrompt(const WayPointsState& s) {
    const int32_t savedPane = gCurrentPane;
    FillPaneRecorded(kMessagePane, 0);
    ShowTurnHeader();
    gCurrentPane = kMessagePane;
    SetTextInk(13);
    PrintAt(14, 14, "MOVE CURSOR TO WAY-POINT %d", s.n + 1);
    SetDefaultTextColours();
    RefreshDisplay();
    ShowTurnHeader();
    gCurrentPane = savedPane;
}

void Redraw(WayPointsState& s) {
    ComputeScreenLayout(1);
    RequireButtonSheet("newbut.shp");
    // The help line runs along the top line, right of the menu's title.
    const PaneRect& top = gPaneRect[kTopLinePane];
    SetStatusPane(int16_t(std::max<int>(top.x0, kStatusLineLeft)), int16_t(top.y0), int16_t(top.x1),
                  int16_t(top.y1));
    // The menu stands at the screen's top left, whatever pane was current.
    gCurrentPane = kScreenPane;
    CreateButtonMenu(&gMenu, 4, 1, -1, "   WAY-POINTS");
    AddIconButtons(kSheetButtons);
    AddShapeButtonFrames(&gMenu, kClearButton.id, kClearButton.x, kClearButton.y, gShapePzbut,
                         kClearButton.frame, kClearButton.key);
    SetButtonHelp(kClearButton.id, "%s", kClearButton.help);
    DrawMiniMap(gActiveSide, 1);
    RefreshDisplay();
    ShowPrompt(s);
    s.redraw = false;
}

void Zoom(WayPointsState& s, int step) {
    const int level = gZoom + step;
    if (level >= 0 && level <= kHighestZoom) SetZoom(level);
    // The map is drawn once for the acting side and the routes over it:
    // drawn the other way round, the recentred map would hide them.
    CentreMapOn(gCursorX, gCursorY, 1, gActiveSide);
    s.n = DrawRoutes(s.formation);
}

void Act(WayPointsState& s, int16_t id) {
    const int16_t anchor = WayPointAnchor(s.formation);
    switch (id) {
    case kZoomInId:
        Zoom(s, 1);
        break;
    case kZoomOutId:
        Zoom(s, -1);
        break;
    case kClearAllId:
        ClearWayPoints(s.formation);
        CentreOnUnit(anchor);
        s.last = {gCursorX, gCursorY};
        // The other formations' routes stay on the recentred map.
        s.n = DrawRoutes(s.formation);
        break;
    case kFindHqId:
        CentreOnUnit(anchor);
        s.n = DrawWayPoints(gCursorX, gCursorY, s.formation);
        if (s.n > 0) s.last = {gWay[s.formation][s.n - 1].x, gWay[s.formation][s.n - 1].y};
        break;
    case kReturnId:
    case kEscapeId:
        s.done = true;
        return;
    default:
        return;
    }
    s.redraw = true;
}

// The cursor keys: the six directions of the number pad and the rows up
// and down draw the rubber line from the last point; the jumps of ten only
// redraw the routes. Enter asks for a way-point on the cursor hex.
void ActOnKey(WayPointsState& s, int key, bool& enter) {
    static constexpr char kDirectionKeys[] = "631479";
    const int maxX = gMaxX, maxY = gMaxY;
    int16_t &cx = gCursorX, &cy = gCursorY;
    bool rubber = true;
    if (const char* d = key > 0 ? std::strchr(kDirectionKeys, key) : nullptr)
        MoveCursorHex(int(d - kDirectionKeys), 0, 0, 1);
    else if (key == '8') {
        if (cy > 0) --cy;
    } else if (key == '2') {
        if (cy < maxY - 1) ++cy;
    } else {
        rubber = false;
        if (key == 'i')
            cy = int16_t(cy <= 9 ? 0 : cy - 10);
        else if (key == 'm')
            cy = int16_t(cy >= maxY - 10 ? maxY - 1 : cy + 10);
        else if (key == 'j')
            cx = int16_t(cx <= 9 ? 0 : cx - 10);
        else if (key == 'k')
            cx = int16_t(cx >= maxX - 10 ? maxX - 1 : cx + 10);
        else {
            enter = key == kEnterKey;
            return;
        }
    }
    s.n = DrawWayPoints(cx, cy, s.formation);
    if (rubber) {
        DrawHexLineColour(s.last.x, s.last.y, cx, cy, kRubberLineColour);
        RefreshDisplayFor(gMapPane);
    }
    s.redraw = true;
}

// Scrolling by arrow keys or the screen's edges recentres the cursor.
void Scroll(WayPointsState& s) {
    if (s.redraw || !ScrollMapByRequest()) return;
    gCursorX = int16_t(gViewOriginX + gViewColumns / 2);
    gCursorY = int16_t(gViewOriginY + gViewRows / 2);
    ClampViewOrigin();
    s.n = DrawWayPoints(gCursorX, gCursorY, s.formation);
    RefreshDisplay();
    s.redraw = true;
}

// A click or Enter puts the next way-point on the cursor hex; the map's
// border takes none. A full route replaces its last entry.
void PlaceWayPoint(WayPointsState& s, bool enter) {
    if (s.redraw) return;
    if (!enter && !PickAtPointer()) return;
    ClearMouseClicks();
    if (!IsInnerHex(gCursorX, gCursorY)) return;
    const int index = s.n < kWayPoints ? s.n : kWayPoints - 1;
    gWay[s.formation][index] = {gCursorX, gCursorY};
    s.n = DrawWayPoints(gCursorX, gCursorY, s.formation);
    s.last = {gCursorX, gCursorY};
    // The prompt names the next way-point at once: left to the next redraw
    // it would still ask for the one just laid. The menu stands as it is,
    // so a click that follows at once is not lost.
    ShowPrompt(s);
}

} // namespace

int16_t DrawWayPoints(int x, int y, int formation) {
    CentreMapOn(x, y, 1, gViewSide);
    return DrawRoutes(formation);
}

void WayPointsScreen(int formation) {
    if (!IsFormationSlot(formation)) return;
    WayPointsState s;
    s.formation = formation;
    ComputeScreenLayout(1);
    ClearScreen(0);
    ClearHexMarks();
    // No menu is live until the first pass builds it: input waits for it.
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    if (gScreenWidth == 640) DrawActionIcon(kScreenPane, 0, 0);
    // The view opens on the route's last way-point, or on the anchor when
    // there is none to draw: the map is drawn once, there.
    s.last = AnchorHex(formation);
    const int n = NextWayPointIndex(formation);
    if (n >= 1 && IsWayPointDrawable(gWay[formation][n - 1]))
        s.last = {gWay[formation][n - 1].x, gWay[formation][n - 1].y};
    s.n = DrawWayPoints(s.last.x, s.last.y, formation);
    gCursorX = int16_t(s.last.x);
    gCursorY = int16_t(s.last.y);
    ClearButtonHelp();
    // A click still pending when the screen opens (the HQ menu's own) must
    // not lay a way-point on the hex under the pointer in the first pass.
    ClearMouseClicks();
    // The menu stands before the first input is read.
    ShowSoleMenu(&gMenu);
    Redraw(s);
    // The menu stands again, and the view when flagged, before the poll.
    const auto prepare = [&s] {
        ShowSoleMenu(&gMenu);
        if (s.redraw) Redraw(s);
    };
    RunScreenLoop(prepare, [&](int16_t id) {
        UpdateStatusLine(1, 1);
        bool enter = false;
        if (id >= 0) {
            Act(s, id);
            if (s.done) return false;
        } else {
            // Taken once: a key left standing would act on every pass.
            const int key = gLastKey > 0 ? std::tolower(gLastKey & 0xFF) : 0;
            gLastKey = 0;
            ActOnKey(s, key, enter);
            Scroll(s);
        }
        if (MiniMapClick(gActiveSide, 1)) {
            gLeftClick = 0;
            s.redraw = true;
            DrawMiniMap(gActiveSide, 1);
            s.n = DrawWayPoints(gCursorX, gCursorY, s.formation);
        }
        PlaceWayPoint(s, enter);
        // Drawn at once, so that the next key or click finds the menu.
        if (s.redraw) {
            Redraw(s);
            PollMenuInput(0);
        }
        PresentBackBuffer();
        return !s.done;
    });
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    ClearMouseClicks();
    ClearHexMarks();
    gLastKey = 0;
}
