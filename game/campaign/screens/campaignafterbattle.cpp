#include "campaign/screens/campaignafterbattle.h"

#include "battle/rules/battleopening.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/turnhousekeeping.h"
#include "campaign/rules/scoreddraws.h"
#include "campaign/screens/campaignbattleloop.h"
#include "campaign/screens/campaignsteps.h"
#include "data/scenario.h"
#include "orders/rules/coreforce.h"
#include "platform/screenlayout.h"
#include "platform/toolkit/buttonmenu.h"

bool ScoreCampaignBattle(const CampaignKind& kind) {
    // A game saved after the scoring goes on from the dice of the scoring.
    if (gScenario.phase == kCampaignBattleScored) {
        ResumeDrawsOfScoredBattle();
        return true;
    }
    gCampaignSteps.scoreBattle();
    if (gCampaignSteps.headquartersLost(0)) {
        gCampaignSteps.showHeadquartersLost();
        CountBattleOfLostHeadquarters();
        gScenario.year = uint8_t(kind.overYear);
        return false;
    }
    CloseButtonMenu(&gMenu);
    KeepDrawsOfScoredBattle();
    SetBattlePhase(kCampaignBattleScored);
    gCampaignSteps.saveAfterBattle();
    // What the save screen drew does not count: the game goes on as one
    // saved here and loaded would.
    ResumeDrawsOfScoredBattle();
    return true;
}

void RefitCoreForceAfterBattle() {
    TurnHousekeeping();
    ResetUnitsAfterBattle();
    ComputeScreenLayout(1);
    CloseButtonMenu(&gMenu);
    UpdateCoreForceAfterBattle();
    DrawBackground(0);
    RebuildCoreUnits();
    ++gScenario.battlesFought;
}

// The special battle just fought still counts among the battles.
void CloseCampaignBattle(const CampaignKind& kind) {
    gScenario.phase = kCampaignNewBattle;
    RefitCoreForceAfterBattle();
    // A special battle follows on the same date, whatever the limit.
    if (gCampaignSteps.rollSpecialBattle()) return;
    kind.advanceDate();
}
