// The buttons and keys of the deployment screen: stepping through the
// force, the sub-screens of the current unit, the build menu, zoom, saving
// and the editor's extras.
#include <cctype>
#include <cstdio>

#include "battle/rules/computerdeployment.h"
#include "battle/rules/reinforcements.h"
#include "battle/screens/auxiliarymessage.h"
#include "battle/screens/battledriver.h"
#include "battle/screens/reinforcementprompt.h"
#include "battle/screens/turnmenus.h"
#include "combat/rules/destruction.h"
#include "combat/rules/spotting.h"
#include "combat/rules/strengthicons.h"
#include "combat/rules/transports.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/pbempassword.h"
#include "data/preferences.h"
#include "data/rules/rebuild.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/stateservices.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/bridgeclearing.h"
#include "orders/rules/autodeploy.h"
#include "orders/rules/battlesettings.h"
#include "orders/rules/deploymentorders.h"
#include "orders/rules/digin.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/buildmenu.h"
#include "orders/screens/deploymentstate.h"
#include "orders/screens/hqmenu.h"
#include "orders/screens/loadmenu.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/missionplanner.h"
#include "orders/screens/newhqscreen.h"
#include "orders/screens/opfirefilterscreen.h"
#include "orders/screens/rallypointscreen.h"
#include "orders/screens/targetscreens.h"
#include "orders/screens/unitlistscreen.h"
#include "platform/filehelpers.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/unitpanel.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "purchase/screens/changeunitmenu.h"
#include "shell/screens/encyclopaedia.h"
#include "shell/screens/helpscreen.h"
#include "shell/screens/objectiveseditor.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/shellscreens.h"
#include "shell/screens/unitdataeditor.h"

namespace {

// Decided in IsShown while the buttons are being added, so a change of editor mode takes effect at
// the next redraw.
enum class Shown : uint8_t { kAlways, kEditor, kNotEditor };

// One button of the side panel. The id must match a case in DeploymentButtonAction. A frame of 0
// or more is a picture in gButtonSheet, while a negative frame makes a text button whose caption
// comes from TextCaption.
struct DeployButton {
    int16_t id, x, y, frame;
    char key;
    const char* help;
    Shown shown;
};

constexpr int16_t kHexSidesOnFrame = 550, kHexSidesOffFrame = 555;
constexpr int16_t kTextButtonFrame = 15; // of "menubut1.shp"

// In the order they are added: the first of two buttons with one hotkey
// answers it.
constexpr DeployButton kButtons[] = {
    {2, 4, 20, 615, 'a', "Deploy Entire Formation\n", Shown::kAlways},
    {8, 36, 20, 205, 'g', "Go to the Next Formation\n", Shown::kAlways},
    {19, 68, 20, 275, 'h', "Go to the Roster\n", Shown::kAlways},
    {7, 4, 51, 200, 'n', "Go to the Next Unit\n", Shown::kAlways},
    {11, 36, 51, 210, 'p', "Go to the Previous Unit\n", Shown::kAlways},
    {6, 68, 51, 455, 'f', "Find the Current Unit on the Map\n", Shown::kAlways},
    {17, 4, 80, 230, 'b', "Pre-plan a Bombardment, Airborne or AOP spotter Mission\n",
     Shown::kAlways},
    {5, 36, 80, 220, 'l', "Load Unit onto Vehicle\n", Shown::kAlways},
    {20, 68, 80, 280, 'w', "Assign Current Unit to a New HQ\n", Shown::kAlways},
    {13, 4, 110, 460, 'z', "Edit Victory Objectives\n", Shown::kEditor},
    {23, 36, 110, 465, 'r', "Change the Current Unit to a Different Type\n", Shown::kEditor},
    {24, 68, 110, 470, 'd', "Modify the Current Unit's Data\n", Shown::kEditor},
    {198, 4, 140, 540, '#', "Set reinforcement data for this unit [# key]", Shown::kEditor},
    {200, 36, 140, 680, '9', "Set Auxiliary Status for this unit (User Campaign) [9 key]",
     Shown::kEditor},
    {203, 68, 140, 545, '.', "Change Game Length ( 90 turns max )", Shown::kEditor},
    {999, 68, 290, 1076, '1', "Select human or computer side [1 key]", Shown::kEditor},
    {14, 4, 170, 285, 'o', "Make V hexes visible/invisible\n", Shown::kAlways},
    {16, 36, 170, 295, 'e', "Entrench All Units\n", Shown::kAlways},
    {15, 68, 170, 450, 'x', "Build Minefields, Trenches, Barbed Wire and Dragon's Teeth\n",
     Shown::kAlways},
    {3, 4, 200, 290, 'v', "Show Area Visable to Current Unit\n", Shown::kAlways},
    {9, 36, 200, 300, '+', "Zoom the Map\n", Shown::kAlways},
    {10, 68, 200, 305, '-', "Unzoom the Map\n", Shown::kAlways},
    {4, 4, 230, 310, 'c', "Clear Dark Hexes\n", Shown::kAlways},
    {22, 68, 290, 435, 's', "Go to the Save Game Menu\n", Shown::kNotEditor},
    {401, 68, 230, 635, 0, "Go to the Weapons Encyclopaedia", Shown::kAlways},
};
// After the hex-side switch, the load-all button, quit, the three text
// buttons, fire range, help and roster.
constexpr DeployButton kLaterButtons[] = {
    {21, 68, 260, 440, 'q', "Quit the Deployment Menu\n", Shown::kAlways},
    {197, 18, 340, -1, 'p', "Go to the preferences menu", Shown::kAlways},
    {100, 18, 355, -1, '}', "Show all hexes visible to unit (in all directions) [}]",
     Shown::kAlways},
    {221, 18, 370, -1, '^', "Set Formation Rally Point hex [^]", Shown::kAlways},
    {25, 36, 290, 245, 'y', "Set the Firing Range for the Current Unit\n", Shown::kAlways},
    {199, 4, 290, 700, '?', "Goto the Help Screen", Shown::kAlways},
    {910, 36, 230, 825, 'j', "Go to the unit roster ", Shown::kAlways},
};

// Only the value 1 of gEditorMode counts as the editor; any other value shows the kNotEditor
// buttons.
bool IsShown(Shown shown) {
    const bool editor = gEditorMode == 1;
    return shown == Shown::kAlways || (shown == Shown::kEditor && editor) ||
           (shown == Shown::kNotEditor && !editor);
}

// Called only for buttons with a negative frame, which are 197, 100 and 221. The default serves
// 221, so a further text button needs a case of its own or it will read "Rally Hex".
const char* TextCaption(int16_t id) {
    switch (id) {
    case 197:
        return "Preferences";
    case 100:
        return "Unit View";
    default:
        return "Rally Hex";
    }
}

// A button that is not shown is not added at all, so its hotkey is free for a later button with
// the same key.
void AddButton(const DeployButton& b) {
    if (!IsShown(b.shown)) return;
    if (b.frame < 0)
        AddShapeButtonKey(&gMenu, b.id, b.x, b.y, gShapeMenuBut[0], kTextButtonFrame, b.key, "%s",
                          TextCaption(b.id));
    else
        AddShapeButtonKey(&gMenu, b.id, b.x, b.y, gButtonSheet, b.frame, b.key, "%s", "");
    // The help goes through "%s" so that a percent sign in the text is printed and not read as a
    // format.
    SetButtonHelp(b.id, "%s", b.help);
}

// The state holds -1 when no unit is current. Test this before using s.unit as an index into gUnit
// or gLoc.
bool HasUnit(const DeployScreenState& s) {
    return s.unit >= 0 && s.unit < kMaxUnits;
}

void PrintMessage(const char* text) {
    ClearTextPane();
    gCurrentPane = kMessagePane;
    PrintAt(20, 4, "%s", text);
}

// Deploy Entire Formation: only behind the line, around the cursor hex.
void DeployFormation(DeployScreenState& s) {
    // Only the cursor's column is compared with the line. The current unit is needed as well,
    // because its formation is the one that gets deployed.
    if (!IsBehindDeploymentLine(s.limits, gCursorX) || !HasUnit(s)) return;
    gCurrentFormation = gUnit[s.unit].formation;
    DeployFormationAroundHex(gCurrentFormation, gCursorX, gCursorY);
    ClearPlacementHex(s);
}

// The cycling functions may find nothing; SetCurrentDeployUnit turns an index outside the unit
// table into -1, so their result can be passed on unchecked.
void GoToUnit(DeployScreenState& s, int unit) {
    SetCurrentDeployUnit(s, unit);
    ClearHexMarks();
}

// Opens the formation's menu and takes over the unit chosen there. SetCurrentDeployUnit then sets
// gCurrentFormation from that unit, so the menu's return value lasts only if no valid unit
// results.
void Roster(DeployScreenState& s) {
    if (!HasUnit(s)) return;
    gCurrentFormation = HqMenu(gUnit[s.unit].formation);
    ComputeScreenLayout();
    // A negative gHqMenuUnit means no unit was picked, and the current one stays.
    const int from = gHqMenuUnit >= 0 ? gHqMenuUnit : s.unit;
    SetCurrentDeployUnit(s, OutermostCarrier(from));
    // The test is repeated because the call above may have left the state without a unit, and the
    // steps below index by it.
    if (!HasUnit(s)) return;
    SaveUndoMove(s.unit);
    ShowMovementRadius(s.unit);
    CentreOnUnit(s.unit);
    ClearPlacementHex(s);
}

// Fixed auxiliaries are refused only outside the editor and only on turn 0, as
// IsFixedAuxiliaryAtStart tells.
void Load(DeployScreenState& s) {
    if (IsFixedAuxiliaryAtStart(s.unit)) {
        ShowAuxiliaryUnitMessage(1);
        return;
    }
    const int result = LoadMenu(s.unit);
    // A passenger can't be the current unit here, so the outermost vehicle takes its place. A
    // negative result leaves the current unit as it was.
    if (result >= 0) SetCurrentDeployUnit(s, TopCarrier(result));
    RefreshUnitTagMarkers();
}

void NewHq(DeployScreenState& s) {
    // Stricter than Load: both auxiliary states, 1 and 2, are refused, on every turn and in the
    // editor too.
    if (gUnit[s.unit].auxStatus != 0) {
        ShowAuxiliaryUnitMessage(2);
        return;
    }
    GetNewHqScreen(s.unit);
    ReassignFormationHeadquarters();
    ClearPlacementHex(s);
}

// User campaigns: player 1 marks units as auxiliary troops (1) or fixed
// auxiliaries (2, which keep their hex).
void ToggleAuxiliary(int unit) {
    // The step is applied to the unit's whole chain. A nonzero result is the number of the message
    // that explains the refusal, and 0 needs no message.
    const int refusal = StepAuxiliaryStatusOfChain(unit);
    if (refusal != 0) ShowAuxiliaryUnitMessage(refusal);
}

// The ratings and the side are read before the menu opens, because the menu may rewrite the unit's
// records. Reading them afterwards could hand the new type's values to KeepRatingsAfterTypeChange.
void ChangeUnitType(int unit) {
    const uint8_t experience = gUnit[unit].experience, morale = gUnit[unit].morale;
    const int side = gLoc[unit].side;
    ChangeUnitMenu(unit);
    KeepRatingsAfterTypeChange(unit, side, experience, morale);
}

// With no password for either player the usual save menu opens. One password is enough to make it
// a PBEM game, which is written straight to gGameSlot without asking for a slot.
void SaveFromDeployment(const DeployScreenState& s) {
    if (!PbemPasswordSet(0) && !PbemPasswordSet(1)) {
        SaveGameScreen(0);
        return;
    }
    ClearTextPane();
    gCurrentPane = kMessagePane;
    PrintAt(20, 4, "Saving PBEM Game to slot %d ...\n", gGameSlot);
    SaveAtPhase(s.side, false);
    PrintAt(20, 14, "PBEM Game saved to slot %d\n", gGameSlot);
    // Keeps the confirmation readable, since the redraw follows as soon as this returns.
    WaitMs(2000);
}

// Loads or unloads the whole side after one key. Keys other than L and U, Esc among them, change
// no unit and just clear the prompt.
void LoadOrUnloadAll(DeployScreenState& s) {
    ClearTextPane();
    gCurrentPane = kMessagePane;
    PrintAt(20, 4, "[L]oad all or [U]nload all? L/U      Press Esc to cancel");
    WaitForKeyOrClick();
    const int key = std::tolower(gLastKey & 0xff);
    // The key is used up here. Left in place, it would reach DeploymentKey on a later pass of the
    // screen loop.
    gLastKey = 0;
    if (key == 'u') {
        PrintMessage("Unloading all transports, please wait...");
        UnloadSidePassengers(s.side);
    } else if (key == 'l') {
        MountUnitsIntoTransports(s.side, false, false);
        // Loading may have put the current unit inside a vehicle, so the selection climbs to the
        // outermost carrier. If unit 7 rides in 12 and 12 rides in 30, two steps end at 30. The
        // limit of ten steps ends the loop even if the carrier links form a ring.
        for (int step = 0; step < 10 && HasUnit(s) && gUnit[s.unit].carrier >= 0; ++step)
            s.unit = gUnit[s.unit].carrier;
    }
    ClearTextPane();
}

// Makes the unit picked from the list current, or its outermost carrier if it is riding. A
// cancelled list, an index outside the table or a status of 4 or more leaves the state untouched.
void UnitRoster(DeployScreenState& s) {
    const int listed = UnitListScreen(s.side, 1);
    if (listed < 0 || listed >= kMaxUnits) return;
    const int unit = OutermostCarrier(listed);
    if (unit < 0 || unit >= kMaxUnits || gUnit[unit].status >= 4) return;
    s.unit = int16_t(unit);
    gCurrentFormation = gUnit[unit].formation;
    SaveUndoMove(unit);
    // The casts test both ends of the range at once: an x of -1 becomes 65535, which is not below
    // gMaxX, so the unit counts as off the map. Only a unit on the map can be centred on; for the
    // others the panel and map are redrawn and the info screen opens instead.
    if (uint16_t(gLoc[unit].x) < uint16_t(gMaxX)) {
        ShowMovementRadius(unit);
        CentreOnUnit(unit);
        return;
    }
    FillPaneRecorded(1, 0);
    if (gExtraWidth == 0) DrawActionIcon(kScreenPane, 0, 0);
    RedrawMap(1, s.side);
    // Spotting is worked out again only when the info screen returns true.
    if (UnitInfoScreen(unit)) UpdateSpotting(unit, 1, 0);
}

// Any nonzero value counts as on, so 1 and 5 both become 0, and 0 becomes 1. The wait holds the
// message before the page is redrawn.
void ToggleFlagPref(int slot, const char* on, const char* off) {
    gPref[slot] = int16_t(gPref[slot] == 0 ? 1 : 0);
    PrintMessage(gPref[slot] ? on : off);
    WaitMs(1000);
}

} // namespace

// Palette cycling is halted while the help is up and resumed afterwards, so that it does not run
// over the help screen's picture.
void ShowDeploymentHelp() {
    constexpr int kHelpTopicDeployment = 3;
    StopPaletteCycling();
    ShowHelpScreen(kHelpTopicDeployment);
    StartPaletteCycling();
}

// The answer is handed on unfiltered, even when the prompt was cancelled, so telling the two apart
// is up to StoreGameLengthAnswer.
void PromptGameLength() {
    StoreGameLengthAnswer(PromptNumber(kMessagePane, "Enter Game Length "));
    ClearTextPane();
}

// Zoom levels run from 0 to 5. At level 5 a step of +1 gives 6, which is ignored, yet the map is
// still centred on the cursor.
void ZoomDeploymentMap(int step) {
    const int level = gZoom + step;
    if (level >= 0 && level <= 5) SetZoom(level);
    CentreMapOn(gCursorX, gCursorY, 0, gActiveSide);
}

// The order decides shared hotkeys. In the editor '.' changes the game length (203) and 'd' edits
// unit data (24). Outside it those two are not added, so '.' switches the hex sides (215) and 'd'
// loads all units (810). 'p' goes to the previous unit (11) in both modes, which leaves
// Preferences (197) to the mouse.
void AddDeploymentButtons(const DeployScreenState&) {
    for (const DeployButton& b : kButtons)
        AddButton(b);
    const bool sidesOn = gPref[kPrefHexGrid] != 0;
    AddButton({215, 4, 260, gPref[kPrefHexGrid] == 1 ? kHexSidesOnFrame : kHexSidesOffFrame, '.',
               sidesOn ? "Visible Hex Sides are ON - Press to Change"
                       : "Visible Hex Sides are OFF - Press to Change",
               Shown::kAlways});
    AddButton({810, 36, 260, 470, 'd',
               gEditorMode == 1 ? "Load (or Unload) all units to/from closest vehicle(s)"
                                : "Load all units into closest vehicle(s)",
               Shown::kAlways});
    for (const DeployButton& b : kLaterButtons)
        AddButton(b);
}

// Returns true for each id it knows, even if the action needed a unit and there was none; the
// caller then skips map input for that pass. An unknown id returns false and asks for no redraw.
bool DeploymentButtonAction(DeployScreenState& s, int id) {
    // Taken once, before the action runs. An action that changes the current unit must test
    // HasUnit again itself, as Roster does.
    const bool unit = HasUnit(s);
    switch (id) {
    case 2:
        DeployFormation(s);
        break;
    case 8:
        if (unit) GoToUnit(s, FindNextFormation(s.unit));
        break;
    case 19:
        Roster(s);
        break;
    case 7:
        if (unit) GoToUnit(s, NextUnitOfSide(s.unit, s.side, 0));
        break;
    case 11:
        if (unit) GoToUnit(s, PreviousUnitOfSide(s.unit));
        break;
    case 6:
        if (!unit) {
            // With no current unit the Find button selects the side's first unit instead of
            // centring; a second press then centres on it.
            SetCurrentDeployUnit(s, FirstUnitOfSide(s.side));
        } else {
            CentreOnUnit(s.unit);
            gCurrentFormation = gUnit[s.unit].formation;
            ClearHexMarks();
        }
        break;
    case 17:
        if (unit) MissionPlannerScreen(s.unit, 1);
        break;
    case 5:
        if (unit) Load(s);
        break;
    case 20:
        if (unit) NewHq(s);
        break;
    case 13:
        EditVictoryObjectives();
        // The layout is computed again after screens that take over the display, before the
        // deployment page is drawn on it.
        ComputeScreenLayout();
        break;
    case 23:
        if (unit) ChangeUnitType(s.unit);
        break;
    case 24:
        if (!unit) break;
        EditUnitData(s.unit);
        ComputeScreenLayout();
        break;
    case 198:
        if (unit) EditReinforcementData(s.unit);
        break;
    case 200:
        if (unit) ToggleAuxiliary(s.unit);
        break;
    case 203:
        PromptGameLength();
        break;
    case 999:
        StopPaletteCycling();
        PlayerControlMenu(-1);
        StartPaletteCycling();
        break;
    case 14:
        ToggleObjectiveFlags(0, 1);
        break;
    case 16:
        DigInAtSetup(s.side);
        break;
    case 15:
        BuildMenu();
        ClearPlacementHex(s);
        break;
    case 3:
        if (unit) MarkArcVisibleHexes(s.unit);
        break;
    case 9:
        ZoomDeploymentMap(1);
        break;
    case 10:
        ZoomDeploymentMap(-1);
        break;
    case 4:
        ClearHexMarks();
        break;
    case 22:
        SaveFromDeployment(s);
        break;
    case 401:
        EncyclopaediaScreen();
        ComputeScreenLayout();
        break;
    case 215:
        // Swaps 0 and 1, which relies on the preference holding one of the two.
        gPref[kPrefHexGrid] = int16_t(1 - gPref[kPrefHexGrid]);
        break;
    case 810:
        LoadOrUnloadAll(s);
        break;
    case 21:
        // Returns before the redraw flag is set; the screen loop sees the exit flag and stops, so
        // the page is not painted again.
        s.exit = true;
        return true;
    case 197:
        PreferencesScreen(1, 0);
        break;
    case 100:
        if (unit) MarkVisibleHexes(s.unit);
        break;
    case 221:
        if (unit) RallyPointScreen(s.unit);
        break;
    case 25:
        if (!unit) break;
        FireRangeScreen(s.unit);
        // The whole formation, its first slot too, takes the range while
        // the formation mode is on.
        if (gApplyToFormation == 1) ShareFireRangeWithFormation(s.unit, s.side);
        break;
    case 199:
        ShowDeploymentHelp();
        break;
    case 910:
        UnitRoster(s);
        break;
    default:
        return false;
    }
    s.redraw = true;
    return true;
}

// Handles keys that produced no button id. Unlike the buttons, the unit keys also do nothing in
// map view mode. Letters are lowered first, so cases must be written in lower case.
void DeploymentKey(DeployScreenState& s, int key) {
    const bool unit = HasUnit(s) && !IsMapViewMode(s);
    switch (std::tolower(key & 0xff)) {
    case '=':
        // Deploys the whole side that the current unit's location record names, not just the unit.
        // A negative side there is skipped.
        if (unit && gLoc[s.unit].side >= 0) AiDeploySide(gLoc[s.unit].side);
        break;
    case ' ':
        if (unit) UnitInfoScreen(s.unit);
        break;
    case '!':
        if (gEditorMode == 1) {
            char label[120];
            std::snprintf(label, sizeof label,
                          "Deployment line for player 1 (%s) in linked campaign > ",
                          NationName(gScenario.nation[0]));
            const int16_t line = PromptNumber(kMessagePane, label);
            // Cancelling keeps the line already stored.
            if (line != kPromptCancelled) SetLinkedDeploymentLine(line);
        }
        break;
    case '0':
        if (unit) OpFireFilterScreen(s.unit);
        break;
    case '5':
        gShowUnitLabels = gShowUnitLabels ? 0 : 1;
        break;
    case '\\':
        ToggleFlagPref(kPrefObjectiveFlags, "Victory hex display ENABLED",
                       "DISABLED Victory hex display");
        break;
    case '`':
        if (gEditorMode == 1) {
            ClearBridgesOnWater();
            // The bridge clearing may touch hexes anywhere, so the whole ground is flagged as
            // written.
            MarkWholeGroundWritten();
        }
        break;
    case 'm':
        gShowMapTexts = gShowMapTexts ? 0 : 1;
        PrintMessage(gShowMapTexts ? "Map text ENABLED" : "Map text OFF");
        WaitMs(1000);
        break;
    default:
        // Leaves before the redraw flag is set, so unknown keys cost no repaint.
        return;
    }
    s.redraw = true;
}
