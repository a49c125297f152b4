/*
 * Checks the builders that turn one map hex into a kind of ground, and the level and tile
 * arithmetic beside them. The hex tests share one hex: they set its height and flags through
 * TestHex, run a builder, then read the record and the tables at kBuilderI. Where a builder must
 * change nothing, an image of the map tables taken just before the call is compared with one taken
 * after it. The map is global state, so tests that compare images reset it first and prepare the
 * hex afterwards.
 */
#include <gtest/gtest.h>

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"

namespace {

constexpr int kBuilderX = 10, kBuilderY = 12;
// The tables hold the map column by column, kMapMaxY hexes each, so x is multiplied; with x and y
// swapped the tests would read another hex.
constexpr int kBuilderI = kBuilderX * kMapMaxY + kBuilderY;

HexRecord& TestHex() {
    return gBlock[kBuilderI];
}

// Undoes set * 250 + 31 + offset: tile 5781 gives 5750 / 250 = 23. The division drops the offset
// within the set.
int TileSetOf(int tile) {
    return (tile - 31) / 250;
}

using HexBuilders = MapGenTest;

struct FieldCase {
    int family, height;
    int type, newHeight; // -1: unchanged
};

// The new height is the level times ten plus one: height 25 is level 2 and becomes 21, while 165
// is held at level 15 and becomes 151. A family without field rows must leave type, height and
// flags alone.
TEST_F(HexBuilders, FieldHexesFollowTheirFamilyRows) {
    const FieldCase cases[] = {
        {55, 25, 185, 21}, // wheat at level 2
        {9, 0, 9, 1},        {9, 9, 9, 1},
        {9, -1, 9, 1},       {301, -3, 301, 1}, // level 0 and water
        {9, 150, 183, 151},                     // level 15
        {9, 165, 183, 151}, // above level 15: the level-15 row, never the next family's
        {55, 200, 198, 151}, {12, 10, -1, -1}, // no field family: unchanged
        {12, 80, -1, -1},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " height " << c.height);
        ResetGeneratorState(40, 40);
        TestHex().height = int16_t(c.height);
        // Rough ground is put there first, so the later test for exactly kHexFields shows that the
        // builder replaces the flags instead of adding to them.
        TestHex().flags = kHexRough;
        const int16_t oldType = gTerId[kBuilderI];
        BuildFieldHex(c.family, kBuilderX, kBuilderY);
        if (c.type < 0) {
            EXPECT_EQ(gTerId[kBuilderI], oldType);
            EXPECT_EQ(int(TestHex().height), c.height);
            EXPECT_EQ(uint32_t(TestHex().flags), kHexRough);
            continue;
        }
        EXPECT_EQ(gTerId[kBuilderI], c.type);
        EXPECT_EQ(TileSetOf(gTerrain[kBuilderI]), TerrainTypeOf(c.type).tileSet);
        EXPECT_EQ(int(TestHex().height), c.newHeight);
        EXPECT_EQ(uint32_t(TestHex().flags), kHexFields);
        if (c.family == 55) {
            EXPECT_EQ(int(TestHex().obstacleHeight), 2);
            EXPECT_TRUE(int(TestHex().density) == 14 || int(TestHex().density) == 15);
        } else {
            EXPECT_EQ(int(TestHex().obstacleHeight), 1);
        }
    }
}

// The builders must return before their first write when the hex is water. The two lambdas bind a
// family to BuildWinterCoverHex so that it fits the common signature.
TEST_F(HexBuilders, DryOnlyBuildersLeaveWaterUntouched) {
    void (*const builders[])(int, int) = {
        BuildHighGrassHex,
        BuildGrassHex,
        BuildSwampHex,
        BuildContourClearHex,
        BuildMudOrEarthHex,
        BuildGroundPatchHex,
        BuildBankSwampHex,
        BuildMudHex,
        BuildImpassableHex,
        BuildVolcanicSandHex,
        BuildRedSandHex,
        BuildGreySandHex,
        BuildRedEarthHex,
        BuildBareEarthHex,
        BuildForestFloorHex,
        BuildBeachSandHex,
        BuildBrickCobblesHex,
        BuildStoneCobblesHex,
        BuildShortGrassHex,
        BuildLongGrassHex,
        [](int x, int y) { BuildWinterCoverHex(x, y, 153); },
        [](int x, int y) { BuildWinterCoverHex(x, y, 214); },
    };
    for (int season : {0, 1, 2}) {
        int k = 0;
        for (auto build : builders) {
            SCOPED_TRACE(testing::Message() << "season " << season << " builder " << k++);
            ResetGeneratorState(40, 40, season);
            TestHex().height = -1;
            TestHex().flags = kHexWater;
            gRiver[kBuilderI] = 7;
            gField[kBuilderI] = 9;
            // Taken after the water and the river and field marks are set, or the test's own
            // preparation would count as a change.
            const auto before = MapTablesImage();
            const int16_t paving = gPavingType;
            build(kBuilderX, kBuilderY);
            EXPECT_TRUE(MapTablesImage() == before);
            EXPECT_EQ(gPavingType, paving);
        }
    }
}

// The height rises from -3 to between 0 and 2, yet the water flag stays beside the rough one.
// Height and flags are set again for each family because the build before has changed both.
TEST_F(HexBuilders, RoughOnWaterKeepsTheWaterFlag) {
    for (int family : {5, 22, 32, 366, 434}) {
        SCOPED_TRACE(family);
        TestHex().height = -3;
        TestHex().flags = kHexWater;
        BuildRoughHex(kBuilderX, kBuilderY, family);
        EXPECT_GE(int(TestHex().height), 0);
        EXPECT_LE(int(TestHex().height), 2);
        EXPECT_EQ(gTerId[kBuilderI], family);
        EXPECT_EQ(uint32_t(TestHex().flags), kHexWater | kHexRough);
    }
}

TEST(TerrainTiles, TileCountZeroAndHeightLevels) {
    ResetRandomDrawCount();
    EXPECT_EQ(RandomTerrainTile(0), 23 * 250 + 31);
    EXPECT_EQ(RandomTerrainTile(11), 6 * 250 + 31);
    // Types 0 and 11 give the first tile of their set without drawing, so they do not shift the
    // random sequence. This must be read before the water call, which picks among the five tiles
    // 5531 to 5535.
    EXPECT_EQ(RandomDrawCount(), 0u);
    const int tile = RandomTerrainTile(kTerrainWater);
    EXPECT_GE(tile, 22 * 250 + 31);
    EXPECT_LT(tile, 22 * 250 + 36);
    for (int height : {150, 159, 160, 32767})
        EXPECT_EQ(HeightLevel(height), 15) << height;
    EXPECT_EQ(HeightLevel(-3), 0);
    EXPECT_EQ(HeightLevel(29), 2);
    EXPECT_EQ(LevelRow(1, 0), 1);
    EXPECT_EQ(LevelRow(1, 3), 4);
    // A level is not simply added to the family: family 1 runs on to row 4 at level 3, then
    // continues at row 57. Family 534 has its rows in one run, 534 + 15 = 549.
    EXPECT_EQ(LevelRow(1, 4), 57);
    EXPECT_EQ(LevelRow(534, 15), 549);
}

// With no rough level the hill ground turns rough only from level index 9,
// and then about one time in twenty.
TEST_F(HexBuilders, HillHexesWithoutRoughLevel) {
    gRoughLevel = 0;
    gBaseGroundType = 1;
    for (int a = 0; a <= 14; ++a) {
        int rough = 0;
        // One in twenty of 2000 builds is about 100 rough hexes, so the bound of 40 below leaves
        // ample room for chance.
        for (int k = 0; k < 2000; ++k) {
            BuildHillHex(a, kBuilderX, kBuilderY, 0);
            if (TestHex().flags & kHexRough) ++rough;
        }
        SCOPED_TRACE(a);
        if (a < 9)
            EXPECT_EQ(rough, 0);
        else
            EXPECT_GT(rough, 40);
        // The hill index counts from 0 and the table's level from 1: index 14 gives level 15.
        EXPECT_EQ(TerrainTypeOf(gTerId[kBuilderI]).level, a + 1);
    }
}

TEST_F(HexBuilders, HighGrassInWinterFollowsTheMonth) {
    struct MonthCase {
        int month, family;
        uint32_t flags;
    };
    const MonthCase cases[] = {
        {2, 214, kHexSnowdrifts}, {3, 153, kHexClear}, {5, 399, kHexGrass}, {12, 153, kHexClear}};
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.month);
        ResetGeneratorState(40, 40, kSeasonWinter);
        gScenario.month = uint8_t(c.month);
        // Height 14 is level 1, hence the level-1 row of the family below. It lies outside the
        // expected 11 to 13, so a builder that left the height alone would fail.
        TestHex().height = 14;
        BuildHighGrassHex(kBuilderX, kBuilderY);
        EXPECT_EQ(gTerId[kBuilderI], LevelRow(c.family, 1));
        EXPECT_EQ(uint32_t(TestHex().flags), c.flags);
        EXPECT_GE(int(TestHex().height), 11);
        EXPECT_LE(int(TestHex().height), 13);
    }
}

// In the desert the first roll (30 or more) leaves bare earth out and the
// second (below 30) leaves red earth out: the hex stays as it was.
TEST_F(HexBuilders, DesertEarthCanMissBothRolls) {
    uint32_t seed = 1;
    // Looks for a seed whose first two draws miss both kinds of earth, rather than fixing a number
    // that depends on the generator.
    for (;; ++seed) {
        SetRandomSeed(seed);
        const int first = Random(99), second = Random(99);
        if (first >= 30 && second < 30) break;
    }
    ResetGeneratorState(40, 40, kSeasonDesert);
    TestHex().height = 12;
    TestHex().flags = kHexRough;
    const auto before = MapTablesImage();
    // Seeded again last, so that the builder's first two draws are the pair found above. A further
    // draw placed ahead of them in the builder would break this match.
    SetRandomSeed(seed);
    BuildMudOrEarthHex(kBuilderX, kBuilderY);
    EXPECT_TRUE(MapTablesImage() == before);
}

} // namespace
