#include "campaign/screens/usercampaign.h"

#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/reinforcements.h"
#include "battle/rules/turnhousekeeping.h"
#include "campaign/rules/campaignmerge.h"
#include "campaign/rules/scoreddraws.h"
#include "campaign/rules/usercampaignedit.h"
#include "campaign/rules/usercampaignplay.h"
#include "campaign/screens/campaignafterbattle.h"
#include "campaign/screens/campaignbattleloop.h"
#include "campaign/screens/campaignstart.h"
#include "campaign/screens/campaignsteps.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "orders/rules/autodeploy.h"
#include "orders/rules/coreforce.h"
#include "platform/entry.h"
#include "platform/mapview/minimap.h"
#include "platform/toolkit/buttonmenu.h"
#include "purchase/rules/purchasestate.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>
#include <string>

namespace {

// The river and the beach of the battle in play, set again before its
// deployment and every turn.
void SetCircumstancesOfNode() {
    SetUserCampaignCircumstances(gScenario.userCampaignNode);
}
constexpr PreparedBattle kNodeBattle{SetCircumstancesOfNode};

// The campaign of the slot read whole; false, with the error shown, when
// the slot holds no campaign or its file is refused (the image then stays
// empty).
bool ReadCampaign(int slot) {
    ClearUserCampaign();
    if (ReadUserCampaign(slot) && gUserCampaign.name[0] != 0) return true;
    ClearUserCampaign();
    std::string path;
    MakeUserCampaignPath(path, slot);
    char text[96];
    std::snprintf(text, sizeof text, "Error loading %s [enter]!", path.c_str());
    ShowMessagePane(190, 41, 450, 55, text, true);
    return false;
}

// A new campaign up to its first battle (phase 0): the introduction, no
// force of an earlier game, the header of node 0 and, for an OPEN core,
// player 1's core force bought. False when the player chose Exit or left
// the purchase.
bool StartCampaign(int slot) {
    if (!gCampaignSteps.briefing(slot, 0, kBriefingBeforeBattle, "Start", 1)) return false;
    ClearCampaignState(kUserCampaign);
    gCampaignSteps.takeSides();
    gMineBuy2[0] = gMineBuy2[1] = 0;
    LoadPreferences();
    gAllowed = UserCampaignCorePoints();
    StartUserCampaignHeader(slot);
    // An OPEN core is bought from the whole list: unlike the first purchase
    // of a generated campaign, a user campaign's withholds no unit kind.
    if (gUserCampaign.coreType != kFixedCore) {
        const AirControlKept air;
        if (!gCampaignSteps.corePurchase()) return false;
    }
    gScenario.resultLevel[0] = 0;
    gScenario.campaignRunning = 1;
    gScenario.phase = kCampaignNewBattle;
    gScenario.location = 0;
    gScenario.preparedScenario = 1;
    return true;
}

// Phase 0: node n's battle from its battle file, player 1's force merged
// into it (with `firstOfFixed` the file's own force), his support bought,
// both forces placed; then phase 1. False when the file cannot be read or
// the player left the briefing or the purchase.
bool PrepareNodeBattle(int slot, bool firstOfFixed) {
    const int n = gScenario.userCampaignNode;
    SetUserCampaignBattleHeader(slot, n);
    SetMouseCursor(kCursorHourglass);
    const SaveChunkList map = CampaignMapChunkList();
    const bool read = ReadGameFile(kSaveKindCampaignBattleMap, slot, n, &map) != 0;
    SetMouseCursor(kCursorArrow);
    if (!read) return false;
    if (n > 0) {
        if (!gCampaignSteps.briefing(slot, n, kBriefingBeforeBattle, "Start", 1)) return false;
        RebuildCoreUnits();
        TurnHousekeeping();
        ResetUnitsAfterBattle();
        gCampaignSteps.rebuild();
    }
    SetMouseCursor(kCursorHourglass);
    ClearSourceFormations();
    MergeCampaignCoreForce(slot, n, firstOfFixed ? 1 : 0);
    gCampNum = kUserCampaign;
    SetUserCampaignAirSupport(n);
    RestoreCampaignUnitPositions(1);
    SetMouseCursor(kCursorArrow);
    if (!gCampaignSteps.supportPurchase()) return false;
    RestoreCampaignUnitPositions(0);
    // The battle file once more with player 1's force as bought.
    gCoreMergeAgain = 1;
    const int merged = MergeCampaignCoreForce(slot, n, 0);
    gCoreMergeAgain = 0;
    gCampNum = kUserCampaign;
    // The battle file brought its own players' control block.
    gCampaignSteps.takeSides();
    if (merged) {
        CarryEnemyWayPoints();
        AutoDeploySide(0);
    } else {
        AutoDeployBothSides(-1);
        AiDeploySide(1);
    }
    RemoveDepartedUnits(0);
    FinishUserCampaignBattleHeader(n);
    SetBattlePhase(kCampaignPlayerDeploys);
    HideReinforcementsAtStart();
    return true;
}

// The scoring and report of the battle, the result's briefing and the node
// its link names, then the save offered (phase 5). False when player 1's
// force headquarters is lost: the battle counted, the campaign is over.
bool ScoreNodeBattle(int slot) {
    gCampaignSteps.scoreBattle();
    if (gCampaignSteps.headquartersLost(0)) {
        gCampaignSteps.showHeadquartersLost();
        CountBattleOfLostHeadquarters();
        // No link leads on: a game loaded from here is a finished campaign.
        gScenario.userCampaignNode = int16_t(kUserCampaignEnd);
        return false;
    }
    CloseButtonMenu(&gMenu);
    const int n = gScenario.userCampaignNode;
    const int level = gScenario.resultLevel[0];
    gCampaignSteps.briefing(slot, n, ResultBriefingKind(level), "Go On", 0);
    gScenario.userCampaignNode = int16_t(NextUserCampaignNode(n, level));
    KeepDrawsOfScoredBattle();
    SetBattlePhase(kCampaignBattleScored);
    gCampaignSteps.saveAfterBattle();
    return true;
}

// Between two battles (phase 0 again, at node m): the date of node m, the
// units off the map, the core force after the battle and refitted.
void CloseNodeBattle(int m) {
    gScenario.phase = kCampaignNewBattle;
    gScenario.month = uint8_t(gUserCampaign.month[m]);
    gScenario.year = uint8_t(gUserCampaign.year[m]);
    RefitCoreForceAfterBattle();
}

// One battle from its stored phase to the node after it; false when the
// player left (back to the main menu), true with `over` set when the
// campaign has ended.
bool RunNodeBattle(int slot, bool firstOfFixed, bool& over) {
    MarkMiniMapDirty();
    // Points preset in the preferences go to the first purchase only.
    gPref[kPrefPoint0] = gPref[kPrefPoint0 + 1] = 0;
    if (gScenario.phase != kCampaignBattleScored) {
        // A node outside the tables (a damaged save) names no battle.
        if (IsUserCampaignOver(gScenario.userCampaignNode)) {
            over = true;
            return true;
        }
        if (gScenario.phase == kCampaignNewBattle) {
            LogBattleCourse("phase", kCampaignNewBattle);
            ResetBattleLeftovers();
            if (!PrepareNodeBattle(slot, firstOfFixed)) return false;
        }
        if (!FightCampaignBattle(&kNodeBattle)) return false;
        if (CampaignBattleLeft() || gQuitBattle == 1) return false;
        if (!ScoreNodeBattle(slot)) {
            over = true;
            return true;
        }
    }
    // Going on or loaded after the scoring, from the dice of the scoring
    // (what the save screen drew does not count).
    ResumeDrawsOfScoredBattle();
    const int m = gScenario.userCampaignNode;
    if (gBeach == 1 && gScenario.mission[0] == 0)
        gScenario.mapBattlesFought = gScenario.battlesFought;
    if (IsUserCampaignOver(m)) {
        UpdateCoreForceAfterBattle();
        ++gScenario.battlesFought;
        over = true;
        return true;
    }
    CloseNodeBattle(m);
    gCampaignSteps.summary(0);
    return true;
}

} // namespace

void StartUserCampaign(int slot) {
    BeginNewCampaign(kUserCampaign);
    RunUserCampaign(slot);
}

void RunUserCampaign(int slot) {
    slot = ClampUserCampaignSlot(slot);
    ClearActiveMenus();
    ResetBattleLeftovers();
    gEditorMode = 0;
    if (!ReadCampaign(slot)) return;
    gCampNum = kUserCampaign;
    const bool started = gScenario.campaignRunning == 0;
    if (started && !StartCampaign(slot)) return;
    SeedViewFromBattle();
    LogBattleCourse("enters phase", gScenario.phase);
    // A FIXED core's first battle takes player 1's force from its file.
    bool firstOfFixed = started && gUserCampaign.coreType == kFixedCore;
    bool over = false;
    while (!over) {
        if (!RunNodeBattle(slot, firstOfFixed, over)) return;
        firstOfFixed = false;
    }
    gCampaignSteps.summary(1);
}
