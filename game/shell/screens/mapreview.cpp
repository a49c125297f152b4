#include "shell/screens/mapreview.h"

#include "battle/rules/battlesetuprecords.h"
#include "battle/rules/nextunit.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/subscreenparts.h"
#include "orders/screens/unitlistscreen.h"
#include "orders/screens/unitpanels.h"
#include "platform/backend.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/unitpanel.h"
#include "platform/palcycle.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/encyclopaedia.h"
#include "shell/screens/helpscreen.h"
#include "shell/screens/preferencesscreen.h"

#include <algorithm>

namespace {

constexpr int kSidePanel = 1;
constexpr int kReviewIconFrame = 12;
// Of the menu button sheet: the orders panel's 80-pixel captioned button,
// which holds "Preferences" in the value font. The 62-pixel captioned frame
// of the other panels, at x 25, let the word run past the screen's edge.
constexpr int kCaptionFrame = 15;
constexpr int kHelpTopic = 3;
constexpr int kHighestZoom = 5;

enum ReviewButton : int16_t {
    kNext = 7,
    kPrevious = 11,
    kFind = 6,
    kVisibleArea = 3,
    kZoomIn = 9,
    kZoomOut = 10,
    kSmoke = 4,
    kEncyclopaedia = 401,
    kHexSides = 215,
    kLeave = 21,
    kHelp = 199,
    kPreferences = 197,
};

struct ReviewButtonSpec {
    int16_t id, x, y, frame;
    char key;
    const char* help;
};

// The side panel's picture buttons in the order they are added; the
// hex-sides switch comes between the encyclopaedia and the way out.
constexpr ReviewButtonSpec kPictureButtons[] = {
    {kNext, 4, 55, 200, 'n', "Go to the Next Unit\n"},
    {kPrevious, 36, 55, 210, 'p', "Go to the Previous Unit\n"},
    {kFind, 68, 55, 455, 'f', "Find the Current Unit on the Map\n"},
    {kVisibleArea, 4, 235, 290, 'v', "Show Area Visable to Current Unit\n"},
    {kZoomIn, 36, 235, 300, '+', "Zoom In"},
    {kZoomOut, 68, 235, 305, '-', "Zoom Out"},
    {kSmoke, 4, 270, 310, 'c', "Clear Dark and Smoke Hexes\n"},
    {kEncyclopaedia, 68, 270, 635, 0, "Go to the Weapons Encyclopaedia"},
};
constexpr ReviewButtonSpec kLaterButtons[] = {
    {kLeave, 68, 305, 440, 'q', "exit viewing the map"},
    {kHelp, 4, 340, 700, '?', "Goto the Help Screen"},
};
constexpr int16_t kHexSidesX = 4, kHexSidesY = 305;
constexpr int16_t kHexSidesOnFrame = 550, kHexSidesOffFrame = 555;

struct ReviewState {
    int current = -1;         // the current unit's slot; -1 none
    int side = 0;             // whose view the map shows
    int markX = 0, markY = 0; // the cursor hex of the last click
    bool redraw = true;
    bool exit = false;
};

int SlotLimit() {
    return std::min<int>(gUnitCount, kMaxUnits);
}

bool IsReviewUnit(int unit) {
    return unit >= 0 && unit < SlotLimit();
}

bool HasCurrent(const ReviewState& s) {
    return IsReviewUnit(s.current);
}

// The unit becomes the current one and its side the view's side.
void TakeUnit(ReviewState& s, int unit) {
    if (!IsReviewUnit(unit)) return;
    s.current = unit;
    s.side = gUnit[unit].side;
}

// The current unit's formation is the one the mini-map marks.
void HighlightFormation(const ReviewState& s) {
    if (HasCurrent(s)) gCurrentFormation = gUnit[s.current].formation;
}

// Units, unit markers, mines and obstacles of both sides show on the map.
void RevealEverything() {
    RevealAllMapObjects();
}

bool InPlay(int unit) {
    return IsReviewUnit(unit) && gUnit[unit].status < kStatusRouted;
}

// Player 1's first unit in play, or the carrier that holds it; -1 when
// player 1 has none (every unit gone, routed or worse).
// In play means below routed, also for the unit after a routed first one.
int FirstReviewUnit() {
    int unit = FirstUnitOfSide(0);
    if (!InPlay(unit)) unit = NextUnitOfSide(IsReviewUnit(unit) ? unit : -1, 0, 0);
    if (!InPlay(unit)) return -1;
    const int carrier = gUnit[unit].carrier;
    return IsReviewUnit(carrier) ? carrier : unit;
}

void AddPictureButton(const ReviewButtonSpec& b) {
    AddShapeButtonKey(&gMenu, b.id, b.x, b.y, gButtonSheet, b.frame, b.key, "%s", "");
    SetButtonHelp(b.id, "%s", b.help);
}

void AddSidePanelButtons() {
    for (const ReviewButtonSpec& b : kPictureButtons)
        AddPictureButton(b);
    const int16_t grid = gPref[kPrefHexGrid];
    AddPictureButton({kHexSides, kHexSidesX, kHexSidesY,
                      grid == 1 ? kHexSidesOnFrame : kHexSidesOffFrame, 0,
                      grid != 0 ? "Visible Hex Sides are ON - Press to Change"
                                : "Visible Hex Sides are OFF - Press to Change"});
    for (const ReviewButtonSpec& b : kLaterButtons)
        AddPictureButton(b);
    // Centred in the side panel, 5 pixels left of its centre.
    const GfxShape shape = ShapeOfBlock(gShapeMenuBut[0]);
    const int width = shape.data && kCaptionFrame < GfxShapeFrameCount(shape)
                          ? GfxShapeFrameSize(shape, kCaptionFrame).width
                          : 0;
    const GfxFont font = gCurrentFont;
    SetCurrentFont(gFontValue);
    AddShapeButtonKey(&gMenu, kPreferences, int16_t((106 - width) / 2 - 5), 380, gShapeMenuBut[0],
                      kCaptionFrame, 'x', "%s", "Preferences");
    SetCurrentFont(font);
    SetButtonHelp(kPreferences, "%s", "Go to the preferences menu");
}

void Redraw(ReviewState& s) {
    ShowSoleMenu(&gMenu);
    ClearMouseClicks();
    RequireButtonSheet("newbut.shp");
    ComputeScreenLayout();
    if (gExtraWidth == 0)
        DrawActionIcon(kScreenPane, kReviewIconFrame, 0);
    else
        FillPaneRecorded(kScreenPane, 0);
    StartPaletteCycling();
    RedrawMap(0, s.side);
    const PaneRect& top = gPaneRect[kTopLinePane];
    SetStatusPane(top.x0, top.y0, top.x1, top.y1);
    // The panel is empty while there is no current unit.
    ShowUnitStatusLine(HasCurrent(s) ? s.current : -1, 0);
    ShowTurnHeader();
    FillPaneRecorded(kSidePanel, 0);
    gCurrentPane = kSidePanel;
    gTextBackground = -1;
    gLeftMargin = 1;
    gMinButtonWidth = 94;
    ClearButtonHelp();
    CreateButtonMenu(&gMenu, 4, 7, -1, "");
    SetCurrentFont(gFontButton);
    PrintAt(25, 3, "REVIEW");
    SetCurrentFont(gFontLabel);
    AddSidePanelButtons();
    DrawMiniMap(int16_t(s.side), 0);
    // The next click on a stack starts again with its first unit.
    gLastPick = {-1, -1, -1};
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

void Enter(ReviewState& s) {
    SeedBattleFromTime(zr::HasBackend() ? zr::Backend().NowMs() : 0u);
    BuildOccupancyMap(0);
    RefreshUnitTagMarkers();
    SetMouseCursor(kCursorArrow);
    ClearActiveMenus();
    ClearButtonHelp();
    ToggleObjectiveFlags(0, 0);
    gEditorMode = 0;
    RevealEverything();
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    s.side = 0;
    s.current = FirstReviewUnit();
    if (HasCurrent(s)) {
        gCursorX = gLoc[s.current].x;
        gCursorY = gLoc[s.current].y;
    }
    s.markX = gCursorX;
    s.markY = gCursorY;
    ComputeScreenLayout();
    FillPaneRecorded(kScreenPane, 0);
    CentreMapOn(gCursorX, gCursorY, 0, s.side);
}

void RunButton(ReviewState& s, int id) {
    switch (id) {
    case kNext: {
        // Every unit on the map in slot order, the first one when there is
        // no current unit.
        const int next = NextUnitOnMap(HasCurrent(s) ? s.current : -1, true);
        TakeUnit(s, next);
        HighlightFormation(s);
        ClearHexMarks();
        break;
    }
    case kPrevious:
        if (HasCurrent(s)) {
            TakeUnit(s, PreviousUnitOfSide(s.current));
            HighlightFormation(s);
            ClearHexMarks();
        }
        break;
    case kFind:
        if (HasCurrent(s)) {
            CentreOnUnit(s.current);
            HighlightFormation(s);
            ClearHexMarks();
        }
        break;
    case kVisibleArea:
        if (HasCurrent(s)) MarkArcVisibleHexes(s.current);
        break;
    case kZoomIn:
        if (gZoom < kHighestZoom) ZoomMapBy(1, s.side, 0);
        break;
    case kZoomOut:
        if (gZoom > 0) ZoomMapBy(-1, s.side, 0);
        break;
    case kSmoke:
        gShowSmoke = uint8_t(1 - gShowSmoke);
        ClearHexMarks();
        break;
    case kEncyclopaedia:
        EncyclopaediaScreen();
        break;
    case kHexSides:
        gPref[kPrefHexGrid] = int16_t(1 - gPref[kPrefHexGrid]);
        break;
    case kLeave:
        gCurrentPane = kSidePanel;
        s.exit = true;
        break;
    case kHelp:
        StopPaletteCycling();
        ShowHelpScreen(kHelpTopic);
        StartPaletteCycling();
        break;
    case kPreferences:
        PreferencesScreen(1, 0);
        break;
    default:
        return;
    }
    s.redraw = true;
    ClearMouseClicks();
}

void OpenUnitInfo(ReviewState& s) {
    if (!HasCurrent(s)) return;
    s.side = gUnit[s.current].side;
    UnitInfoScreen(s.current);
}

// A left click on the map picks the unit under the pointer as the current
// one; a right click on the current unit's hex opens its information.
void MapClick(ReviewState& s) {
    const bool left = gLeftClick && PickAtPointer();
    const bool right = !left && PickAtPointerRight(-1);
    if (!left && !right) return;
    BuildOccupancyMap(s.side);
    if (right || CountUnitsAtHex(gCursorX, gCursorY) == 0) gPickedUnit = -1;
    if (left && IsReviewUnit(gPickedUnit) && gPickedUnit != s.current) {
        TakeUnit(s, gPickedUnit);
        HighlightFormation(s);
    }
    if (right && HasCurrent(s) && gCursorX == gLoc[s.current].x && gCursorY == gLoc[s.current].y)
        OpenUnitInfo(s);
    s.markX = gCursorX;
    s.markY = gCursorY;
    s.redraw = true;
    ClearMouseClicks();
}

void Pass(ReviewState& s) {
    ServeScreenPass();
    gViewingSide = int16_t(s.side);
    gHexTargetMode = 0;
    gStatusHexInfo = 1;
    if (s.redraw) Redraw(s);
    const int16_t id = PollMenuInput(1);
    SetCurrentFont(gFontValue);
    UpdateStatusLine(15, 1);
    if (id > 0 && id != kEscapeId) {
        RunButton(s, id);
    } else if (gLeftClick && MiniMapClick(int16_t(s.side), 1)) {
        ClearMouseClicks();
        DrawMiniMap(int16_t(s.side), 0);
        CentreMapOn(gCursorX, gCursorY, 0, s.side);
        s.redraw = true;
    } else if (gLastKey == ' ') {
        gLastKey = 0;
        OpenUnitInfo(s);
        s.redraw = true;
    } else if (ScrollMapByRequest()) {
        ClearMouseClicks();
        s.redraw = true;
    }
    gLastKey = 0; // no other key has a use here
    if (!s.redraw && !s.exit) MapClick(s);
    PresentBackBuffer();
}

void Leave() {
    ClearMouseClicks();
    ClearHexMarks();
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    StopPaletteCycling();
}

} // namespace

void RunMapReviewScreen() {
    const uint8_t turn = gScenario.turn;
    SetScenarioTurn(uint8_t(turn - 1));
    ReviewState s;
    Enter(s);
    // Its own loop: a pass runs to its end even when the window closes
    // during its serve.
    while (!s.exit && SalIsStarted())
        Pass(s);
    Leave();
    SetScenarioTurn(turn);
}
