#include "campaign/rules/campaignmerge.h"

#include <cstring>

int16_t gSourceFormation[kMergeFormations];
uint8_t gCoreMergeAgain = 0;

int MergeCampaignCoreForce(int, int, int) {
    return 0;
}

void ClearSourceFormations() {
    std::memset(gSourceFormation, 0, sizeof gSourceFormation);
}

void CarryEnemyWayPoints() {}
