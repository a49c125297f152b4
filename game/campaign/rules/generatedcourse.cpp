#include "campaign/rules/generatedcourse.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/corerebuild.h"
#include "campaign/rules/campaignanswers.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/campaignstart.h"
#include "campaign/rules/pickdraws.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "platform/random.h"
#include "purchase/rules/purchasestate.h"
#include "shell/core/servicedates.h"

namespace {

// Player 2's nation for the next battle: one of the three possible
// opponents chosen at set-up. The purchase scripts buy for the side's own
// nation.
void ChooseOpponent() {
    gScenario.nation[1] = uint8_t(gScenario.campaignChoice[RollDie(3)]);
    gOwnNation[1] = gHomeNation[1] = gScenario.nation[1];
    SetSideAlignment();
}

// After the first battle and unless a special battle is pending (which
// keeps the opponent, missions, place and date of the battle that raised
// it), the opponent, the missions, the circumstances and the rebuild menu.
void DecideBattle(CampaignAnswers& answers) {
    gUrbanisation = -1;
    if (gSpecialBattle == 0 && gScenario.battlesFought > 0) {
        ChooseOpponent();
        RollCampaignMissions();
        SetBattleConditions();
        RebuildCoreUnits();
        answers.rebuild();
    }
    SetAirSupport();
}

// The first battle's opponent, missions and circumstances.
void DecideFirstBattle() {
    ChooseOpponent();
    RollCampaignMissions();
    gSpecialBattle = 0;
    SetBattleConditions();
}

// The set-up of a new campaign up to its first battle (phase 0). False
// when the player left the set-up screen or the first purchase: no campaign
// has started.
bool SetUpCampaign(CampaignAnswers& answers) {
    ClearCampaignState(kGeneratedCampaign);
    const AirControlKept air;
    if (!answers.setUp()) return false;
    TakeOverCampaignChoices();
    DecideFirstBattle();
    SetFirstPurchasePoints(FirstPurchasePoints(gScenario.campaignStartYear));
    return BuyCoreForce(answers);
}

// The date moved on by its step, and the end at the battle limit.
void AdvanceDateToLimit() {
    AdvanceCampaignDate();
    EndCampaignAtBattleLimit();
}

constexpr CampaignKind kGeneratedKind{kCampaignOverYear, DecideBattle, AdvanceDateToLimit, nullptr,
                                      true};

} // namespace

void RunGeneratedCampaign(CampaignAnswers& answers) {
    answers.enterCampaign();
    ResetBattleLeftovers();
    gEditorMode = 0;
    if (gScenario.campaignRunning == 0 && !SetUpCampaign(answers)) return;
    SeedViewFromBattle();
    LogBattleCourse("enters phase", gScenario.phase);
    // A finished campaign, loaded, plays no further battle.
    while (gScenario.year < kCampaignOverYear)
        if (!RunCampaignBattle(answers, kGeneratedKind)) return;
    answers.summary(1);
}

void StartGeneratedCampaign(CampaignAnswers& answers) {
    BeginNewCampaign(kGeneratedCampaign);
    RunGeneratedCampaign(answers);
}
