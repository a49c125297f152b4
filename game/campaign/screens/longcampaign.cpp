/*
 * Picks the next battle, asking for the front first because that choice also sets the zone read
 * afterwards.
 */
#include "campaign/screens/longcampaign.h"

#include "campaign/rules/longpickers.h"
#include "campaign/screens/campaignsteps.h"
#include "data/scenario.h"

void PickLongCampaignBattle() {
    const int front = gCampaignSteps.chooseFront();
    PickBattleForFront(front, gScenario.longCampaignZone);
}

void StartLongCampaign() {}

void RunLongCampaign() {}
