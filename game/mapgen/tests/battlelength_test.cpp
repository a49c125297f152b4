/*
 * Checks the turns BattleLengthBonus adds to or takes from a battle. For each case and seed, the
 * generator state is reset first, then the length and both missions are written to gScenario, and
 * the bonus is read for the region. Forty seeds are tried because part of the bonus is drawn at
 * random, so a case gives a range.
 */
#include <gtest/gtest.h>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/battlelength.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/random.h"

namespace {

using BattleLength = MapGenTest;

// Both bounds are inclusive; equal bounds mean that no draw may change the result.
struct LengthCase {
    int width, height, length, mission0, mission1, season, region;
    int lowest, highest;
};

TEST_F(BattleLength, TheBonusFollowsSizeMissionsAndRegion) {
    const LengthCase cases[] = {
        {80, 80, 10, 1, 1, 1, 999, 11, 11}, // the base only
        {80, 80, 10, 1, 1, 1, 248, 13, 13}, // plus the region's 2 turns
        {160, 200, 10, 1, 3, 1, 999, 11 + 17 + 19 + 9, 11 + 17 + 19 + 16},
        {160, 200, 30, 3, 1, 1, 999, 17 + 19 + 9, 17 + 19 + 16},
        {60, 60, 21, 1, 1, 1, 999, -3, -2}, // half of a negative size term
        {60, 60, 30, 0, 1, 1, 999, -3, -2},
        {80, 80, 10, 2, 1, 1, 999, 11 + 3, 11 + 8},  // a delaying side
        {80, 80, 10, 1, 1, 2, 999, 11 + 7, 11 + 14}, // winter
        {160, 200, 84, 3, 3, 2, 248, 1, 1},          // never beyond 85 turns
        {160, 200, 85, 3, 3, 2, 248, 0, 0},
        {160, 200, 1, 3, 3, 2, 999, 72, 84},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", length " << c.length
                                        << ", region " << c.region);
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            ResetGeneratorState(c.width, c.height, c.season, seed);
            gScenario.gameLength = uint8_t(c.length);
            gScenario.mission[0] = uint8_t(c.mission0);
            gScenario.mission[1] = uint8_t(c.mission1);
            const int bonus = BattleLengthBonus(c.region);
            EXPECT_GE(bonus, c.lowest);
            EXPECT_LE(bonus, c.highest);
            // Length and bonus together stop at 85: length 84 gains just 1, and length 1 at most
            // 84.
            EXPECT_LE(c.length + bonus, 85);
        }
    }
}

} // namespace
