/*
 * Writes the battle's settings straight into gScenario. Prompt answers pass through their
 * conversion first, and a negative result leaves the stored value alone; region and line are
 * stored as the caller gives them.
 */
#include "orders/rules/battlesettings.h"

#include <cstdio>
#include <cstring>

#include "data/scenario.h"
#include "mapgen/rules/regiontables.h"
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

void NameBattleAfterRegion(int region) {
    std::snprintf(gScenario.locationName, sizeof gScenario.locationName, "%s",
                  RegionNameOf(region));
}

void CopyBattleLocationName(const char (&name)[110]) {
    // The whole array is copied, so bytes after the terminator come along too; the assert keeps
    // both buffers one size.
    static_assert(sizeof name == sizeof gScenario.locationName);
    std::memcpy(gScenario.locationName, name, sizeof name);
}

void SetLinkedDeploymentLine(int16_t line) {
    gScenario.userCampaignBattle[0] = line;
}
