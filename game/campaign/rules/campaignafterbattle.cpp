#include "campaign/rules/campaignafterbattle.h"

#include "battle/rules/battleopening.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/turnhousekeeping.h"
#include "campaign/rules/campaignanswers.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/scoreddraws.h"
#include "data/scenario.h"
#include "orders/rules/coreforce.h"

bool ScoreCampaignBattle(CampaignAnswers& answers, const CampaignKind& kind) {
    // A game saved after the scoring goes on from the dice of the scoring.
    if (gScenario.phase == kCampaignBattleScored) {
        ResumeDrawsOfScoredBattle();
        return true;
    }
    answers.scoreBattle();
    if (answers.headquartersLost(0)) {
        answers.showHeadquartersLost();
        CountBattleOfLostHeadquarters();
        gScenario.year = uint8_t(kind.overYear);
        return false;
    }
    answers.closeBattleMenu();
    KeepDrawsOfScoredBattle();
    SetBattlePhase(kCampaignBattleScored);
    answers.saveAfterBattle();
    // What the save screen drew does not count: the game goes on as one
    // saved here and loaded would.
    ResumeDrawsOfScoredBattle();
    return true;
}

void RefitCoreForceAfterBattle(CampaignAnswers& answers) {
    TurnHousekeeping();
    ResetUnitsAfterBattle();
    answers.layOutBeforeRefit();
    UpdateCoreForceAfterBattle();
    answers.drawAfterRefit();
    RebuildCoreUnits();
    ++gScenario.battlesFought;
}

// The special battle just fought still counts among the battles.
void CloseCampaignBattle(CampaignAnswers& answers, const CampaignKind& kind) {
    gScenario.phase = kCampaignNewBattle;
    RefitCoreForceAfterBattle(answers);
    // A special battle follows on the same date, whatever the limit.
    if (answers.rollSpecialBattle()) return;
    kind.advanceDate();
}
