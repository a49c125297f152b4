#include "campaign/rules/campaigntallies.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "mapgen/rules/mapgenstate.h"

#include <cstring>

namespace {

template <typename Word> Word ImageWord(int offset) {
    Word w;
    std::memcpy(&w, gUserCampaignImage + offset, sizeof w);
    return w;
}

void SetImageWord(int offset, uint16_t w) {
    std::memcpy(gUserCampaignImage + offset, &w, sizeof w);
}

} // namespace

int CampaignScore() {
    const ScenarioHeader& s = gScenario;
    int score = 3 * s.decisiveVictories[0] + 2 * s.marginalVictories[0] + s.draws[0];
    if (gCampNum != kUserCampaignKind) return score;
    int divisor = ImageWord<uint16_t>(ucamp::kBuyPointDivisor);
    if (divisor == 0) return score;
    if (divisor > kMostPointsDivisor) {
        divisor = kMostPointsDivisor;
        SetImageWord(ucamp::kBuyPointDivisor, uint16_t(divisor));
    }
    return score + gMoney / divisor;
}

const char* ResultLevelName(int level) {
    static constexpr const char* kNames[5] = {"Decisive defeat", "Marginal defeat", "Draw",
                                              "Marginal victory", "Decisive victory"};
    return level >= -2 && level <= 2 ? kNames[level + 2] : kNames[2];
}

const char* UserCampaignVerdict(int score) {
    struct Band {
        int offset;
        const char* verdict;
    };
    static constexpr Band kBands[4] = {{ucamp::kLevelML, "Decisively beaten"},
                                       {ucamp::kLevelDraw, "Marginally beaten"},
                                       {ucamp::kLevelMV, "A draw"},
                                       {ucamp::kLevelDV, "Marginal win"}};
    for (const Band& b : kBands)
        if (score < ImageWord<int16_t>(b.offset)) return b.verdict;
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
