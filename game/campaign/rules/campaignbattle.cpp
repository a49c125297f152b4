#include "campaign/rules/campaignbattle.h"

#include "data/campaigntables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenerator.h"
#include "platform/random.h"

#include <algorithm>

// Meeting battles until the full mission roll is built.
void RollCampaignMissions() {
    gScenario.mission[0] = gScenario.mission[1] = kMissionAdvance;
    gSpecialBattle = 0;
}

int IsForceHeadquartersLost(int) {
    return 0;
}

void ClearCampaignMap() {
    ClearMap();
}

uint16_t FirstPurchasePoints(int startYear) {
    const int points = Random(250) + 50 * (startYear - 46) + 450;
    return uint16_t(std::clamp(points, 0, 65000));
}
