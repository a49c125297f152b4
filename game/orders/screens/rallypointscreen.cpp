/*
 * Runs the screen on which a formation's rally hex is viewed, set by a map click, cleared, or
 * applied to its company or force. RallyPointScreen fills a RallyState and loops: a button id goes
 * to Act, a pass without one lets HandleMap serve scrolls and clicks, and Draw rebuilds menu,
 * marker and texts once redraw is set. The hex itself lives in gForm; the state holds a copy that
 * Draw reads again each time. The caller's unit follows the headquarters unit drawn last, and the
 * cursor, map and marker are set from it on the way out.
 */
#include "orders/screens/rallypointscreen.h"

#include "combat/rules/spotting.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/formationhq.h"
#include "orders/rules/mapmarkers.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/subscreenparts.h"
#include "orders/screens/unitpanels.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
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
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

namespace {

// Each id has to be above 1, since the loop hands Act nothing lower.
enum : int16_t {
    kZoomInId = 2,
    kZoomOutId = 3,
    kFindHqId = 4,
    kPreviousId = 6,
    kFindRallyId = 7,
    kForceId = 8,
    kClearId = 18,
    kCompanyId = 19,
    kNextId = 25,
    kClearMarksId = 30,
    kVisibleId = 31,
};

// The buttons form three columns at x 4, 36 and 68, with rows 32 apart from y 32 to 128. The order
// of the entries is free, as Act goes by id.
constexpr IconButton kRallyButtons[] = {
    {kZoomInId, 4, 32, 300, '+', "Zoom Map IN [+]"},
    {kZoomOutId, 36, 32, 305, '-', "Zoom Map OUT [-]"},
    {kFindRallyId, 68, 32, 290, 'r', "Find the Current Formation Rally Hex [R]"},
    {kFindHqId, 4, 64, 455, 'f', "Find the Current Formation HQ Unit [F]"},
    {kPreviousId, 36, 64, 210, 'p', "Find the Previous Formation HQ Unit [P]"},
    {kNextId, 68, 64, 765, 'g', "Find the Next Formation HQ Unit [G]"},
    {kClearId, 4, 96, 830, '.', "CLEAR this formation's Rally Point [.]"},
    {kCompanyId, 36, 96, 280, 'c', "Apply this rally hex to the entire company [C]"},
    {kForceId, 68, 96, 825, 'a', "Apply this rally hex to the entire force [A]"},
    {kClearMarksId, 4, 128, 875, 'd', "Clear dark hexes [D]"},
    {kVisibleId, 36, 128, 795, '}', "Show all hexes visible to unit (in all directions) [}]"},
    {kEscapeId, 68, 128, 485, 27, "Exit To Main Menu [ESC]"},
};

// One run of the screen: the side, the formation shown, its headquarters
// unit and its rally hex.
struct RallyState {
    int side = 0;
    // Stays -1 or turns negative when the unit has no formation; code that indexes gForm checks it
    // with IsFormationSlot.
    int formation = -1;
    // Also the unit the previous and next steps start from, and the one handed back to the caller.
    int16_t hq = -1;
    // A copy of the hex in gForm, 0,0 for none. The company and force orders pass on these values,
    // so they must be read again after the formation or its hex changes.
    int rallyX = 0, rallyY = 0;
    bool redraw = true, done = false;
};

// A formation outside the slots reads as 0,0, the same value kClearId writes, so both cases show
// no rally hex.
void ReadRallyHex(RallyState& s) {
    s.rallyX = IsFormationSlot(s.formation) ? gForm[s.formation].rallyX : 0;
    s.rallyY = IsFormationSlot(s.formation) ? gForm[s.formation].rallyY : 0;
}

void Draw(RallyState& s, int16_t& unit) {
    // The parameter refers to the caller's variable, so each redraw hands the headquarters unit
    // now shown back to it.
    unit = s.hq;
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("newbut.shp");
    SetPageStatusPane();
    if (gScreenWidth == 640) DrawActionIcon(kScreenPane, 1, 0);
    FillPaneRecorded(kMessagePane, 0);
    FillPaneRecorded(1, 0);
    const int32_t savedPane = gCurrentPane;
    gCurrentPane = 1;
    gTextBackground = -1;
    CreateButtonMenu(&gMenu, 14, 395, -1, "");
    SetCurrentFont(gFontValue);
    SetTextInk(10);
    PrintAt(3, 12, "SET RALLY POINT");
    AddIconButtons(kRallyButtons);
    // Read again here because a clear or a map click changes gForm and not the copy; the marker
    // and the printed hex below depend on it.
    ReadRallyHex(s);
    ShowRallyPointMarker(s.hq, s.rallyX, s.rallyY);
    if (s.rallyX > 0 && s.rallyY > 0) {
        SetTextInk(11);
        PrintAt(2, 168, "Rally Hex: %d,%d", s.rallyX, s.rallyY);
    }
    SetDefaultTextColours();
    gCurrentPane = savedPane;
    DrawMiniMap(int16_t(gActiveSide), 1);
    ClearTextPane();
    ShowUnitStatusLine(s.hq, 1);
    RefreshDisplay();
    s.redraw = false;
}

// Shows the formation of unit v (its carrier when it rides one).
void ChangeFormation(RallyState& s, int v) {
    // The old marker goes first, while s.hq still names the unit whose side it was placed for. If
    // the function then returns early, the redraw that follows Act puts the marker back.
    ShowRallyPointMarker(s.hq, -1, -1);
    if (!IsUnitSlot(v)) return;
    // The carrier's formation counts here, not the passenger's, and just one step up the chain is
    // taken.
    if (IsUnitSlot(gUnit[v].carrier)) v = gUnit[v].carrier;
    const int16_t f = UnitFormation(v);
    if (f < 0) return;
    s.formation = f;
    s.hq = FormationHqUnit(f);
    // A formation without a headquarters unit is shown through the unit it was reached by.
    if (s.hq < 0) s.hq = int16_t(v);
    gCurrentFormation = f;
    ReadRallyHex(s);
    ShowRallyPointMarker(s.hq, s.rallyX, s.rallyY);
    ClearHexMarks();
    CentreOnUnit(s.hq);
}

// The format must hold exactly one %d for the count. The notice stands for a second, then the
// redraw after Act clears the pane.
void ShowApplied(const char* format, int count) {
    FillPaneRecorded(kMessagePane, 0);
    const int32_t savedPane = gCurrentPane;
    gCurrentPane = kMessagePane;
    SetCurrentFont(gFontValue);
    SetTextInk(10);
    PrintAt(2, 10, format, count);
    SetDefaultTextColours();
    gCurrentPane = savedPane;
    RefreshDisplayFor(kMessagePane);
    WaitMs(1000);
}

void Act(RallyState& s, int16_t id) {
    switch (id) {
    case kZoomInId:
        ZoomMapBy(1, s.side, 0);
        break;
    case kZoomOutId:
        ZoomMapBy(-1, s.side, 0);
        break;
    case kFindRallyId:
        // A cleared rally hex has x 0, and then the cursor stays where it is.
        if (s.rallyX > 0) {
            gCursorX = int16_t(s.rallyX);
            gCursorY = int16_t(s.rallyY);
            ShowCursorHexOwnSide();
        }
        break;
    case kFindHqId:
        // When the headquarters rides in a carrier, s.hq itself moves to the carrier, so later
        // steps and the unit handed back start from there.
        if (IsUnitSlot(s.hq) && IsUnitSlot(gUnit[s.hq].carrier)) s.hq = gUnit[s.hq].carrier;
        CentreOnUnit(s.hq);
        break;
    case kPreviousId:
        ChangeFormation(s, PreviousFormationHq(s.hq));
        break;
    case kNextId:
        ChangeFormation(s, FindNextFormation(s.hq));
        break;
    case kClearId:
        // The copy in the state keeps the old hex until Draw reads it again.
        SetFormationRallyHex(s.formation, 0, 0);
        break;
    case kCompanyId:
        ShowApplied("%d Formations changed in this Company",
                    ApplyRallyHexToCompany(s.formation, s.side, s.rallyX, s.rallyY));
        break;
    case kForceId:
        ShowApplied("%d Formations changed in this force",
                    ApplyRallyHexToForce(s.side, s.rallyX, s.rallyY));
        break;
    case kClearMarksId:
        ClearHexMarks();
        break;
    case kVisibleId:
        MarkVisibleHexes(s.hq);
        break;
    case kEscapeId:
        // Stops the redraw in this pass and ends the loop at its foot.
        s.done = true;
        break;
    default:
        break;
    }
}

// Scrolls, mini-map clicks and a click that sets the rally hex.
void HandleMap(RallyState& s, int16_t id) {
    // A pass that brought a button leaves the map alone, so a click on a button cannot set a rally
    // hex as well.
    if (id >= 0) return;
    if (!s.redraw && ScrollMapByRequest()) {
        RedrawMap(1, gActiveSide);
        s.redraw = true;
    }
    if (MiniMapClick(int16_t(gActiveSide), 1)) {
        s.redraw = true;
        DrawMiniMap(int16_t(gActiveSide), 0);
    }
    // A scroll or mini-map click has used up the pass; the same click must not be taken for a
    // rally hex too.
    if (s.redraw) return;
    const bool picked = PickAtPointer();
    // Cleared after the pick has read the click and before the returns, so that a click that
    // missed is not served again in the next pass.
    ClearMouseClicks();
    if (!picked || !IsFormationSlot(s.formation)) return;
    // A hex IsInnerHex turns down leaves the old rally point standing.
    if (!IsInnerHex(gCursorX, gCursorY)) return;
    SetFormationRallyHex(s.formation, gCursorX, gCursorY);
    gCursorHidden = 0;
    ShowRallyPointMarker(s.hq, gCursorX, gCursorY);
    RedrawMap(1, gActiveSide);
    s.redraw = true;
}

} // namespace

void ShowRallyPointMarker(int unit, int x, int y) {
    // The marker takes the side of the unit's location; without a valid unit it falls back to the
    // active side.
    PlaceRallyMarker(IsUnitSlot(unit) ? gLoc[unit].side : gActiveSide, x, y);
}

void RallyPointScreen(int16_t& unit) {
    ClearActiveMenus();
    ClearButtonHelp();
    // An invalid unit ends the call here, with the menus and button help already cleared.
    if (!IsUnitSlot(unit)) return;
    RallyState s;
    // Taken before the first Draw, which overwrites unit with the headquarters. The map opens on
    // the unit given while the cursor stands on the headquarters.
    const int x0 = gLoc[unit].x, y0 = gLoc[unit].y;
    s.side = gLoc[unit].side;
    s.formation = UnitFormation(unit);
    s.hq = FormationHqUnit(s.formation);
    // A formation without a headquarters unit is served through the unit given.
    if (s.hq < 0) s.hq = unit;
    gCurrentFormation = int16_t(s.formation);
    ComputeScreenLayout();
    SetPageStatusPane();
    ReadRallyHex(s);
    ShowRallyPointMarker(s.hq, s.rallyX, s.rallyY);
    gCursorHidden = 0;
    gCursorX = gLoc[s.hq].x;
    gCursorY = gLoc[s.hq].y;
    CentreMapOn(x0, y0, 1, gActiveSide);
    ClearHexMarks();
    Draw(s, unit);
    RunScreenLoop([&](int16_t id) {
        if (id > 1) {
            // Set before Act, so every button is followed by a redraw, even one that changed
            // nothing.
            s.redraw = true;
            Act(s, id);
            SetZoom(gZoom);
            // Shown by the redraw below, once the menu stands again.
            RedrawMap(0, gActiveSide);
        }
        HandleMap(s, id);
        // Redrawn at once, so that the next key or click finds the new menu.
        if (s.redraw && !s.done) {
            Draw(s, unit);
            PollMenuInput(0);
        }
        // The hovered help, after the menu stands again.
        UpdateStatusLine(15, 1);
        PresentBackBuffer();
        return !s.done;
    });
    gLastKey = 0;
    ClearMouseClicks();
    ClearHexMarks();
    ClearScreen(0);
    SetMouseCursor(0);
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    gCursorHidden = 0;
    gHqMenuUnit = unit;
    // Takes the marker off the map; it is shown just while this screen runs.
    ShowRallyPointMarker(unit, -1, -1);
    // From here on unit is the headquarters last drawn, not the one passed in, so the cursor and
    // map return to that formation.
    if (IsUnitSlot(unit)) {
        gCursorX = gLoc[unit].x;
        gCursorY = gLoc[unit].y;
    }
    SetZoom(gZoom);
    CentreMapOn(gCursorX, gCursorY, 1, gActiveSide);
}
