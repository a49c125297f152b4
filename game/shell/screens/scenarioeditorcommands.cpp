#include "shell/screens/scenarioeditorcommands.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battlesetuprecords.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/preparebattle.h"
#include "battle/rules/scenarioedits.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/strengthicons.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/rules/objectiveedits.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/screens/scenariolist.h"
#include "data/servicedates.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/mapedits.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/screens/mapeditscreen.h"
#include "orders/rules/autodeploy.h"
#include "orders/screens/deploymentscreen.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapdraw.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/screens/purchasescreen.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/scenarioeditor.h"
#include "shell/screens/setdatescreen.h"
#include "shell/screens/setupcontrols.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint16_t kEditorPoints = 65000;

// The generator's terrain looks that a winter map does without.
void ClearTerrainLooks() {
    gArid = 0;
    gSavannah = 0;
    gSavannahStart = 0;
}

void BuyForce(int side) {
    gSpent = 0;
    gMineBuy = 0;
    gAllowed = kEditorPoints;
    const ScreenRect& r = gScreenRegions[4];
    SetStatusPane(int16_t(r.x0), int16_t(r.y0), int16_t(r.x1), int16_t(r.y1));
    // A side without units starts with its headquarters.
    if (FirstUnitOfSide(side) < 0) BuyHeadquartersFormation(side);
    gHomeNation[side] = gScenario.nation[side];
    gAlliedBuy = 0;
    gEditorPurchase = 1;
    if (PurchaseScreen(side)) {
        AutoDeployBothSides(side);
        SetUnitSeenBytes(0);
        gMoney = 100;
    }
    gMineBuy2[side] = int16_t(gMineBuy2[side] + gMineBuy);
    DrawBackground(0);
    gEditorPurchase = 0;
}

// DEPLOY and AUTO: a side without troops is told so and nothing changes.
// AUTO says, back on the editor, what the computer did.
void DeployForce(ScenarioEditorState& s, int side, bool computerFirst) {
    const int units = CountUnits(side);
    if (units < 1) {
        // Worded short: the note stands in the top line, which would cut the
        // longer sentence off before its end.
        std::snprintf(s.note, sizeof s.note, "Buy this player some troops before deploying him!");
        return;
    }
    SetSideAlignment();
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        SetUnitSideAndIcons(gUnit[unit].side, unit);
        UpdateUnitDamageIcon(int16_t(unit));
    }
    if (computerFirst) {
        AiDeploySide(side);
        std::snprintf(s.note, sizeof s.note, "Computer deployed Player %d's %d unit%s", side + 1,
                      units, units == 1 ? "" : "s");
    }
    DeploymentScreen(side);
    DrawBackground(0);
}

// A question in a message pane over the editor; true on y or Y.
bool AskInMessagePane(const char* question) {
    return std::tolower(ShowMessagePane(40, 41, 600, 57, question, true) & 0xFF) == 'y';
}

// Before a scenario is saved: a side a person plays (`humans`, bit 0 player
// 1, bit 1 player 2) that has no units would start the battle with nothing,
// so the player is asked first. True when the save goes ahead.
bool HumanSidesReadyToSave(int humans) {
    bool empty[2] = {};
    for (int side = 0; side < 2; ++side)
        empty[side] = (humans >> side & 1) && CountUnits(side) < 1;
    if (!empty[0] && !empty[1]) return true;
    char question[96];
    std::snprintf(question, sizeof question, "%s no units! Save anyway (Y/N) ?",
                  empty[0] && empty[1] ? "Players 1 and 2 have"
                  : empty[0]           ? "Player 1 has"
                                       : "Player 2 has");
    return AskInMessagePane(question);
}

void GenerateRandomMap(ScenarioEditorState& s) {
    gUrbanisation = -1;
    ClearTerrainLooks();
    SetBattleConditions();
    DecideMapSides();
    gWideRiver = 0;
    gBeach = 0;
    if (gScenario.season == kSeasonWinter) ClearTerrainLooks();
    gAridStart = gArid;
    gSavannahStart = gSavannah;
    GenerateMapForRegion(0);
    // The generator's objectives are dropped: the editor places its own.
    DropAllObjectives();
    std::snprintf(s.note, sizeof s.note, "Random map of %d x %d hexes made - objectives cleared",
                  int(gMaxX), int(gMaxY));
}

void LoadScenario(ScenarioEditorState& s) {
    int slot = -1;
    if (ScenarioListScreen(&slot)) {
        PrepareBattleUnits();
        SetUnitSeenBytes(0);
        gShowMapTexts = 1;
        gSidesLocked = 1;
        SetMapBorder();
        gTimedObjectiveValue = gScenario.timedObjective;
        SetPreparedScenario(true);
        s.loadedSlot = slot;
    }
    DrawBackground(0);
}

// NAME: Esc keeps the name there was; Enter on an empty line empties it.
void EditLocationName(ScenarioEditorState& s) {
    GfxFill(gPaneTable[kTopLinePane], 12);
    gTextBackground = -1;
    gCurrentPane = kTopLinePane;
    RefreshDisplay();
    char line[kPromptBufferSize] = {};
    // In the value font, which the top line holds, as its help texts are.
    const GfxFont savedFont = gCurrentFont;
    SetCurrentFont(gFontValue);
    const int16_t top = int16_t(
        std::max(0, (GfxPaneHeight(gPaneTable[kTopLinePane]) - GfxFontLineHeight(gFontValue)) / 2));
    const bool entered =
        PromptText(kTopLinePane, line, "Location Name >", 1, kLocationNameLength + 1, 8, top) == 1;
    SetCurrentFont(savedFont);
    gCurrentPane = kScreenPane;
    if (!entered) return;
    std::memset(s.locationName, 0, sizeof s.locationName);
    std::memcpy(s.locationName, line, kLocationNameLength);
    SetScenarioLocationName(s.locationName);
}

} // namespace

void AutoSaveScenario() {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    // A box as wide and tall as the line needs, centred over the top line.
    static const char kBackingUp[] = "Backing up Scenario to Auto-Save Slot no. 999";
    const int16_t width = int16_t(std::max(300, TextWidth(kBackingUp) + 8));
    const int16_t height = int16_t(GfxFontLineHeight(gCurrentFont) + 4);
    const int16_t left = int16_t(ox + 320 - width / 2);
    const int pane =
        OpenTempPane(left, int16_t(oy + 3), int16_t(left + width), int16_t(oy + 3 + height));
    if (pane >= 0) {
        const int32_t saved = gCurrentPane;
        gCurrentPane = pane;
        GfxPane* p = gPaneTable[pane];
        GfxFill(p, 12);
        GfxLine(p, 0, 0, 0, height - 1, 14);
        GfxLine(p, 0, 0, width - 1, 0, 14);
        GfxLine(p, width - 1, 0, width - 1, height - 1, 14);
        GfxLine(p, 0, height - 1, width - 1, height - 1, 14);
        SetTextInk(11);
        PrintCentred(1, 1, int16_t(width - 1), int16_t(height - 1), "%s", kBackingUp);
        RefreshDisplay();
        WaitMessageDelay();
        gLastKey = 0;
        SetTextInk(10);
        CloseTempPane(pane);
        gCurrentPane = saved;
    }
    PrepareScenarioSave();
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::snprintf(gScenarioComment, sizeof gScenarioComment, "%s", kAutoSavedScenarioTitle);
    if (WriteGameFile(kSaveKindScenario, kAutoSavedScenarioSlot, 0, nullptr))
        WriteScenarioComment(kAutoSavedScenarioSlot);
    DrawBackground(0);
}

void ActOnEditorCommand(ScenarioEditorState& s, int16_t id) {
    s.note[0] = '\0';
    bool nationChanged = false;
    if (ActOnSharedSetupButton(id, s.side, s.mission, nationChanged)) {
        // A new nation sets the battle conditions again.
        if (nationChanged) s.recompute = true;
        s.redraw = true;
        return;
    }
    bool redraw = true;
    switch (id) {
    case kEditorBuyId:
    case kEditorBuyId + 1:
        BuyForce(id - kEditorBuyId);
        break;
    case kEditorDeployId:
    case kEditorDeployId + 1:
        DeployForce(s, id - kEditorDeployId, false);
        break;
    case kEditorAutoId:
    case kEditorAutoId + 1:
        DeployForce(s, id - kEditorAutoId, true);
        break;
    case kEditorDesertId:
    case kEditorDesertId + 1:
    case kEditorDesertId + 2: {
        // Desert goes to winter, summer to desert, winter to summer.
        static constexpr uint8_t kNextSeason[3] = {kSeasonWinter, kSeasonDesert, kSeasonSummer};
        SetMapSeason(kNextSeason[id - kEditorDesertId]);
        s.season = gScenario.season;
        SetSideAlignment();
        break;
    }
    case kEditorRandomMapId:
        GenerateRandomMap(s);
        break;
    case kEditorCustomMapId:
        gShowMapTexts = 1;
        gUrbanisation = -1;
        LoadMapScreen();
        DrawBackground(0);
        break;
    case kEditorEditMapId:
        if (gScenario.season == kSeasonWinter) ClearTerrainLooks();
        ScenarioMapEditScreen();
        break;
    case kEditorTimedId:
        StepTimedObjectives();
        break;
    case kSetupMapSizeId:
    case kSetupPreferencesId:
        PreferencesScreen(1, 1);
        DrawBackground(0);
        break;
    case kEditorLoadId:
        LoadScenario(s);
        break;
    case kEditorSaveId:
        // The sides the computer does not play need units.
        if (!HumanSidesReadyToSave(~s.play & 3)) break;
        PrepareScenarioSave();
        SaveScenarioScreen();
        DrawBackground(0);
        break;
    case kEditorTourneyId:
        // Both players of a tournament are people.
        if (!HumanSidesReadyToSave(3)) break;
        PrepareScenarioSave();
        TournamentSaveScreen();
        SetUnitSeenBytes(0);
        DrawBackground(0);
        break;
    case kEditorLockId:
        gSidesLocked = gSidesLocked ? 0 : 1;
        break;
    case kEditorSwapId:
        SwapMapEdges();
        break;
    case kSetupMoreVisibilityId:
    case kSetupLessVisibilityId:
        redraw = StepVisibility(id, 90);
        break;
    case kEditorNameId:
        EditLocationName(s);
        break;
    case kEditorDateId:
        SetDateScreen();
        s.recompute = true;
        break;
    case kSetupExitId:
        s.done = true;
        AutoSaveScenario();
        break;
    default:
        redraw = false;
        break;
    }
    if (redraw) s.redraw = true;
}
