/*
 * Draws the scenario editor and runs it until EXIT. Enter sets up the globals and the scenario, a
 * first Redraw builds the menu, and the screen loop then hands each chosen id to
 * ActOnEditorCommand. That call changes the battle state and only raises flags in
 * ScenarioEditorState; Redraw acts on them, builds the buttons again from the scenario and the
 * state, and clears them. Nothing is patched in place, so a command that changes what is shown
 * must leave the redraw flag set. Leave runs once the loop has ended.
 */
#include "shell/screens/scenarioeditor.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battlesetuprecords.h"
#include "battle/rules/scenarioedits.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "data/aitables.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "orders/rules/autodeploy.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapdraw.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/nationbuttons.h"
#include "shell/screens/scenarioeditorcommands.h"
#include "shell/screens/setupcontrols.h"
#include "shell/screens/shellscreens.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kDateButtonFrame = 35; // of "menubut1.shp"
constexpr int32_t kLeavingMapHeight = 200;

// One span for each mission position 0 to 4. Each starts one past the end of the one before (262
// then 263, 296 then 297), so a changed end needs the next start moved with it.
constexpr MissionArea kMissionAreas[kMissionPositions] = {
    {228, 262}, {263, 296}, {297, 330}, {331, 366}, {367, 398}};

// The players' buttons: BUY, DEPLOY 35 and AUTO 70 rows below, under the
// two-line headings of the players below their flags (which end at row 336).
constexpr int16_t kForceRowY = 362;
constexpr int16_t kFlagBottom = 336;
constexpr int16_t kMapPanelTop = 272; // the map panel's frame

// A player's heading over the column of buttons at x: broken into lines of
// the column's width, each centred over the buttons.
void PlayerHeading(int16_t x, const char* text) {
    SetCurrentFont(gFontValue);
    SetTextInk(kSetupHeadingInk);
    // The width comes from the button's own frame, so the headings break and centre to match the
    // buttons below even if the sheet's frame changes size.
    const int width = GfxShapeFrameSize(ShapeOfBlock(gButtonSheet), kSetupOptionFrame).width;
    const std::vector<std::string> lines = BreakTextLines(text, width);
    int y = kFlagBottom;
    for (const std::string& line : lines) {
        PrintAt(x + (width - TextWidth(line.c_str())) / 2, y, "%s", line.c_str());
        y += GfxFontLineHeight(gCurrentFont);
    }
}

// A button of the option frame with its caption ink callback and help.
void OptionButton(int16_t id, int16_t x, int16_t y, const char* caption, const char* help) {
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, id, x, y, gButtonSheet, kSetupOptionFrame, "%s", caption);
    SetButtonCallback(&gMenu, id, SetCaptionColours1);
    // A null help leaves the button without a help text; the caption goes through "%s" so that a
    // percent sign in it would not be read as a format.
    if (help) SetButtonHelp(id, "%s", help);
}

// The column at x 50 is fixed, so only the row is passed. Unlike the other two button helpers this
// one does not test help, which must therefore not be null.
void MapButton(int16_t id, int16_t y, const char* caption, const char* help) {
    SetCurrentFont(gFontValue);
    AddShapeButton(&gMenu, id, 50, y, gShapeMenuBut[0], kSetupTimedFrame, "%s", caption);
    SetButtonCallback(&gMenu, id, SetCaptionColours1);
    SetButtonHelp(id, "%s", help);
}

void CommandButton(int16_t id, int16_t y, const char* caption, const char* help) {
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, id, 440, y, gButtonSheet, kSetupCommandFrame, "%s", caption);
    SetButtonCallback(&gMenu, id, SetCaptionColours4);
    // NAME passes null because its help quotes the current location name; Redraw sets that text
    // itself.
    if (help) SetButtonHelp(id, "%s", help);
}

void DrawForceButtons() {
    // A nonzero edge for player 1 puts him on the right. Only the words in the headings change
    // with it: player 1's buttons stay in the column at 233 and player 2's in the one at 332.
    const bool swapped = gScenario.mapEdge[0] != 0;
    // The two players' headings are together wider than the panel: each
    // stands in two lines over its column, the buttons a little lower.
    PlayerHeading(233, swapped ? "PLAYER 1 (RIGHT)" : "PLAYER 1 (LEFT)");
    PlayerHeading(332, swapped ? "PLAYER 2 (LEFT)" : "PLAYER 2 (RIGHT)");
    struct Force {
        int16_t id, x, y;
        const char* caption;
        const char* help;
    } forces[6] = {
        {kEditorBuyId, 233, kForceRowY, "BUY", "Buy Units for Player 1"},
        {kEditorBuyId + 1, 332, kForceRowY, "BUY", "Buy Units for Player 2"},
        {kEditorDeployId, 233, kForceRowY + 35, "DEPLOY", "Deploy Units for Player 1"},
        {kEditorDeployId + 1, 332, kForceRowY + 35, "DEPLOY", "Deploy Units for Player 2"},
        {kEditorAutoId, 233, kForceRowY + 70, "AUTO", "Auto-Deploy Units for Player 1"},
        {kEditorAutoId + 1, 332, kForceRowY + 70, "AUTO", "Auto-Deploy Units for Player 2"},
    };
    // Each id is a base plus the side, and ActOnEditorCommand subtracts the base to get the side
    // back: 1201 less 1200 is side 1, player 2. The two ids of a pair must stay next to each
    // other.
    for (const Force& f : forces)
        OptionButton(f.id, f.x, f.y, f.caption, f.help);
}

void DrawTerrainButton(int season) {
    struct Terrain {
        const char* caption;
        const char* help;
    } static constexpr kTerrain[3] = {
        // The last word of the desert help reads "Summer", the season a
        // second press gives.
        {"Desert", "Use Desert Terrain for map Builds-- Press once for Winter, Press twice for "
                   "Summer"},
        {"Summer", "Use Summer Terrain for map Builds-- Press once for Desert, Press twice for "
                   "Winter"},
        {"Winter", "Use Winter Terrain for map Builds- Press once for Summer, Press twice for "
                   "Desert"},
    };
    // A season outside 0 to 2 is shown as summer, which keeps the table index in range. The
    // button's id is 1600 plus the season shown, and the command picks the next season from it:
    // 1601, summer, leads to desert.
    const int k = season >= 0 && season <= 2 ? season : 1;
    SetupHeading(55, 330, "TERRAIN TYPE", 340);
    OptionButton(int16_t(kEditorDesertId + k), 52, 340, kTerrain[k].caption, kTerrain[k].help);
}

void DrawMapSides() {
    SetupHeading(64, 375, "MAP SIDES", 385);
    // Tourney and Swap share the place at row 420, so the sides can be exchanged only while they
    // are free, and the tournament save is offered only while they are locked. The lock button
    // keeps one id in both states because its command is a toggle.
    if (gSidesLocked) {
        OptionButton(kEditorLockId, 52, 385, "Locked",
                     "Scenario Map Sides are LOCKED - press to allow exchange");
        OptionButton(kEditorTourneyId, 52, 420, "Tourney",
                     "Save this scenario as a Tournament Game Scenario");
    } else {
        OptionButton(kEditorSwapId, 52, 420, "Swap", "Exchange player map sides for the scenario");
        OptionButton(kEditorLockId, 52, 385, "Free",
                     "Scenario Map Sides are UNLOCKED - press to LOCK map sides");
    }
}

void DrawLoadedScenario(const ScenarioEditorState& s) {
    // The slot stays -1 until a scenario has been loaded in this visit to the editor, and then
    // nothing is printed.
    if (s.loadedSlot < 0) return;
    SetCurrentFont(gFontValue);
    SetTextInk(kSetupValueInk);
    PrintAt(440, 330, "Scenario Loaded: %3.3d  Loc: %3.3d", s.loadedSlot,
            static_cast<int>(gScenario.location));
    // Read again at each redraw, because gScenarioComment is a shared buffer that other code, such
    // as the backup on EXIT, also fills.
    ReadScenarioComment(s.loadedSlot);
    PrintAt(440, 340, "%.30s", gScenarioComment);
}

void Redraw(ScenarioEditorState& s) {
    SeedBattleFromClock();
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    // The slider position is worked out from the two missions. A pair that matches none of the
    // positions gives a negative result, and the slider then keeps its last position.
    const int position = MissionPositionOf(gScenario.mission[0], gScenario.mission[1]);
    if (position >= 0) s.mission = position;
    StopPaletteCycling();
    gCompSide = ComputerSideOfPlaySet(s.play);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("battle.shp");
    gTextBackground = -1;
    // Asked for after a new nation or a set date. It comes before the buttons are built, so the
    // headings and controls below are drawn from the new conditions. The terrain looks are reset
    // first, so none is carried over from the earlier conditions.
    if (s.recompute) {
        gUrbanisation = -1;
        gArid = gSavannah = gSavannahStart = 0;
        SetBattleConditions();
        DecideMapSides();
    }
    // The help texts are registered again along with the buttons below, so the old ones go first.
    ClearButtonHelp();
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
    gCurrentPane = kScreenPane;
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    DrawShapeFrame(gPaneTable[kScreenPane], gButtonSheet, kSetupPageFrame, 0, 0);
    UpdateStatusLine(0, 0);
    AddNationButtons(&gMenu, gButtonSheet);

    AddPlayerFlagButton(0, 233);
    AddPlayerFlagButton(1, 360);
    // The flag of the side that the nation buttons act on is shown as chosen: side 0 gives the
    // first flag's id, side 1 the next. Its style and selected field are set before it is redrawn.
    const int16_t chosen = int16_t(kSetupPlayerFlagId + s.side);
    SetButtonStyle(&gMenu, chosen, kButtonSelected);
    if (MenuButton* b = FindButton(&gMenu, chosen)) b->selected = 1;
    RedrawButton(&gMenu, chosen, 0);

    DrawForceButtons();
    DrawTerrainButton(s.season);
    // Above the map panel's frame, which runs just over the buttons.
    SetupHeading(119, 270, "MAP", kMapPanelTop);
    MapButton(kEditorCustomMapId, 280, "CUSTOM", "Load a saved Map");
    MapButton(kEditorRandomMapId, 295, "RANDOM", "Let the Computer Generate a Random Map");
    MapButton(kEditorEditMapId, 310, "EDIT", "Go to the Map Editor and Build a Map");
    AddTimedObjectivesButton(kEditorTimedId, 422, 270);
    SetupHeading(152, 330, "MAP SIZE", 340);
    AddMapSizeButton(132, 340);
    SetupHeading(145, 375, "SCENARIO", 385);
    SetupHeading(465, 288, "BATTLE DATE", 300);
    OptionButton(kEditorLoadId, 132, 385, "Load", "Load a Scenario File");
    OptionButton(kEditorSaveId, 132, 420, "Save", "Save a Scenario File");
    DrawMapSides();
    CommandButton(kEditorNameId, 350, "NAME", nullptr);
    CommandButton(kSetupPreferencesId, 385, "PREFERENCES", "Go to the Preference Menu");
    CommandButton(kSetupExitId, 420, "EXIT", "Cancel this battle");

    DrawBattleDateBox();
    SetCurrentFont(gFontButton);
    // The button's face is lettered DATE.
    AddShapeButtonFrames(&gMenu, kEditorDateId, 552, 307, gShapeMenuBut[0], kDateButtonFrame, 0);
    DrawLoadedScenario(s);
    DrawVisibilityControl();
    // Set at each redraw, so the help shows a new name right after NAME has changed it.
    SetButtonHelp(kEditorNameId, "Name battle location (= %.30s)\n", gScenario.locationName);
    // The positions end with the slider's picture, above the VISIBILITY
    // heading below it.
    DrawMissionSlider(s.mission, kMissionAreas, 280, kMissionSliderBottom);
    SetTextInk(kSetupPlainInk);
    RefreshDisplayFor(kScreenPane);
    // Put up after the refresh, over the finished screen. ActOnEditorCommand empties the note at
    // the start of each command, so it lasts until the next one.
    if (s.note[0]) ShowStatusNote(0, "%s", s.note);
    s.redraw = false;
    s.recompute = false;
    SetMouseCursor(kCursorArrow);
}

void Enter(ScenarioEditorState& s) {
    RollRoadAvoidance();
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    // The editor opens with the map size kept in the preferences.
    gMaxX = gPref[kPrefMapWidth];
    gMaxY = gPref[kPrefMapHeight];
    ClearActiveMenus();
    gSidesLocked = 0;
    gPlanEntryTurn = 1;
    gPlanBombardTurn = 0;
    gShowMapTexts = 1;
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    SetSetupEntryOptions();
    StartScenarioEdit();
    ClearMouseClicks();
    // Copied after the calls above have set up the scenario, because the terrain button is drawn
    // from this copy and not from gScenario.
    s.season = gScenario.season;
    std::memset(s.locationName, 0, sizeof s.locationName);
    DrawBackground(0);
    ClampDateToServiceDates(false);
}

// Closes the menu and resets the flags that loading a scenario sets, the side lock and the
// prepared mark, so they do not outlast the editor. The scenario itself is left in the battle
// state.
void Leave() {
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    gCurrentPane = kScreenPane;
    WriteSetupPlayerControl();
    gSidesLocked = 0;
    SetPreparedScenario(false);
    DrawBackground(0);
    gMaxY = kLeavingMapHeight;
}

} // namespace

void ScenarioEditorScreen() {
    ScenarioEditorState s;
    Enter(s);
    // Drawn before the first pass, so the input that follows finds the
    // screen's buttons.
    Redraw(s);
    // Used both as the loop's own step and after a command. Redraw clears the flag, so one request
    // is not drawn twice.
    const auto redrawIfFlagged = [&s] {
        if (s.redraw) Redraw(s);
    };
    RunScreenLoop(redrawIfFlagged, [&](int16_t id) {
        UpdateStatusLine(0, 0);
        ActOnEditorCommand(s, id);
        // Redrawn at once, so a click that follows finds the new buttons.
        if (!s.done) redrawIfFlagged();
        PresentBackBuffer();
        // Returning false ends the loop. EXIT sets done after which no redraw is made, and its
        // backup has been written inside the command, before Leave resets anything.
        return !s.done;
    });
    Leave();
}
