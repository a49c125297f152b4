#include "campaign/rules/longcourse.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/corerebuild.h"
#include "campaign/rules/campaignanswers.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "campaign/rules/campaignstart.h"
#include "campaign/rules/longpickers.h"
#include "campaign/rules/pickdraws.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"

namespace {

// Whether a landing or a river crossing is under way: the battle just
// fought was one, or a pick asked for one.
bool LandingOrCrossing() {
    return gBeach == 1 || gWideRiver == 1 || gBeachRequest == 1 || gWideRiverRequest == 1;
}

// A pick's air control overrides, taken by the battle that follows it: a
// side without one gets no air control when the other side has one.
void ApplyAirOverrides() {
    if (gAirControlOverride[0] >= 0 || gAirControlOverride[1] >= 0) {
        for (int side = 0; side < 2; ++side)
            gAirControl[side] =
                uint8_t(gAirControlOverride[side] >= 0 ? gAirControlOverride[side] : 0);
    }
    gAirControlOverride[0] = gAirControlOverride[1] = -1;
}

// A new battle: after the first battle and unless a special battle is
// pending, the pick, the missions and the rebuild menu.
// A landing or a crossing drops a pending special battle. Every battle but
// the first (set up with the campaign) gets its conditions afresh, so that a
// special battle without a fixed region is fought at a new place; then the
// air support and the pick's overrides.
void DecideLongCampaignBattle(CampaignAnswers& answers) {
    if (LandingOrCrossing()) gSpecialBattle = 0;
    const bool first = gScenario.battlesFought == 0;
    if (gSpecialBattle == 0 && !first) {
        PickLongCampaignBattle(answers);
        RollCampaignMissions();
        RebuildCoreUnits();
        if (gBeachRequest == 1) gSpecialBattle = 0;
        if (gWideRiverRequest == 1) {
            gSpecialBattle = 0;
            gWideRiver = 1;
        }
        answers.rebuild();
    }
    if (!first) SetBattleConditions();
    SetAirSupport();
    ApplyAirOverrides();
}

// The side panel's unit pane cleared once the battle is scored.
void BlankUnitPane(CampaignAnswers& answers) {
    answers.blankUnitPane();
}

constexpr CampaignKind kLongKind{.overYear = kLongCampaignOverYear,
                                 .decideBattle = DecideLongCampaignBattle,
                                 .advanceDate = AdvanceLongCampaignDate,
                                 .afterScoring = BlankUnitPane,
                                 .rollsRoadAvoidance = false,
                                 .onlyExitLeaves = true};

// The first battle: the pick after CHOOSE FRONT, the missions and its
// conditions. The pick's place name and settlement level are kept for it.
void DecideFirstBattle(CampaignAnswers& answers) {
    // The shared start cleared the special battle, the beach request and
    // the air overrides; the river request is the long campaign's own.
    gWideRiverRequest = 0;
    PickLongCampaignBattle(answers);
    RollCampaignMissions();
    gSpecialBattle = 0;
    SetBattleConditions();
}

// The set-up of a new long campaign up to its first battle (phase 0).
// False when the player left the set-up screen or the first purchase.
bool SetUpLongCampaign(CampaignAnswers& answers) {
    ClearCampaignState(kLongCampaign);
    ClearTimedObjectives();
    const AirControlKept air;
    if (!answers.setUpLong()) return false;
    TakeOverCampaignChoices();
    DecideFirstBattle(answers);
    SetFirstPurchasePoints(uint16_t(Random(250) + 10 * gScenario.campaignStartYear + 550));
    return BuyCoreForce(answers);
}

} // namespace

void PickLongCampaignBattle(CampaignAnswers& answers) {
    const int front = answers.chooseFront();
    PickBattleForFront(front, gScenario.longCampaignZone);
}

void RunLongCampaign(CampaignAnswers& answers) {
    answers.enterCampaign();
    ResetBattleLeftovers();
    ResetCampaignCarryOver();
    gEditorMode = 0;
    const bool ran = gScenario.campaignRunning != 0 || SetUpLongCampaign(answers);
    if (ran) {
        SeedViewFromBattle();
        LogBattleCourse("enters phase", gScenario.phase);
        // A finished campaign, loaded, plays no further battle.
        bool played = true;
        while (played && gScenario.year < kLongCampaignOverYear)
            played = RunCampaignBattle(answers, kLongKind);
        if (played) {
            answers.summary(1);
            answers.finalReport();
            gBeachRequest = 0;
        }
    }
    // A pick's overrides, bias and requests belong to this campaign's
    // battles only (a player who leaves the first purchase leaves them
    // unused).
    ResetCampaignCarryOver();
    gBeachRequest = 0;
    gWideRiverRequest = 0;
}

void StartLongCampaign(CampaignAnswers& answers) {
    gCamp = 1;
    gCampNum = kLongCampaign;
    ClearUserCampaign();
    gUsrCampNum = 0;
    gMissionBias = 0;
    HumanAgainstComputer();
    gScenario.campaignRunning = 0;
    gScenario.phase = 0;
    RunLongCampaign(answers);
    gCamp = 0;
}
