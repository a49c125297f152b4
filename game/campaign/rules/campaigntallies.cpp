/*
 * Reads the campaign's running tallies and turns them into a score and the wording of its results.
 * CampaignScore also writes to the user campaign's record when it has to lower the divisor. The
 * verdict takes its score as an argument, so the caller chooses what is judged.
 */
#include "campaign/rules/campaigntallies.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "mapgen/rules/mapgenstate.h"

#include <cstring>

namespace {} // namespace

int CampaignScore() {
    const ScenarioHeader& s = gScenario;
    int score = 3 * s.decisiveVictories[0] + 2 * s.marginalVictories[0] + s.draws[0];
    if (gCampNum != kUserCampaignKind) return score;
    int divisor = gUserCampaign.buyPointDivisor;
    if (divisor == 0) return score;
    if (divisor > kMostPointsDivisor) {
        divisor = kMostPointsDivisor;
        gUserCampaign.buyPointDivisor = uint16_t(divisor);
    }
    // With 4 decisive and 2 marginal victories and 1 draw the score is 17; 500 points over a
    // divisor of 100 add 5.
    return score + gMoney / divisor;
}

const char* ResultLevelName(int level) {
    static constexpr const char* kNames[5] = {"Decisive defeat", "Marginal defeat", "Draw",
                                              "Marginal victory", "Decisive victory"};
    return level >= -2 && level <= 2 ? kNames[level + 2] : kNames[2];
}

const char* UserCampaignVerdict(int score) {
    // Below the lowest score of a marginal loss, a draw, a marginal and a
    // decisive victory.
    static constexpr const char* kVerdicts[4] = {"Decisively beaten", "Marginally beaten", "A draw",
                                                 "Marginal win"};
    // The first threshold above the score decides, so they must ascend. With 10, 20, 30 and 40, a
    // score of 25 is a draw and 40 a decisive victory.
    for (int i = 0; i < 4; ++i)
        if (score < int16_t(gUserCampaign.levels[i])) return kVerdicts[i];
    return "Decisive victory";
}

void ResetOneBattleMapOptions() {
    gWideRiver = 0;
    gBeach = 0;
    gUrbanisation = -1;
    gWideRiverRequest = 0;
    gClimateCode = 0;
    gBeachRequest = 0;
}
