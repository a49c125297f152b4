#include "orders/rules/battlesettings.h"

#include "data/scenario.h"
#include "orders/rules/deploymentline.h"

bool StoreGameLengthAnswer(int answer) {
    const int length = GameLengthFromAnswer(answer);
    if (length < 0) return false;
    gScenario.gameLength = uint8_t(length);
    return true;
}

bool StoreVisibilityAnswer(int answer) {
    const int visibility = VisibilityFromAnswer(answer);
    if (visibility < 0) return false;
    gScenario.visibility = uint8_t(visibility);
    return true;
}

void SetBattleRegion(int region) {
    gScenario.location = uint16_t(region);
}

void SetLinkedDeploymentLine(int16_t line) {
    gScenario.userCampaignBattle[0] = line;
}
