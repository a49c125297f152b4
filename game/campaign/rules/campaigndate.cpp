#include "campaign/rules/campaigndate.h"

#include "data/scenario.h"

void AdvanceCampaignDate() {
    gScenario.dateAccumulator = int16_t(gScenario.dateAccumulator + gScenario.dateStep);
    while (gScenario.dateAccumulator >= 100) {
        gScenario.dateAccumulator = int16_t(gScenario.dateAccumulator - 100);
        if (++gScenario.month > 12) {
            gScenario.month = 1;
            ++gScenario.year;
        }
    }
    const int year = gScenario.year, endYear = gScenario.campaignEndYear;
    if (year > endYear || year > 46 ||
        (year == endYear && gScenario.month > gScenario.campaignEndMonth))
        gScenario.year = kCampaignOverYear;
}

void EndCampaignAtBattleLimit() {
    if (gScenario.battlesFought >= gScenario.campaignBattles) gScenario.year = kCampaignOverYear;
}
