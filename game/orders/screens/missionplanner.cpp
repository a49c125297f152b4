/*
 * Runs the screen where a side plots artillery, airborne and spotter missions, or, in its other
 * mode, where one unit picks a hex for area fire. MissionPlannerScreen fills a Planner and calls
 * Start, then a loop alternates Redraw, which rebuilds the panel from that state, with input:
 * button ids go to Act, everything else to HandleMap. The cursor globals are shared with the map
 * code, and plotting compares them with the target hexes Start recorded. End undoes the screen's
 * modes on the way out. Area fire can return a distance; the planner always returns
 * kAreaFireMissed.
 */
#include "orders/screens/missionplanner.h"

#include "combat/rules/bombardment.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/sight.h"
#include "combat/rules/targetrules.h"
#include "combat/screens/airpickers.h"
#include "combat/screens/plannerrows.h"
#include "data/airmissions.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/artillerylist.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/mapmarkers.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/plannerservices.h"
#include "orders/screens/artillerymenu.h"
#include "orders/screens/unitlistscreen.h"
#include "orders/screens/unitpanels.h"
#include "orders/screens/widepanel.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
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

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

enum PlannerButton : int16_t {
    kZoomIn = 2,
    kZoomOut = 3,
    kGotoUnit = 4,
    // The two zone ids name the state shown on the button, not the action: pressing kZonesShown
    // hides the zones and pressing kZonesHidden shows them.
    kZonesShown = 5,
    kZonesHidden = 6,
    kPriorityTarget = 7,
    kSwitchKind = 77,
    kCancelProgrammes = 87,
    kBlastCircle = 88,
    kClearDark = 499,
    kTurnUp = 9000,
    kTurnDown = 9001,
    kExit = kEscapeId,
};

// Returned whenever no hex was hit: for a bad unit slot, for leaving without a pick, and from
// every planner session.
constexpr int kAreaFireMissed = 2000;
// Ceiling for raising a turn with the + button; a shorter game lowers it further.
constexpr int kLastTurn = 40;

enum class Kind { Bombard, Airborne, Spotters };

// State of one visit to the screen. Input changes it, and Redraw builds the panel from it.
struct Planner {
    int unit = -1;
    bool planner = true;
    int side = 0;
    Kind kind = Kind::Bombard;
    bool showZones = false;
    // Unit whose row was used last, -1 before any; in area fire it is the firing unit itself.
    int chosen = -1;
    // Unit whose mission is being moved to another hex, or -1. While it is set, Act drops most
    // buttons and a click on a new hex goes to ShiftPick.
    int shifted = -1;
    int16_t firstRow = 0;
    // Hex the planner is working on: it is passed to PlotMission, circled during a shift and
    // centred on when the screen closes.
    int16_t shownX = 0, shownY = 0;
    // Each unit's target hex when the screen opened, set back to 0,0 once its mission is cleared.
    // A plot on the same hex is reported to PlotMission as unchanged.
    uint8_t startX[kMaxUnits] = {}, startY[kMaxUnits] = {};
    // Set for units whose mission was cancelled during a running battle, so that a new plot never
    // counts as unchanged, even on the old hex.
    uint8_t cancelled[kMaxUnits] = {};
    bool redraw = true;
    // Stays -1 until an area-fire pick succeeds; 0 or more ends the loop and becomes the return
    // value.
    int result = -1;
    // What the last button did, on the message pane's second line.
    char notice[64] = {};
};

// Turn 0 is the time before the battle, when the turn buttons and the question about a whole
// programme are offered.
bool IsBattleRunning() {
    return gScenario.turn > 0;
}

bool IsPlottingRestricted(int side) {
    return IsArtilleryPlottingRestricted(side);
}

void AddCaptioned(int16_t id, int x, int y, int16_t frame, const char* caption, const char* help) {
    AddShapeButton(&gMenu, id, int16_t(x), int16_t(y), gShapeMenuBut[0], frame, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

void AddIcon(int16_t id, int x, int y, int16_t frame, char key) {
    AddShapeButtonFrames(&gMenu, id, int16_t(x), int16_t(y), gButtonSheet, frame, key);
}

constexpr int16_t kCaptionFrame = 20; // of "menubut1.shp": the captioned buttons
constexpr int kPanelColumns = 3;      // of captioned buttons, side by side

// The side panel's rectangle in its own coordinates.
PaneRect PanelRect() {
    const PaneRect& r = gPaneRect[1];
    return {0, 0, int16_t(r.x1 - r.x0), int16_t(r.y1 - r.y0)};
}

// A label over the captioned button at (buttonX, buttonY), in the message
// pane's narrow lettering: centred over it, the last line just above the
// button, and broken into lines where it is wider than the button's column
// of the panel, so that no label runs into its neighbour's, over a button
// or off the panel.
void PrintLabel(int buttonX, int buttonY, const char* text, int columns = kPanelColumns) {
    // PrintAt writes to the current pane, so the panel is selected here; the caller's font is put
    // back at the end, but the pane is not.
    gCurrentPane = 1;
    const GfxFont font = gCurrentFont;
    SetCurrentFont(GameFont(kFontZr8));
    const int panelWidth = PanelRect().x1;
    const int columnWidth = std::max(1, panelWidth / columns);
    // With a panel 330 wide and 3 columns, a button at x 225 falls in column 225 / 110 = 2, from
    // 220 to 330. The clamp catches an x in the few pixels left over when the width does not
    // divide evenly.
    const int column = std::clamp(buttonX / columnWidth, 0, columns - 1);
    const int left = column * columnWidth, right = std::min(panelWidth, left + columnWidth);
    const int centre = buttonX + FrameWidth(gShapeMenuBut[0], kCaptionFrame) / 2;
    const std::vector<std::string> lines = BreakTextLines(text, right - left);
    const int lineHeight = GfxFontLineHeight(gCurrentFont);
    // Counts up from the button: two lines of height 8 over a button at 380 start at 364, and the
    // last one ends where the button begins.
    int y = buttonY - lineHeight * int(lines.size());
    for (const std::string& line : lines) {
        const int width = TextWidth(line.c_str());
        // A line wider than its column would put the upper bound left of the lower one, which
        // std::clamp does not allow; the inner max prevents that, and such a line starts at the
        // column's left edge.
        PrintAt(std::clamp(centre - width / 2, left, std::max(left, right - width)), y, "%s",
                line.c_str());
        y += lineHeight;
    }
    SetCurrentFont(font);
}

// Where the programme's Cancel button stands: at (225, 415), or, when the
// mini-map covers that place, below the icon buttons at the panel's left.
void ProgrammePlace(int& x, int& y) {
    x = 225;
    y = 415;
    const PaneRect& mini = gPaneRect[7];
    const PaneRect& panel = gPaneRect[1];
    const int width = FrameWidth(gShapeMenuBut[0], kCaptionFrame);
    const int height = FrameHeight(gShapeMenuBut[0], kCaptionFrame);
    // An overlap test in screen coordinates, hence the panel's origin added to x and y. One label
    // line above the button is counted as part of it, so the mini-map may not cover the label
    // either.
    const bool covered = panel.x0 + x < mini.x1 && panel.x0 + x + width > mini.x0 &&
                         panel.y0 + y - GfxFontLineHeight(GameFont(kFontZr8)) < mini.y1 &&
                         panel.y0 + y + height > mini.y0;
    if (!covered) return;
    x = 20;
    y = PanelRect().y1 - height - 4;
}

// Area-fire mode keeps the map's narrow side panel, one column wide: its
// captioned buttons stand one under another below the icons, each centred
// with its label over it, above the mini-map.
constexpr int kAreaFireFirstRow = 80, kAreaFireRowPitch = 56;

// A captioned button of the area-fire panel in row `row`, with its label.
void AddAreaFireCaptioned(int row, int16_t id, int16_t frame, const char* label,
                          const char* caption, const char* help) {
    // Rows 0, 1 and 2 stand at y 80, 136 and 192. The label is given one column, so it may use the
    // full width of the panel.
    const int x = (PanelRect().x1 - FrameWidth(gShapeMenuBut[0], frame)) / 2;
    const int y = kAreaFireFirstRow + row * kAreaFireRowPitch;
    PrintLabel(x, y, label, 1);
    AddCaptioned(id, x, y, frame, caption, help);
}

const char* KindName(Kind k) {
    return k == Kind::Bombard ? "BOMBARD" : k == Kind::Airborne ? "AIRBORNE" : "SPOTTERS";
}

// Draws the list for the current kind from firstRow on and passes back its row count; Redraw reads
// 0 as nothing to list.
int16_t ListRows(Planner& p) {
    const auto unit = int16_t(p.unit);
    const auto zones = uint8_t(p.showZones);
    const auto shifted = int16_t(p.shifted);
    switch (p.kind) {
    case Kind::Bombard:
        return ArtilleryMissionMenu(unit, zones, shifted, p.firstRow);
    case Kind::Airborne:
        return PickLandingZones(unit, zones, shifted, p.firstRow);
    case Kind::Spotters:
        return PickObservationAreas(unit, zones, shifted, p.firstRow);
    }
    // Reached only if kind holds none of the three values.
    return 0;
}

void SetExitHelps(const Planner& p) {
    SetButtonHelp(kZoomIn, "Zoom the Map\n");
    SetButtonHelp(kZoomOut, "Unzoom the Map\n");
    SetButtonHelp(kGotoUnit, "Go to the Current/Spotter Unit\n");
    SetButtonHelp(kExit, p.planner ? "Exit Bombard Menu - Return to Orders Menu\n"
                                   : "Exit - Return to Orders Menu");
}

// Each caption names the list the press leads to, so the order here must match the cycle in
// ActPanelButton: Bombard, Spotters, Airborne, and back to Bombard.
void DrawSwitchButton(const Planner& p) {
    // The button shares its column with others: in battle the blast radius button takes 340, and
    // before it the priority target button takes 380.
    const int y = IsBattleRunning() ? 380 : 340;
    PrintLabel(225, y, "Switch to:");
    if (p.kind == Kind::Bombard)
        AddCaptioned(kSwitchKind, 225, y, 20, "Spotters", "Display observation plane missions");
    else if (p.kind == Kind::Spotters)
        AddCaptioned(kSwitchKind, 225, y, 20, "Airborne", "Display air transportation missions");
    else
        AddCaptioned(kSwitchKind, 225, y, 20, "Artillery",
                     "Display air strike and artillery missions");
}

// Both turn buttons serve two counters: the bombardment turn in the Bombard list and the entry
// turn in the other two. ActPanelButton makes the same choice, so the number shown is the one the
// buttons change.
void DrawTurnButtons(const Planner& p) {
    char label[32];
    std::snprintf(label, sizeof label, "Priority tgt hex %d", PriorityTargetLimit(p.side));
    PrintLabel(225, 380, label);
    AddCaptioned(kPriorityTarget, 225, 380, 20, "Target",
                 "Toggle to make hex a priority target on/off");
    gCurrentPane = 1;
    AddIcon(kTurnUp, 141, 401, 926, '+');
    AddIcon(kTurnDown, 171, 401, 931, '-');
    if (p.kind == Kind::Bombard) {
        PrintAt(122, 15, "Bombardment Turn: %d", int(gBombardTurn));
        SetButtonHelp(kTurnUp, "Artillery Bombardment turn is %d, press to increase",
                      int(gBombardTurn));
        SetButtonHelp(kTurnDown, "Artillery Bombardment turn is %d, press to decrease",
                      int(gBombardTurn));
    } else {
        PrintAt(122, 15, "Entry Turn: %d", int(gEntryTurn));
        SetButtonHelp(kTurnUp, "Arrival turn is %d, press to increase", int(gEntryTurn));
        SetButtonHelp(kTurnDown, "Arrival turn is %d, press to decrease", int(gEntryTurn));
    }
}

// Builds the whole panel anew on each call. The pane is wiped and the menu created before any
// button is added, and the map comes last with the shift circle on top of it.
void Redraw(Planner& p) {
    gStatusHexInfo = 1;
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("newbut.shp");
    FillPaneRecorded(kMessagePane, 0);
    gCurrentPane = kMessagePane;
    gTextBackground = -1;
    SetTextInk(13);
    const UnitRecord& u = gUnit[p.unit];
    PrintAt(16, 6, p.planner ? "Spotting unit is %s%d> %.15s" : "Firing unit is %s%d> %.15s",
            FormationLetters(u.formation), int(u.formPosition), u.name);
    if (p.notice[0]) PrintAt(16, 22, "%s", p.notice);
    FillPaneRecorded(1, 0);
    CreateButtonMenu(&gMenu, 14, 395, 0, "");
    gMenu.pane = 1;
    gCurrentPane = 1;
    SetTextInk(10);
    if (p.planner) {
        PrintAt(228, 2, "%s", KindName(p.kind));
        AddIcon(kZoomIn, 14, 401, 300, '+');
        AddIcon(kZoomOut, 46, 401, 305, '-');
        AddIcon(kGotoUnit, 78, 401, 455, 'f');
        AddIcon(kExit, 110, 401, 485, 'x');
        PrintLabel(20, 380, "Air Entry and Exit");
        if (p.showZones)
            AddCaptioned(kZonesShown, 20, 380, 20, "Displayed",
                         "Air entry and exit are displayed, press to hide");
        else
            AddCaptioned(kZonesHidden, 20, 380, 20, "Hidden",
                         "Air entry and exit are hidden, press to display");
        // The switch between the lists of missions and the turn buttons serve
        // the planner only: area fire lists nothing to switch.
        DrawSwitchButton(p);
        // Limited to the time before the battle, because in battle the switch button stands where
        // the priority target button would go.
        if (!IsBattleRunning()) DrawTurnButtons(p);
    } else {
        AddIcon(kZoomIn, 6, 4, 300, '+');
        AddIcon(kZoomOut, 38, 4, 305, '-');
        AddIcon(kExit, 70, 4, 485, 'x');
    }
    SetExitHelps(p);
    if (p.planner) {
        PrintLabel(122, 380, "Clear dark hexes");
        AddCaptioned(kClearDark, 122, 380, 20, "Clear", "Clear dark hexes");
    } else {
        AddAreaFireCaptioned(0, kClearDark, 20, "Clear dark hexes", "Clear", "Clear dark hexes");
    }
    DrawMiniMap(int16_t(gViewingSide), 0);
    if (IsBattleRunning() && p.planner) {
        PrintLabel(225, 340, "Blast Radius On/Off ");
        AddCaptioned(kBlastCircle, 225, 340, 15, "Blast Radius",
                     "Blast Radius displayed on Map during game-- ON or OFF ");
    } else if (IsBattleRunning()) {
        AddAreaFireCaptioned(1, kBlastCircle, 15, "Blast Radius On/Off ", "Blast Radius",
                             "Blast Radius displayed on Map during game-- ON or OFF ");
    }
    if (p.planner) {
        int programmeX = 0, programmeY = 0;
        ProgrammePlace(programmeX, programmeY);
        PrintLabel(programmeX, programmeY, "Programme");
        AddCaptioned(kCancelProgrammes, programmeX, programmeY, kCaptionFrame, "Cancel",
                     "Cancels ALL existing programmed barrages!!");
    } else {
        // Keeps row 2 even before the battle, when row 1 has no blast radius button, so its place
        // does not depend on the turn.
        AddAreaFireCaptioned(2, kCancelProgrammes, kCaptionFrame, "Programme", "Cancel",
                             "Cancels ALL existing programmed barrages!!");
    }
    if (p.planner) {
        gCurrentPane = 1;
        if (ListRows(p) == 0) {
            // Pane and ink are set again so the message does not depend on what the list routine
            // left behind.
            gCurrentPane = 1;
            SetTextInk(10);
            PrintAt(60, 50, "%s",
                    p.kind == Kind::Bombard    ? "NO ARTILLERY UNITS AVAILABLE!"
                    : p.kind == Kind::Airborne ? "NO AIR TRANSPORT UNITS AVAILABLE!"
                                               : "NO SPOTTER PLANES AVAILABLE!");
        }
        if (IsPlottingRestricted(p.side)) {
            gCurrentPane = 1;
            PrintAt(50, 70, "(PLOTTING DISABLED UNTIL TURN 2)");
        }
    }
    RedrawMap(0, gViewingSide);
    // Drawn after the map, which would otherwise paint over the circle.
    if (p.shifted >= 0) DrawHexCircle(p.shownX, p.shownY, 2, 15);
    ShowTurnHeader();
}

// Asks a yes-or-no question in the message pane; true on y or Y.
bool AskYes(const char* question, int fill, int ink, int x, int y) {
    FillPaneRecorded(kMessagePane, fill);
    gCurrentPane = kMessagePane;
    SetTextInk(uint8_t(ink));
    PrintAt(x, y, "%s", question);
    // The question has to reach the display before the wait, or the player would be answering
    // something not yet visible.
    RefreshDisplay();
    WaitForKeyOrClick();
    const bool yes = std::tolower(gLastKey & 0xFF) == 'y';
    // Cleared so the screen loop does not take the answer for a key press of its own.
    gLastKey = 0;
    SetTextInk(10);
    return yes;
}

// Used by the button and by the r key, which pass different colours. It holds the screen for a
// second plus the message delay, so the ON or OFF can be read.
void ToggleBlastCircle(int fill, int ink) {
    gShowBlastCircles ^= 1;
    FillPaneRecorded(kMessagePane, fill);
    gCurrentPane = kMessagePane;
    SetTextInk(uint8_t(ink));
    PrintAt(20, 4,
            gShowBlastCircles ? "Blast Circle Display is ON" : "Blast Circle Display is OFF");
    RefreshDisplay();
    WaitMs(1000);
    WaitMessageDelay();
    SetTextInk(10);
}

// Also makes the cursor visible again, since Start and the row buttons hide it for units without a
// target.
void MoveCursorTo(int x, int y) {
    gCursorX = int16_t(x);
    gCursorY = int16_t(y);
    gCursorHidden = 0;
    ShowCursorHexOwnSide();
}

void ActPanelButton(Planner& p, int16_t id) {
    // A reference to the counter that belongs to the list shown, so the turn cases below change it
    // directly.
    int16_t& turn = p.kind == Kind::Bombard ? gBombardTurn : gEntryTurn;
    switch (id) {
    case kZoomIn:
    case kZoomOut:
        StepZoomAtCursor(id == kZoomIn ? 1 : -1);
        break;
    case kGotoUnit:
        MoveCursorTo(gLoc[p.unit].x, gLoc[p.unit].y);
        break;
    case kZonesShown:
    case kZonesHidden:
        p.showZones = id == kZonesHidden;
        break;
    case kPriorityTarget:
        TogglePriorityTarget(p.side);
        break;
    case kSwitchKind:
        p.kind = p.kind == Kind::Bombard    ? Kind::Spotters
                 : p.kind == Kind::Spotters ? Kind::Airborne
                                            : Kind::Bombard;
        // A page number from the old list means nothing in the new one, so the new list starts at
        // its top.
        p.firstRow = 0;
        FillPaneRecorded(kMessagePane, 0);
        break;
    case kCancelProgrammes:
        FillPaneRecorded(kMessagePane, 0);
        // The programmes go only on a yes; any other answer just leads to the redraw.
        if (AskYes("Really cancel all programmed artillery (Y/N) ? ..", 0, 10, 16, 8))
            CancelSideProgrammes(p.side);
        break;
    case kBlastCircle:
        ToggleBlastCircle(0, 14);
        break;
    case kClearDark:
        // Flips the smoke display as well as clearing the hex marks, so a second press turns the
        // smoke display back.
        gShowSmoke ^= 1;
        ClearHexMarks();
        break;
    case kFirstPageId:
        p.firstRow = 0;
        break;
    case kNextPageId:
        // Moves on by one row less than a page, so the last row of one page opens the next: with
        // 10 rows a page, the first rows run 0, 9, 18.
        p.firstRow = int16_t(p.firstRow + kArtilleryRowsPerPage - 1);
        break;
    case kTurnUp:
        if (turn < kLastTurn) ++turn;
        // Caps the turn at the game's length: in a 25-turn game, 25 goes to 26 and back to 25. In
        // a 90-turn game the check above stops it at 40 instead.
        if (turn >= gScenario.gameLength) turn = gScenario.gameLength;
        break;
    case kTurnDown:
        // Comparing addresses tells which counter is meant: an entry turn stops at 1, while a
        // bombardment turn may go down to 0.
        if (&turn == &gEntryTurn ? turn > 1 : turn > 0) --turn;
        break;
    default:
        break;
    }
}

// Row ids are a base plus the unit's slot, so id 4012 for unit 12 has base 4000. Bases other than
// the three pick buttons give false, which keeps the remaining row buttons from plotting anything.
bool CanTake(int16_t id, int u) {
    const int base = id - u;
    if (base == kClusterPickId) return gCanCluster[u];
    if (base == kBombardPickId) return gCanBombard[u];
    if (base == kSmokePickId) return gCanSmoke[u];
    return false;
}

void CancelMission(Planner& p, int u) {
    const bool cleared = CancelUnitMission(u);
    // During a battle the flag alone is enough to make the next plot count as new.
    if (IsBattleRunning()) p.cancelled[u] = 1;
    // With the recorded hex forgotten, plotting on the old target again is treated as a new
    // mission.
    if (cleared) p.startX[u] = p.startY[u] = 0;
    // Before the battle a unit may have a programme beyond this one mission, so the player is
    // asked whether to drop that too.
    if (!IsBattleRunning() &&
        AskYes("Cancel entire programme for this unit [Y/N] : ", 12, 11, 8, 2))
        ClearProgramme(u);
}

// The plotted mission said on the message pane: its kind, the unit without
// its name's trailing blanks and the target hex.
void SayPlotted(Planner& p, int u) {
    const UnitRecord& r = gUnit[u];
    // The name may fill its array without a terminating zero, so the length is bounded by the
    // array and later given to the format as a precision.
    int n = int(strnlen(r.name, sizeof r.name));
    while (n > 0 && r.name[n - 1] == ' ')
        --n;
    // Reads the target code and hex from the unit's record, so it must run after PlotMission. A
    // text too long for the notice is cut short.
    std::snprintf(p.notice, sizeof p.notice, "%s mission plotted: %.*s at %d,%d",
                  r.target == kOrderSmokeMission ? "Smoke" : "Fire", n, r.name, int(r.missionX),
                  int(r.missionY));
}

// The row buttons of the lists: ids 1000..7999 for unit u = id % 1000 and
// the zone buttons.
void ActRowButton(Planner& p, int16_t id) {
    if (id >= kAirEntryZoneId && id < kAirEntryZoneId + kAirZones) {
        ChooseAirEntryZone(id - kAirEntryZoneId);
        return;
    }
    if (id >= kAirExitZoneId && id < kAirExitZoneId + kAirZones) {
        ChooseAirExitZone(id - kAirExitZoneId);
        return;
    }
    // ActRowButton is called for every id, so the panel's own ids, such as 2 for zoom, have to be
    // dropped before a unit number is taken from them.
    if (id < kGotoUnitHexId || id >= kFirstPageId) return;
    const int u = id % 1000;
    const int base = id - u;
    const UnitRecord& r = gUnit[u];
    // On a change of unit the shown hex falls back to the target of the unit the screen was opened
    // for, so the previous row's hex is not passed on with the new unit's plot.
    if (u != p.chosen) {
        p.shownX = gUnit[p.unit].missionX;
        p.shownY = gUnit[p.unit].missionY;
    }
    p.chosen = u;
    if (base == kGotoUnitHexId) {
        // Coordinates of 0 mean the unit has no target; the cursor is then hidden rather than sent
        // to a hex outside the playing area.
        if (r.missionX > 0 && r.missionY > 0) {
            MoveCursorTo(r.missionX, r.missionY);
            SetPlannerHex(p.unit, r.missionX, r.missionY);
            p.shownX = r.missionX;
            p.shownY = r.missionY;
        } else {
            gCursorHidden = 1;
        }
    }
    if (base == kUnitDataId) {
        UnitInfoScreen(u);
        // The wide panel is set up again after the information screen, before this screen is
        // redrawn.
        UseWideSidePanel();
        return;
    }
    if (base == kShiftMissionId) {
        // A second press on the same unit calls the shift off. A unit without a target hex cannot
        // start one.
        if (u == p.shifted) {
            p.shifted = -1;
        } else if (r.missionX > 0 && r.missionY > 0) {
            p.shifted = u;
            p.shownX = r.missionX;
            p.shownY = r.missionY;
            MoveCursorTo(r.missionX, r.missionY);
        }
    }
    if (base == kCancelMissionId) CancelMission(p, u);
    if (CanTake(id, u)) {
        const int16_t code = base == kClusterPickId   ? kOrderCluster
                             : base == kBombardPickId ? kOrderBombard
                                                      : kOrderSmokeMission;
        // With a recorded target of 14,22 and the cursor on 14,22 this gives 1; after a
        // cancellation in battle the same hex gives 0.
        const int same = gCursorX == p.startX[u] && gCursorY == p.startY[u] && !p.cancelled[u];
        PlotMission(u, p.unit, code, p.shownX, p.shownY, same);
        SayPlotted(p, u);
    }
}

// During a shift, ids up to 10 and from 6000 to 6999 still pass, so zoom works while, for example,
// the list switch (77) and the turn buttons wait until the shift ends. Other ids are offered to
// both handlers, which pick out their own.
void Act(Planner& p, int16_t id) {
    // While a mission is shifted only the map and the panel's own buttons act.
    if (p.shifted >= 0 && ((id >= 11 && id <= 5999) || (id >= 7000 && id <= 9998))) return;
    // Ids 0 and 1 are not treated as presses, so they leave the last notice standing; the loop
    // uses the same limit for redrawing.
    if (id > 1) p.notice[0] = '\0';
    ActPanelButton(p, id);
    ActRowButton(p, id);
    if (p.planner) ShowMissionMarkers(gActiveSide);
    SetZoom(gZoom);
}

void ShiftPick(Planner& p, int x, int y) {
    const UnitRecord& r = gUnit[p.shifted];
    // A refused hex leaves the shift on, so the player can click another.
    if (!ShiftMission(p.shifted, p.unit, x, y)) return;
    p.shifted = -1;
    // r refers to the live record, so this sees the target as ShiftMission left it.
    if (r.target >= 0) {
        p.shownX = int16_t(x);
        p.shownY = int16_t(y);
        SetPlannerHex(p.unit, x, y);
    }
    gCursorHidden = 0;
    ShowMissionMarkers(gActiveSide);
    p.redraw = true;
}

void HandleMap(Planner& p) {
    if (ScrollMapByRequest()) RedrawMap(1, gViewingSide);
    // After a mini-map click the cursor is put back on the opening unit's target hex, and the
    // mini-map is drawn again.
    if (MiniMapClick(int16_t(gViewingSide), 0)) {
        gCursorX = gUnit[p.unit].missionX;
        gCursorY = gUnit[p.unit].missionY;
        DrawMiniMap(int16_t(gViewingSide), 1);
    }
    // Kept because PickAtPointer writes the picked hex straight into the cursor globals.
    const int16_t oldX = gCursorX, oldY = gCursorY;
    if (!PickAtPointer()) return;
    const int x = gCursorX, y = gCursorY;
    // A click on the map's border picks nothing, and the cursor stays where
    // it was: a plot compares the cursor with a battery's old target hex, so
    // a stray border click must not make a known target count as new.
    if (!IsInnerHex(x, y)) {
        gCursorX = oldX;
        gCursorY = oldY;
        return;
    }
    // A click on the target the shifted mission already has does not move it; it falls through to
    // ordinary aiming, and the shift stays on.
    if (p.shifted >= 0 && (x != gUnit[p.shifted].missionX || y != gUnit[p.shifted].missionY)) {
        ShiftPick(p, x, y);
        return;
    }
    AimMissionAt(p.unit, p.chosen, x, y);
    if (p.planner) {
        p.shownX = int16_t(x);
        p.shownY = int16_t(y);
        gCursorHidden = 0;
        p.redraw = true;
        return;
    }
    // Area fire needs either sight or range to the hex; a value below 99 from one of them is
    // enough. If both fail, result stays -1 and the player can pick again.
    if (CanSee(p.unit, -x, -y) < 99 || GetAreaFireRange(p.unit, -x, y) < 99)
        p.result = HexDistance(gLoc[p.unit].x, gLoc[p.unit].y, x, y);
}

// Records the targets before any input can change them. The wide panel and the opening cursor
// position are for the planner; area fire keeps the map as the caller left it.
void Start(Planner& p) {
    for (int u = 0; u < kMaxUnits; ++u) {
        p.startX[u] = gUnit[u].missionX;
        p.startY[u] = gUnit[u].missionY;
    }
    GiveLightAircraftRounds();
    ClearActiveMenus();
    SetMouseCursor(kCursorGunsight);
    if (!p.planner) p.chosen = p.unit;
    p.side = gLoc[p.unit].side;
    p.shownX = gUnit[p.unit].missionX;
    p.shownY = gUnit[p.unit].missionY;
    gHexTargetMode = 1;
    ClearButtonHelp();
    if (p.planner) {
        UseWideSidePanel();
        // Without a usable target hex the map opens on the unit itself with the cursor hidden.
        if (IsOffMap(p.shownX, p.shownY) || (p.shownX < 1 && p.shownY < 1)) {
            gCursorHidden = 1;
            CentreMapOn(gLoc[p.unit].x, gLoc[p.unit].y, 0, gActiveSide);
        } else {
            MoveCursorTo(p.shownX, p.shownY);
            CentreMapOn(p.shownX, p.shownY, 0, gActiveSide);
        }
    }
    MarkArcVisibleHexes(p.unit);
}

// Puts back the arrow cursor, the hex mode and the menus, and drops pending keys and clicks so
// that none of them reaches the next screen.
void End(const Planner& p) {
    gLastKey = 0;
    ClearMouseClicks();
    ClearHexMarks();
    ClearScreen(0);
    gHexTargetMode = 0;
    SetMouseCursor(kCursorArrow);
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    gCursorHidden = 0;
    if (p.planner) {
        // Done for the planner alone, as only it widened the panel in Start; restoring comes first
        // so the map is centred with the normal panel in place.
        RestoreSidePanel();
        CentreMapOn(p.shownX, p.shownY, 0, gActiveSide);
    }
    ClearMissionMarkers(gActiveSide);
}

} // namespace

void TogglePriorityTarget(int side) {
    TogglePriorityHex(side, gCursorX, gCursorY);
    ShowMissionMarkers(gActiveSide);
}

// A bad unit slot returns before Start, so there is nothing for End to undo. Any planner value
// other than 0 selects the planner.
int MissionPlannerScreen(int unit, int planner) {
    if (!IsUnitSlot(unit)) return kAreaFireMissed;
    auto p = std::make_unique<Planner>();
    p->unit = unit;
    p->planner = planner != 0;
    Start(*p);
    bool first = true;
    // Called both by the loop and right after input; the flag is cleared once drawn, so one change
    // does not draw the panel twice.
    const auto redrawIfFlagged = [&p] {
        if (!p->redraw) return;
        Redraw(*p);
        p->redraw = false;
    };
    RunScreenLoop(redrawIfFlagged, [&](int16_t id) {
        bool done = false;
        UpdateStatusLine(0, 1);
        // The first event is handled as id 0 whatever it was, so a press meant for the previous
        // screen does nothing here, while the markers and zoom are still set up.
        if (first) id = 0;
        first = false;
        if (id >= 0) {
            if (id > 1) p->redraw = true;
            Act(*p, id);
            // Tested after Act, so the exit press goes through the handlers like any other before
            // the loop stops.
            done = id == kExit;
            if (id > 1) RedrawMap(0, gViewingSide);
        } else {
            if (std::tolower(gLastKey & 0xFF) == 'r') {
                ToggleBlastCircle(12, 11);
                p->redraw = true;
            }
            // A key no button took is the screen's: used or dropped here.
            gLastKey = 0;
            HandleMap(*p);
        }
        // Redrawn at once, so the input that follows finds the new buttons.
        if (!done && p->result < 0) redrawIfFlagged();
        PresentBackBuffer();
        // False ends the loop, on exit or as soon as area fire has a distance; a distance of 0,
        // the unit's own hex, counts as well.
        return !done && p->result < 0;
    });
    End(*p);
    return p->result >= 0 ? p->result : kAreaFireMissed;
}
