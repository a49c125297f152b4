/*
 * Checks that the paved and secondary road passes return the expected road count for a level and
 * map size, and that column 0 carries the road's flag exactly when that count is above zero.
 */
#include <gtest/gtest.h>

#include "data/maprecords.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/roadpasses.h"
#include "mapgen/tests/mapgentestsupport.h"

namespace {

using RoadPasses = MapGenTest;

// One matching hex is enough; rows stop at gMaxY, so the map must be sized first.
bool HasRoadOnColumn0(uint32_t flag) {
    for (int y = 0; y < gMaxY; ++y)
        if (HexAt(0, y).flags & flag) return true;
    return false;
}

TEST_F(RoadPasses, PavedRoadsByLevel) {
    struct Case {
        int width, height, level, roads;
    };
    // Height counts as well as level: level 6 gives 2 roads at height 80 but 3 at 100.
    const Case cases[] = {{80, 80, 2, 0}, {80, 80, 3, 1}, {80, 80, 6, 2}, {80, 100, 6, 3}};
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            ResetGeneratorState(c.width, c.height, 1, seed);
            ResetMapSectors();
            EXPECT_EQ(GeneratePavedRoads(c.level), c.roads) << c.level << " on " << c.height;
            // The first road comes from the left edge.
            EXPECT_EQ(HasRoadOnColumn0(kHexPavedRoad), c.roads > 0) << c.level << " seed " << seed;
        }
}

TEST_F(RoadPasses, SecondaryRoadsByMapHeight) {
    struct Case {
        int height, level, roads;
    };
    // A taller map can get fewer roads: level 2 gives 3 at height 40 but 2 at 60.
    const Case cases[] = {{40, 0, 0}, {40, 2, 3}, {60, 2, 2}, {100, 4, 2}};
    for (const Case& c : cases) {
        ResetGeneratorState(60, c.height, 1, 3);
        ResetMapSectors();
        EXPECT_EQ(GenerateSecondaryRoads(c.level), c.roads) << c.level << " on " << c.height;
        EXPECT_EQ(HasRoadOnColumn0(kHexSecondaryRoad), c.roads > 0) << c.level;
    }
}

} // namespace
