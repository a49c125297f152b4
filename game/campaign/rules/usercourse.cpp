#include "campaign/rules/usercourse.h"

#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/reinforcements.h"
#include "battle/rules/turnhousekeeping.h"
#include "campaign/rules/campaignafterbattle.h"
#include "campaign/rules/campaignanswers.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaignmerge.h"
#include "campaign/rules/campaignstart.h"
#include "campaign/rules/scoreddraws.h"
#include "campaign/rules/usercampaignedit.h"
#include "campaign/rules/usercampaignplay.h"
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
#include "purchase/rules/purchasestate.h"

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
bool ReadCampaign(CampaignAnswers& answers, int slot) {
    ClearUserCampaign();
    if (ReadUserCampaign(slot) && gUserCampaign.name[0] != 0) return true;
    ClearUserCampaign();
    std::string path;
    MakeUserCampaignPath(path, slot);
    answers.campaignUnreadable(path.c_str());
    return false;
}

// A new campaign up to its first battle (phase 0): the introduction, no
// force of an earlier game, the header of node 0 and, for an OPEN core,
// player 1's core force bought. False when the player chose Exit or left
// the purchase.
bool StartCampaign(CampaignAnswers& answers, int slot) {
    if (!answers.briefing(slot, 0, kBriefingBeforeBattle, "Start", 1)) return false;
    ClearCampaignState(kUserCampaign);
    answers.takeSides();
    gMineBuy2[0] = gMineBuy2[1] = 0;
    LoadPreferences();
    gAllowed = UserCampaignCorePoints();
    StartUserCampaignHeader(slot);
    // An OPEN core is bought from the whole list: unlike the first purchase
    // of a generated campaign, a user campaign's withholds no unit kind.
    if (gUserCampaign.coreType != kFixedCore) {
        const AirControlKept air;
        if (!answers.corePurchase(true)) return false;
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
bool PrepareNodeBattle(CampaignAnswers& answers, int slot, bool firstOfFixed) {
    const int n = gScenario.userCampaignNode;
    SetUserCampaignBattleHeader(slot, n);
    SetMouseCursor(kCursorHourglass);
    const SaveChunkList map = CampaignMapChunkList();
    const bool read = ReadGameFile(kSaveKindCampaignBattleMap, slot, n, &map) != 0;
    SetMouseCursor(kCursorArrow);
    if (!read) return false;
    if (n > 0) {
        if (!answers.briefing(slot, n, kBriefingBeforeBattle, "Start", 1)) return false;
        RebuildCoreUnits();
        TurnHousekeeping();
        ResetUnitsAfterBattle();
        answers.rebuild();
    }
    SetMouseCursor(kCursorHourglass);
    ClearSourceFormations();
    MergeCampaignCoreForce(slot, n, firstOfFixed ? 1 : 0);
    gCampNum = kUserCampaign;
    SetUserCampaignAirSupport(n);
    RestoreCampaignUnitPositions(1);
    SetMouseCursor(kCursorArrow);
    if (!answers.supportPurchase()) return false;
    RestoreCampaignUnitPositions(0);
    // The battle file once more with player 1's force as bought.
    gCoreMergeAgain = 1;
    const int merged = MergeCampaignCoreForce(slot, n, 0);
    gCoreMergeAgain = 0;
    gCampNum = kUserCampaign;
    // The battle file brought its own players' control block.
    answers.takeSides();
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
bool ScoreNodeBattle(CampaignAnswers& answers, int slot) {
    answers.scoreBattle();
    if (answers.headquartersLost(0)) {
        answers.showHeadquartersLost();
        CountBattleOfLostHeadquarters();
        // No link leads on: a game loaded from here is a finished campaign.
        gScenario.userCampaignNode = int16_t(kUserCampaignEnd);
        return false;
    }
    answers.closeBattleMenu();
    const int n = gScenario.userCampaignNode;
    const int level = gScenario.resultLevel[0];
    answers.briefing(slot, n, ResultBriefingKind(level), "Go On", 0);
    gScenario.userCampaignNode = int16_t(NextUserCampaignNode(n, level));
    KeepDrawsOfScoredBattle();
    SetBattlePhase(kCampaignBattleScored);
    answers.saveAfterBattle();
    return true;
}

// Between two battles (phase 0 again, at node m): the date of node m, the
// units off the map, the core force after the battle and refitted.
void CloseNodeBattle(CampaignAnswers& answers, int m) {
    gScenario.phase = kCampaignNewBattle;
    gScenario.month = uint8_t(gUserCampaign.month[m]);
    gScenario.year = uint8_t(gUserCampaign.year[m]);
    RefitCoreForceAfterBattle(answers);
}

// One battle from its stored phase to the node after it; false when the
// player left (back to the main menu), true with `over` set when the
// campaign has ended.
bool RunNodeBattle(CampaignAnswers& answers, int slot, bool firstOfFixed, bool& over) {
    answers.startBattle();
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
            if (!PrepareNodeBattle(answers, slot, firstOfFixed)) return false;
        }
        if (!FightCampaignBattle(answers, &kNodeBattle)) return false;
        if (CampaignBattleLeft() || gQuitBattle == 1) return false;
        if (!ScoreNodeBattle(answers, slot)) {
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
    CloseNodeBattle(answers, m);
    answers.summary(0);
    return true;
}

} // namespace

void StartUserCampaign(CampaignAnswers& answers, int slot) {
    BeginNewCampaign(kUserCampaign);
    RunUserCampaign(answers, slot);
}

void RunUserCampaign(CampaignAnswers& answers, int slot) {
    slot = ClampUserCampaignSlot(slot);
    answers.enterCampaign();
    ResetBattleLeftovers();
    gEditorMode = 0;
    if (!ReadCampaign(answers, slot)) return;
    gCampNum = kUserCampaign;
    const bool started = gScenario.campaignRunning == 0;
    if (started && !StartCampaign(answers, slot)) return;
    SeedViewFromBattle();
    LogBattleCourse("enters phase", gScenario.phase);
    // A FIXED core's first battle takes player 1's force from its file.
    bool firstOfFixed = started && gUserCampaign.coreType == kFixedCore;
    bool over = false;
    while (!over) {
        if (!RunNodeBattle(answers, slot, firstOfFixed, over)) return;
        firstOfFixed = false;
    }
    answers.summary(1);
}
