/*
 * Runs the generator's passes for hills, terraces, cliffs, rough ground, mud, drying and lakes one
 * at a time and reads the hex tables back. Each test resets the map to its own size, and the tests
 * that generate hills call ResetMapSectors between that reset and GenerateHills. Several tests
 * compare the number of random draws as well as the map, so an added or dropped draw in a pass can
 * fail them even where the terrain looks right.
 */
#include <gtest/gtest.h>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/groundwalks.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/hills.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

using Passes = MapGenTest;

// Hexes lie column by column with a fixed stride of kMapMaxY, whatever gMaxY is. The reference is
// writable and the indices are not checked.
HexRecord& PassAt(int x, int y) {
    return gBlock[x * kMapMaxY + y];
}

// Leaves out the border ring: on a 40 x 40 map it visits 1 to 38 each way. A failed ASSERT inside
// the callback leaves that one call, and the walk goes on.
template <typename Test> void ForInnerHexes(Test test) {
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y)
            test(x, y);
}

// Counts the border too, and a hex counts once if it has at least one of the bits in flag.
int CountHexes(uint32_t flag) {
    int count = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            count += (PassAt(x, y).flags & flag) != 0;
    return count;
}

// With density 0 the three relief passes must leave the ground flat and the first objective where
// ResetMapSectors left it.
TEST_F(Passes, NoHillDensityMakesNoRelief) {
    ResetGeneratorState(80, 80);
    ResetMapSectors();
    const int ox = gScenario.objectiveX[0], oy = gScenario.objectiveY[0];
    GenerateHills(0, 5, 3);
    RaiseLowRidges(0);
    PassAt(10, 10).height = 0;
    BuildHillTerraces(0);
    ForInnerHexes([](int x, int y) { ASSERT_EQ(int(PassAt(x, y).height), 0) << x << ", " << y; });
    EXPECT_EQ(gScenario.objectiveX[0], ox);
    EXPECT_EQ(gScenario.objectiveY[0], oy);
}

TEST_F(Passes, HillsOfHeightOneGiveNoObjectives) {
    ResetGeneratorState(80, 80);
    ResetMapSectors();
    GenerateHills(4, 1, 3);
    int raised = 0;
    ForInnerHexes([&](int x, int y) {
        // A hill of height 1 raises the ground to 10, with no step between.
        const int h = PassAt(x, y).height;
        EXPECT_TRUE(h == 0 || h == 10) << x << ", " << y << ": " << h;
        raised += h == 10;
    });
    EXPECT_GT(raised, 0);
    for (int k = 1; k < kObjectiveCount; ++k)
        EXPECT_EQ(gScenario.objectiveX[k], 222) << k;
}

// The first three hills stand around the first objective and give it up to
// seven positions each.
TEST_F(Passes, TheFirstHillsGiveObjectivePositions) {
    ResetGeneratorState(100, 100);
    ResetMapSectors();
    GenerateHills(3, 4, 3);
    int placed = 0;
    for (int k = 0; k < kObjectiveCount; ++k)
        if (gScenario.objectiveX[k] != 222) {
            // A slot whose X is still 222 is skipped, so its position is never used to look up a
            // hex.
            ++placed;
            EXPECT_GE(int(PassAt(gScenario.objectiveX[k], gScenario.objectiveY[k]).height), 20);
        }
    // One hill giving its full seven positions is enough to reach this floor.
    EXPECT_GE(placed, 7);
}

// A base size of 0 counts as 1 instead of dividing by zero.
TEST_F(Passes, HillBaseSizeZeroCountsAsOne) {
    ResetGeneratorState(60, 60);
    ResetMapSectors();
    GenerateHills(3, 4, 0);
    int raised = 0;
    ForInnerHexes([&](int x, int y) { raised += PassAt(x, y).height > 0; });
    EXPECT_GT(raised, 0);
}

TEST_F(Passes, TerracesLeaveEvenHeightsAndKeepWater) {
    ResetGeneratorState(60, 60);
    gRoughLevel = 50;
    ResetMapSectors();
    GenerateHills(8, 6, 3);
    // Set after GenerateHills, so these two below-zero heights are what BuildHillTerraces meets
    // and has to leave alone.
    PassAt(30, 30).height = -3;
    PassAt(31, 30).height = -1;
    BuildHillTerraces(8);
    ForInnerHexes([](int x, int y) {
        const int h = PassAt(x, y).height;
        if (h > 0) {
            EXPECT_EQ(h % 2, 0) << x << ", " << y;
        }
    });
    EXPECT_EQ(int(PassAt(30, 30).height), -3);
    EXPECT_EQ(int(PassAt(31, 30).height), -1);
}

// A lone top of height 20 with hill density 2: ring 1 only, within its limit.
TEST_F(Passes, ASmallDensityTerracesOnlyTheNeighbourhood) {
    ResetGeneratorState(40, 40);
    PassAt(20, 20).height = 20;
    BuildHillTerraces(2);
    ForInnerHexes([](int x, int y) {
        const int h = PassAt(x, y).height;
        if (x == 20 && y == 20) {
            EXPECT_EQ(h, 20);
        } else if (h != 0) {
            EXPECT_EQ(h, 10) << x << ", " << y;
        }
    });
    // The loop above also accepts a neighbour left at 0, so this line proves that the ring was
    // raised.
    EXPECT_EQ(int(PassAt(21, 20).height), 10);
}

TEST_F(Passes, CliffsKeepAWayThroughEveryFifthRow) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        ResetGeneratorState(60, 60, 1, seed);
        // Steps of 40 in a ring of terraces everywhere.
        ForInnerHexes([](int x, int y) { PassAt(x, y).height = int16_t(((x + y) % 3) * 40 + 10); });
        // The inner heights are now 10, 50 or 90: (4, 3) gives 7 % 3 = 1 and so 50, while (4, 4)
        // gives 90. Neighbours in a column therefore differ by 40 or 80.
        MarkSteepSlopes();
        int cliffs = 0;
        for (int x = 0; x < gMaxX; ++x)
            for (int y = 0; y < gMaxY; ++y)
                if (PassAt(x, y).flags & kHexImpassable) {
                    ++cliffs;
                    // Cliffs keep to rows 3 to 57 on this 60-high map, and rows 5, 10, 15 and so
                    // on stay open as passages.
                    EXPECT_GE(y, 3);
                    EXPECT_LE(y, gMaxY - 3);
                    EXPECT_NE(y % 5, 0) << x << ", " << y;
                }
        // Without this the row checks would pass on a map with no cliffs at all.
        EXPECT_GT(cliffs, 0);
    }
}

TEST_F(Passes, NoRoughLevelLaysNoRough) {
    ResetGeneratorState(80, 80);
    gRoughLevel = -100;
    ForInnerHexes([](int x, int y) { PassAt(x, y).height = int16_t((x % 3) * 5); });
    GenerateRoughGround(6);
    EXPECT_EQ(CountHexes(kHexRough), 0);
    // The heights stay as they were, so the level alone makes the difference between the two
    // calls.
    gRoughLevel = 100;
    GenerateRoughGround(6);
    EXPECT_GT(CountHexes(kHexRough), 0);
}

// Without settlements there are twice the walks of twice the steps: over
// many seeds the most draws a call takes is 2 x (3 + 2 x 8) against 3 + 2 x 4.
TEST_F(Passes, NoSettlementsDoubleTheRoughWalks) {
    for (int urban : {1, 0}) {
        // A single seed may draw less than the limit, so the largest count over the 40 seeds is
        // compared.
        uint64_t most = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            ResetGeneratorState(160, 200, kSeasonWinter, seed);
            gRoughLevel = 0;
            gUrbanLevel = int16_t(urban);
            // Zeroed after the reset, so that the count holds the draws of GenerateRoughGround
            // alone.
            ResetRandomDrawCount();
            GenerateRoughGround(1);
            most = std::max(most, RandomDrawCount());
        }
        EXPECT_EQ(most, urban ? 11u : 38u);
    }
}

TEST_F(Passes, MudWalksGrowWithTheMapHeight) {
    ResetGeneratorState(80, 100, kSeasonSummer);
    ResetRandomDrawCount();
    GenerateMud(1);
    // At height 100 the walks have no steps, and each of the 20 costs just its 3 opening draws, 60
    // in all. At height 200 they do lay mud.
    EXPECT_EQ(RandomDrawCount(), 20u * 3) << "walks of 0 steps";
    EXPECT_EQ(CountHexes(kHexMud), 0);
    ResetGeneratorState(80, 200, kSeasonSummer);
    GenerateMud(1);
    EXPECT_GT(CountHexes(kHexMud), 20);
}

TEST_F(Passes, DryingOutWater) {
    struct DryCase {
        int wideRiver, beach;
        bool dries;
    };
    // Water dries when the map has neither a wide river nor a beach; either one alone keeps it.
    for (const DryCase& c : {DryCase{0, 0, true}, DryCase{1, 0, false}, DryCase{0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.wideRiver << c.beach);
        ResetGeneratorState(40, 40);
        // These three must follow the reset, which sets them to 0.
        gRiverRough = 200;
        gWideRiver = uint8_t(c.wideRiver);
        gBeach = uint8_t(c.beach);
        PassAt(10, 10) = {-3, 0, 0, 0, kHexWater | kHexWoodenBridge, {}, 0, 0};
        PassAt(12, 12) = {-1, 0, 0, 0, kHexStream, {}, 0, 0};
        gRiver[12 * kMapMaxY + 12] = 140;
        DryOutWater();
        if (!c.dries) {
            EXPECT_EQ(uint32_t(PassAt(10, 10).flags), kHexWater | kHexWoodenBridge);
            continue;
        }
        // The water hex turns to swamp on tile 333 but keeps its bridge flag. Its new height may
        // be -1 or -2, and the test takes either.
        EXPECT_EQ(gTerId[10 * kMapMaxY + 10], 333);
        EXPECT_TRUE(int(PassAt(10, 10).height) == -1 || int(PassAt(10, 10).height) == -2);
        EXPECT_EQ(uint32_t(PassAt(10, 10).flags), kHexSwamp | kHexWoodenBridge);
        // The stream hex sinks from -1 to -2, trades its stream flag for rough, and its river tile
        // 140 becomes -1.
        EXPECT_EQ(int(PassAt(12, 12).height), -2);
        EXPECT_EQ(uint32_t(PassAt(12, 12).flags), kHexRough);
        EXPECT_EQ(gRiver[12 * kMapMaxY + 12], -1);
    }
}

// The lakes pass builds each water hex with the map's water finishing after
// it; the pass gives the same tables and draws as building hex by hex.
TEST_F(Passes, LakesMatchTheirHexByHexBuild) {
    ResetGeneratorState(60, 60, kSeasonSummer, 99);
    ResetRandomDrawCount();
    GenerateLakes(8);
    const auto lakes = MapTablesImage();
    const uint64_t draws = RandomDrawCount();
    // Keeps the comparison from passing on two maps without lakes.
    EXPECT_GT(CountHexes(kHexWater), 10);

    // The second build needs the same blank map and seed 99 again, or its walks would start
    // elsewhere.
    ResetGeneratorState(60, 60, kSeasonSummer, 99);
    ResetRandomDrawCount();
    BuildLakesHexByHex(8);
    EXPECT_TRUE(MapTablesImage() == lakes);
    // Equal tables could still hide a different number of draws, which would shift the passes that
    // follow in a full generation.
    EXPECT_EQ(RandomDrawCount(), draws);
}

} // namespace
