#include "shell/screens/objectiveseditor.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/rules/objectiveedits.h"
#include "data/scenario.h"
#include "orders/rules/orderservices.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/subscreenparts.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

#include <cctype>
#include <cstdint>

namespace {

enum : int16_t {
    kZoomInId = 2,
    kZoomOutId = 3,
    kNextId = 7,
    kPreviousId = 8,
    kFindId = 9,
    kQuitId = 10,
    kAddId = 11,
    kSubtractId = 12,
    kOwnerId = 13,
    kClearAllId = 14,
};

constexpr int kHighestZoom = 5;
constexpr int kHighestSetAll = 250;
constexpr int kOwners = 3; // player 1, player 2, neutral
constexpr int kClearedHex = kClearedObjectiveHex;

constexpr IconButton kObjectiveButtons[] = {
    {kNextId, 4, 20, 200, 'n', "Move Cursor to the Next Victory Objective [n]\n"},
    {kPreviousId, 36, 20, 210, 'p', "Move Cursor to the Previous Victory Objective [p]\n"},
    {kFindId, 68, 20, 285, 'o', "Move Cursor to Victory Objective Location [o]\n"},
    {kOwnerId, 4, 50, 650, 'v', "Change Victory Objective Control [v]\n"},
    {kAddId, 36, 50, 640, 'a', "Add to Victory Objective Point Value [a]\n"},
    {kSubtractId, 68, 50, 645, 's',
     "Subtract from Victory Objective Point Value [s]. <50 point V hexes will be ignored by the "
     "AI\n"},
    {kZoomInId, 4, 80, 300, '+', "Zoom the Map [+]\n"},
    {kZoomOutId, 36, 80, 305, '-', "Unzoom the Map [-]\n"},
    {kClearAllId, 68, 80, 310, 'c', "Clear all objectives and/or set all objective values"},
    {kQuitId, 4, 110, 440, 'q', "Return to the Scenario Edit Menu [q]\n"},
};

// The keys that step the cursor one hex, by direction 0 (east) .. 5.
constexpr char kStepKeys[] = {'6', '3', '1', '4', '7', '9'};

struct ObjectiveState {
    int current = 0;
    int markX = 0, markY = 0; // the hex of the last objective placed
    bool redraw = true, done = false;
};

void SetMark(int x, int y, uint8_t value) {
    if (IsHexInTables(x, y)) MutableHex(x, y).mark = value;
}

void Draw(ObjectiveState& s) {
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("newbut.shp");
    FillPaneRecorded(kScreenPane, 0);
    gTextBackground = -1;
    RedrawMap(0, gViewingSide);
    const int32_t savedPane = gCurrentPane;
    gCurrentPane = 1;
    gLeftMargin = 4;
    gMinButtonWidth = 94;
    SetCurrentFont(gFontButton);
    CreateButtonMenu(&gMenu, 4, 6, -1, "SET OBJ\n");
    AddIconButtons(kObjectiveButtons);
    DrawMiniMap(gViewingSide, 1);
    ShowTurnHeader();
    PrintAt(160, 2, "Objective %d", s.current);
    PrintAt(160, 12, "MOVE CURSOR TO NEW OBJECTIVE");
    PrintAt(160, 22, "Objective Value: %d ", gScenario.objectiveValue[s.current]);
    SetDefaultTextColours();
    gCurrentPane = savedPane;
    RefreshDisplay();
    s.redraw = false;
}

void CentreOnCursor() {
    CentreMapOn(gCursorX, gCursorY, 0, gViewingSide);
}

void CentreOnObjective(const ObjectiveState& s) {
    CentreMapOn(gScenario.objectiveX[s.current], gScenario.objectiveY[s.current], 0, gViewingSide);
}

// The pane of the set-all questions cleared, the view on the cleared hex.
void AfterSetAllAnswer() {
    FillPaneRecorded(kMessagePane, 0);
    CentreMapOn(kClearedHex, kClearedHex, 0, gViewingSide);
    RefreshDisplay();
}

// Clears every objective to the cleared hex on "y"; then sets every value
// and every owner when the answers are in range.
void ClearOrSetAll() {
    FillPaneRecorded(kMessagePane, 0);
    gCurrentPane = kMessagePane;
    PrintAt(5, 5, "Clear all Victory hexes (Y/N)?");
    RefreshDisplay();
    WaitForKeyOrClick();
    const int key = std::tolower(gLastKey & 0xff);
    gLastKey = 0;
    if (key == 'y') {
        ClearAllObjectives();
        gCursorX = gCursorY = kClearedHex;
        ClearHexMarks();
        CentreMapOn(kClearedHex, kClearedHex, 0, gViewingSide);
    }
    const int16_t value = PromptNumber(
        kMessagePane, "Enter a value for ALL Victory Hexes (0..250) (> 250 leaves unaltered) ");
    if (value != kPromptCancelled && value >= 0 && value <= kHighestSetAll)
        SetAllObjectiveWorths(uint8_t(value));
    AfterSetAllAnswer();
    const int16_t owner = PromptNumber(
        kMessagePane, "Enter 0 to set all to Player 1, 1 for P2, 2 as neutral, 3 to leave as is ");
    if (owner >= 0 && owner < kOwners) {
        SetAllObjectiveOwners(uint8_t(owner));
        AfterSetAllAnswer();
    }
    ToggleObjectiveFlags(0, 0);
}

void Act(ObjectiveState& s, int16_t id) {
    switch (id) {
    case kZoomInId:
        if (gZoom < kHighestZoom) SetZoom(gZoom + 1);
        CentreOnCursor();
        break;
    case kZoomOutId:
        if (gZoom > 0) SetZoom(gZoom - 1);
        CentreOnCursor();
        break;
    case kNextId:
        s.current = (s.current + 1) % kObjectiveCount;
        CentreOnObjective(s);
        break;
    case kPreviousId:
        s.current = (s.current + kObjectiveCount - 1) % kObjectiveCount;
        CentreOnObjective(s);
        break;
    case kFindId:
        gCursorX = s.markX = gScenario.objectiveX[s.current];
        gCursorY = s.markY = gScenario.objectiveY[s.current];
        CentreOnCursor();
        break;
    case kAddId:
        RaiseObjectiveWorth(s.current);
        break;
    case kSubtractId:
        LowerObjectiveWorth(s.current);
        break;
    case kOwnerId:
        PassObjectiveToNextOwner(s.current);
        gPref[kPrefObjectiveFlags] = 0;
        ToggleObjectiveFlags(0, 1);
        break;
    case kClearAllId:
        ClearOrSetAll();
        break;
    case kQuitId:
    case kEscapeId:
        s.done = true;
        return;
    default:
        return;
    }
    s.redraw = true;
}

// The keys no button takes: the cursor steps, and Enter asks for the
// current objective to be placed on the cursor hex.
bool ActOnKey(ObjectiveState& s, bool& place) {
    const int key = std::tolower(gLastKey & 0xff);
    for (int d = 0; d < 6; ++d)
        if (key == kStepKeys[d]) {
            MoveCursorHex(d, 0, 0, 1);
            ShowCursorHexOwnSide();
            s.markX = gCursorX;
            s.markY = gCursorY;
            gLastKey = 0;
            return true;
        }
    // Every key taken here is cleared, so that it acts once and not again on
    // each pass while no other key comes.
    if (key == '8' || key == '2') {
        if (key == '8' && gCursorY > 0) --gCursorY;
        if (key == '2' && gCursorY < gMaxY - 1) ++gCursorY;
        ShowCursorHexOwnSide();
        s.markX = gCursorX;
        s.markY = gCursorY;
        gLastKey = 0;
        return true;
    }
    if (key == 13) {
        gLastKey = 0;
        place = true;
        return true;
    }
    return false;
}

void PlaceCurrent(ObjectiveState& s) {
    const int i = s.current;
    RedrawMap(0, gViewingSide);
    ClearMouseClicks();
    SetMark(s.markX, s.markY, 0);
    s.markX = gCursorX;
    s.markY = gCursorY;
    SetMark(s.markX, s.markY, 1);
    MoveObjective(i, gCursorX, gCursorY);
    gPref[kPrefObjectiveFlags] = 1;
    ToggleObjectiveFlags(0, 0);
    s.redraw = true;
}

void Pass(ObjectiveState& s, int16_t id) {
    if (id > 0) {
        Act(s, id);
        return;
    }
    bool place = false;
    // The remembered hex follows the cursor only when the view scrolled: it
    // still names the hex of the objective placed last, so the next placement
    // takes back that mark even after a mini-map click moved the cursor.
    if (!ActOnKey(s, place) && !s.redraw && ScrollMapByRequest()) {
        s.markX = gCursorX;
        s.markY = gCursorY;
        s.redraw = true;
    }
    if (MiniMapClick(gViewingSide, 1)) {
        // The redraw asked for here uses the click up: creating the menu
        // forgets every click, so it moves the view once.
        DrawMiniMap(gViewingSide, 0);
        CentreOnCursor();
        s.redraw = true;
    }
    if (s.redraw) return;
    if (place || PickAtPointer() || PickAtPointerRight(-1)) PlaceCurrent(s);
}

} // namespace

void EditVictoryObjectives() {
    CloseButtonMenu(&gMenu);
    ObjectiveState s;
    ToggleObjectiveFlags(0, 0);
    gCursorX = s.markX = gScenario.objectiveX[0];
    gCursorY = s.markY = gScenario.objectiveY[0];
    CentreOnCursor();
    ClearButtonHelp();
    RunPageLoop(s, Draw, Pass);
    ClearHexMarks();
}
