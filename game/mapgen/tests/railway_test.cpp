/*
 * Generates railways on freshly reset maps and judges them by the kHexRailway flags left in gBlock
 * as well as by the return value. Each run resets the generator state first, then sets the railway
 * globals, then calls GenerateRailway. The hex counts hold only if the reset has cleared the rail
 * of the run before.
 */
#include <gtest/gtest.h>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/railway.h"
#include "mapgen/tests/mapgentestsupport.h"

namespace {

using Railway = MapGenTest;

int CountRailHexes() {
    int count = 0;
    // Scans the whole array rather than the map's current size, so rail laid off the map counts
    // too.
    for (int x = 0; x < kMapMaxX; ++x)
        for (int y = 0; y < kMapMaxY; ++y)
            count += (gBlock[x * kMapMaxY + y].flags & kHexRailway) != 0;
    return count;
}

TEST_F(Railway, NoRailwayWithoutAChanceOrOnABeach) {
    struct Case {
        int chance;
        uint8_t beach, beachRequest;
        bool laid;
    };
    const Case cases[] = {
        {0, 0, 0, false}, {100, 1, 0, false}, {100, 0, 1, false}, {100, 0, 0, true}};
    for (const Case& c : cases) {
        ResetGeneratorState(60, 60, 1, 11);
        gRailwayChance = int16_t(c.chance);
        gBeach = c.beach;
        gBeachRequest = c.beachRequest;
        EXPECT_EQ(GenerateRailway(14), c.laid) << c.chance;
        EXPECT_EQ(CountRailHexes() > 0, c.laid) << c.chance;
    }
}

// On a tall narrow map the layouts put an end far off the map; both ends
// are held to the map's inner columns, so the line stays on the map.
TEST_F(Railway, BothEndsStayOnATallNarrowMap) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ResetGeneratorState(20, 200, 1, seed);
        gRailwayChance = 100;
        ASSERT_TRUE(GenerateRailway(14));
        int onTop = 0;
        for (int x = 0; x < kMapMaxX; ++x)
            if (gBlock[x * kMapMaxY].flags & kHexRailway) {
                EXPECT_GE(x, 1) << "seed " << seed;
                // The map is 20 columns wide, 0 to 19, so its inner columns are 1 to 18.
                EXPECT_LE(x, 18) << "seed " << seed;
                ++onTop;
            }
        EXPECT_EQ(onTop, 1) << "seed " << seed;
        for (int x = 20; x < kMapMaxX; ++x)
            for (int y = 0; y < kMapMaxY; ++y)
                ASSERT_FALSE(gBlock[x * kMapMaxY + y].flags & kHexRailway) << x << ", " << y;
    }
}

} // namespace
