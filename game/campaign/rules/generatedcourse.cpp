/*
 * Draws the opponent of a generated campaign, sets up its first battle and moves its date on
 * between battles, all through shared scenario state.
 */
#include "campaign/rules/generatedcourse.h"

#include "battle/rules/battleconditions.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaigndate.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "platform/random.h"
#include "purchase/rules/purchasestate.h"

// The purchase scripts buy for the side's own nation.
void ChooseCampaignOpponent() {
    // Entry 0 is player 1's own nation, so the die has to land on 1..3.
    gScenario.nation[1] = uint8_t(gScenario.campaignChoice[RollDie(3)]);
    gOwnNation[1] = gHomeNation[1] = gScenario.nation[1];
    SetSideAlignment();
}

void DecideFirstGeneratedBattle() {
    ChooseCampaignOpponent();
    RollCampaignMissions();
    gSpecialBattle = 0;
    SetBattleConditions();
}

void AdvanceGeneratedCampaignDate() {
    AdvanceCampaignDate();
    EndCampaignAtBattleLimit();
}
