/*
 * Sets the purchase points in two stages that must run in order. PlayerOnePoints zeroes gSpent and
 * puts player 1's allowance in gAllowed; after his purchase PlayerTwoPoints reads both words and
 * then overwrites them for player 2. The two functions that take their inputs as parameters hold
 * the arithmetic and touch no globals.
 */
#include "battle/rules/battlepoints.h"

#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "platform/random.h"

#include <algorithm>

namespace {

// The least a computer buying player 1's force gets, by player 1's mission.
constexpr int32_t kComputerMinimumPoints[4] = {300, 300, 150, 150};
// Player 2's share of player 1's spent points in per cent, by player 2's
// mission.
constexpr int32_t kPlayerTwoShare[4] = {278, 200, 50, 36};
constexpr int32_t kMostDefenderPoints = 26000, kMostDelayerPoints = 32500;

} // namespace

int32_t MissionShare(int mission) {
    return kPlayerTwoShare[mission & 3];
}

uint16_t PlayerOnePointsFor(int32_t rolled, uint16_t prefPoints, int mission, bool computerBuys) {
    // The roll is cut to 16 bits before the limits apply, so 65636 would count as 100.
    int32_t allowed = uint16_t(rolled);
    if (prefPoints > 0) allowed = prefPoints;
    // The caps come after the preference and bind it too: a preference of 30000 leaves a defender
    // 26000.
    if (mission == kMissionDefend) allowed = std::min(allowed, kMostDefenderPoints);
    if (mission == kMissionDelay) allowed = std::min(allowed, kMostDelayerPoints);
    if (computerBuys) allowed = std::max(allowed, kComputerMinimumPoints[mission & 3]);
    return uint16_t(allowed);
}

uint16_t PlayerTwoPointsFor(uint16_t spent, uint16_t allowed, int mission1, int mission2,
                            uint16_t prefPoints) {
    const int32_t base = std::min(spent, allowed);
    int32_t points = base;
    // With 1000 spent, a defender facing an assault gets 1000 * 36 / 100 = 360.
    if (mission1 != kMissionAdvance || mission2 != kMissionAdvance)
        points = std::min(base * kPlayerTwoShare[mission2 & 3] / 100, kMostPlayerTwoPoints);
    // Replaces the share after the cap, so kMostPlayerTwoPoints does not bind it.
    if (prefPoints > 0) points = prefPoints;
    return uint16_t(points);
}

int32_t RolledBattlePoints() {
    return Random(2500) + 100 * (gScenario.year - 30) + 500;
}

uint16_t PlayerOnePoints() {
    gSpent = 0;
    // Drawn even when a preference then replaces it, so the generator moves on alike.
    const int32_t rolled = RolledBattlePoints();
    LoadPreferences();
    gAllowed = PlayerOnePointsFor(rolled, PrefPoints(0), gScenario.mission[0], gCompBuy[0] != 0);
    return gAllowed;
}

uint16_t PlayerTwoPoints() {
    gSpent = std::min(gSpent, gAllowed);
    gAllowed = PlayerTwoPointsFor(gSpent, gAllowed, gScenario.mission[0], gScenario.mission[1],
                                  PrefPoints(1));
    gSpent = 0;
    return gAllowed;
}
