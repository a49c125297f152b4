/*
 * Checks the random map generator by setting its globals, running one step or a whole generation,
 * and reading the globals and map tables back. Most cases first call ResetGeneratorState with a
 * map size, sometimes also a season and seed, then set the scenario fields or one-shot options,
 * since these are inputs to the run that follows. Level scaling, river width, bridge removal,
 * clearing, the border ring and the sector plan each have their own cases. Others check that
 * one-shot options are used up by a run and that a seed repeats its map. Steps that depend on
 * chance are tested over many seeds or calls against a range.
 */
#include <cstring>
#include <gtest/gtest.h>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"

namespace {

using MapGenerator = MapGenTest;

// A flat, empty map: only the level scaling and the one-shot options act.
void GenerateFlat(int urbanisation, int treeLevel) {
    // The two levels are the third and fourth arguments. The rest stay fixed, so differences
    // between table rows come from the levels and the map size.
    GenerateRandomMap(0, 0, urbanisation, treeLevel, 0, 1, 0, 0);
}

// One row: the map's size in hexes, the level passed in, and the level expected in gUrbanLevel or
// gTreeLevel after generation.
struct ScaleCase {
    int width, height, level, scaled;
};

TEST_F(MapGenerator, UrbanisationGrowsWithTheMap) {
    // One long side is enough to raise a level: 120 x 40 turns 2 into 3, while 119 x 119, with far
    // more hexes, leaves it at 2. Level 3 stays 3 even on 160 x 200.
    const ScaleCase cases[] = {
        {160, 200, 6, 14}, {160, 200, 1, 2}, {120, 40, 2, 3}, {40, 120, 1, 2}, {119, 119, 2, 2},
        {160, 200, 3, 3},  {80, 80, 6, 6},   {110, 80, 6, 7}, {40, 40, 1, 1},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " level " << c.level);
        ResetGeneratorState(c.width, c.height);
        GenerateFlat(c.level, 0);
        EXPECT_EQ(gUrbanLevel, c.scaled);
        EXPECT_EQ(gUrbanBattle, c.scaled >= 5);
        // A big city keeps its one government block until a city section
        // takes it.
        bool government = false;
        // A paved tile number is split into a set (tile / 250) and an index (tile % 250), so set
        // 27 covers 6750 to 6999. Tile 6750 asks HouseCategory about 9.
        for (int i = 0; i < kMapHexes; ++i)
            government = government || (gPaved[i] >= 0 && gPaved[i] / 250 == 27 &&
                                        HouseCategory(gPaved[i] % 250 + 9) == 0);
        // With the next check this means exactly one of the two above level 7, and neither at 7 or
        // below. The 110 x 80 row ends at 7: an urban battle, but no government block.
        EXPECT_EQ(gBigCity == 1 || government, c.scaled > 7);
        EXPECT_FALSE(gBigCity == 1 && government);
    }
    // 4 and 5 are never scaled (the settlement step then adds its own).
    for (int level : {4, 5}) {
        ResetGeneratorState(160, 200);
        GenerateFlat(level, 0);
        // Level 4 must end at 6 or 7, level 5 between 7 and 10.
        EXPECT_GE(gUrbanLevel, level + 2) << level;
        EXPECT_LE(gUrbanLevel, level + (level == 4 ? 3 : 5)) << level;
    }
}

TEST_F(MapGenerator, TreeLevelGrowsWithTheMap) {
    // Level 0 stays 0 on the largest map here, so a map asked to have no trees is not given any by
    // scaling.
    const ScaleCase cases[] = {
        {160, 200, 0, 0}, {40, 40, 0, 0},  {160, 200, 1, 8},
        {40, 100, 1, 2},  {101, 40, 2, 4}, {40, 40, 3, 3},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " level " << c.level);
        ResetGeneratorState(c.width, c.height);
        GenerateFlat(0, c.level);
        EXPECT_EQ(gTreeLevel, c.scaled);
    }
}

TEST_F(MapGenerator, RiverWidthWithoutPrompt) {
    struct WidthCase {
        int width, preset, campaign, editor, wideRiver;
        int lowest, highest;
    };
    // A preset p of 0 or more gives width p + 1, so 4 gives 5; -1 leaves it to the map's width,
    // which steps from 2 to 3 at 40 hexes. A campaign gives 7 to 9 even over a preset, as the row
    // with preset 4 shows. The editor, or no wide river, gives 0.
    const WidthCase cases[] = {
        {30, -1, 0, 0, 1, 2, 2}, {39, -1, 0, 0, 1, 2, 2}, {40, -1, 0, 0, 1, 3, 3},
        {49, -1, 0, 0, 1, 3, 3}, {80, 4, 0, 0, 1, 5, 5},  {160, 0, 0, 0, 1, 1, 1},
        {80, -1, 1, 0, 1, 7, 9}, {30, 4, 4, 0, 1, 7, 9},  {80, -1, 0, 1, 1, 0, 0},
        {80, 4, 0, 0, 0, 0, 0},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " preset " << c.preset
                                        << " campaign " << c.campaign);
        // Thirty seeds, because the campaign rows accept a range; the other rows must give the
        // same width for each seed.
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            ResetGeneratorState(c.width, 40, 1, seed);
            gRiverWidthPreset = int16_t(c.preset);
            gCampNum = uint8_t(c.campaign);
            gCamp = c.campaign > 0;
            gEditorMode = uint8_t(c.editor);
            gWideRiver = uint8_t(c.wideRiver);
            const int width = ChooseRiverWidth();
            EXPECT_GE(width, c.lowest);
            EXPECT_LE(width, c.highest);
        }
    }
}

// The prompt's key: a digit d gives width d + 1, a letter or a click 1.
TEST(RiverWidth, OneKeyGivesTheWidth) {
    EXPECT_EQ(RiverWidthOfKey('a'), 1);
    EXPECT_EQ(RiverWidthOfKey(0), 1);
    EXPECT_EQ(RiverWidthOfKey('0'), 1);
    EXPECT_EQ(RiverWidthOfKey('2'), 3);
    EXPECT_EQ(RiverWidthOfKey('9'), 10);
}

TEST_F(MapGenerator, BridgesFollowTheRiverWidthKey) {
    struct BridgeCase {
        int key, campaign;
        int lowest, highest; // of 300 maps, how many lose their bridges
    };
    // Keys '0' to '2' leave removal to chance, and 60 to 140 of 300 leaves room around one in
    // three. From '3' up the bridges always go. So they do for key 0 and 'a', although
    // RiverWidthOfKey gives those width 1.
    const BridgeCase cases[] = {
        {'1', 0, 60, 140}, {'0', 0, 60, 140},  {'2', 0, 60, 140},  {'3', 0, 300, 300},
        {0, 0, 300, 300},  {'a', 0, 300, 300}, {'7', 1, 300, 300},
    };
    for (const BridgeCase& c : cases) {
        SCOPED_TRACE(c.key);
        gCampNum = uint8_t(c.campaign);
        int cleared = 0;
        for (int k = 0; k < 300; ++k) {
            gRiverWidthKey = int16_t(c.key);
            cleared += ShouldClearRiverBridges();
        }
        EXPECT_GE(cleared, c.lowest);
        EXPECT_LE(cleared, c.highest);
    }
}

// In the scenario editor a pending pick is ignored and no width is asked.
TEST_F(MapGenerator, TheEditorIgnoresPendingPicks) {
    ResetGeneratorState(80, 80);
    gEditorMode = 1;
    gUrbanisation = 9;
    gWideRiver = 1;
    gWideRiverRequest = 1;
    gClimateCode = 2;
    GenerateFlat(2, 0);
    EXPECT_EQ(gUrbanLevel, 2);
    // The ignored pick is still used up, so it cannot carry over to a later map.
    EXPECT_EQ(gUrbanisation, -1);
    EXPECT_EQ(gRiverWidthKey, 0);
    EXPECT_EQ(+gScenario.season, 1);
    EXPECT_EQ(gWideRiverRequest, 0);
}

TEST_F(MapGenerator, APickedUrbanisationIsUsedOnce) {
    ResetGeneratorState(80, 80);
    gUrbanisation = 3;
    gDeepWinter = 1;
    gClimateCode = 2;
    gSettlementOption = 255;
    GenerateFlat(0, 0);
    // The pick replaces the 0 passed in; on 80 x 80 a level of 3 is not scaled.
    EXPECT_EQ(gUrbanLevel, 3);
    EXPECT_EQ(gUrbanisation, -1);
    EXPECT_EQ(+gScenario.season, 2);
    EXPECT_EQ(gBaseGroundType, 18);
    // gLastGeneration keeps the values the run used, while the options themselves are back at -1
    // or 0.
    EXPECT_EQ(gLastGeneration.urbanisation, 3);
    EXPECT_EQ(gLastGeneration.settlementOption, 255);
    // The battle still counts as winter after gDeepWinter has been cleared.
    EXPECT_TRUE(IsWinterBattle());
    EXPECT_EQ(gDeepWinter, 0);
    EXPECT_EQ(gClimateCode, 0);
    EXPECT_EQ(gSettlementOption, -1);
}

TEST_F(MapGenerator, ClearMapKeepsUnitsAndRemovesEverythingElse) {
    PlaceObject(0, 5, 6);
    PlaceObject(999, 7, 8);
    // 999 and 1000 lie on either side of the boundary: objects up to 999 keep their place, those
    // from 1000 on are taken off with x = -1.
    for (int object : {1000, 2000, 5221, 31999})
        PlaceObject(object, 3, 3);
    gMapText[17] = 'A';
    // Hex tables are indexed x * kMapMaxY + y, whatever the map's own height. This is the hex unit
    // 0 stands on, so its water and mine must go while the unit stays.
    gBlock[5 * kMapMaxY + 6].flags = kHexWater;
    gMine[5 * kMapMaxY + 6] = 1;
    gRiver[150 * kMapMaxY + 190] = 5;
    ClearMap();
    EXPECT_EQ(int(gLoc[0].x), 5);
    EXPECT_EQ(int(gLoc[0].y), 6);
    EXPECT_EQ(int(gLoc[999].x), 7);
    for (int object : {1000, 2000, 5221, 31999})
        EXPECT_EQ(int(gLoc[object].x), -1) << object;
    EXPECT_EQ(gMapText[17], 0);
    EXPECT_EQ(uint32_t(gBlock[5 * kMapMaxY + 6].flags), 0u);
    EXPECT_EQ(gMine[5 * kMapMaxY + 6], 0);
    EXPECT_EQ(gRiver[150 * kMapMaxY + 190], -1) << "the full tables are cleared";
    EXPECT_EQ(gTerId[150 * kMapMaxY + 190], gBaseGroundType);
}

TEST_F(MapGenerator, TheBorderRingShowsBorderTilesAndKeepsItsFlags) {
    ResetGeneratorState(30, 25);
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 25; ++y) {
            // Ground numbers that change with x and y show which hex a border hex took its ground
            // from.
            gTerId[x * kMapMaxY + y] = int16_t(100 + x + y);
            gBlock[x * kMapMaxY + y].flags = kHexRough;
            gRoad[x * kMapMaxY + y] = 3;
        }
    SetMapBorder();
    const int borderSet = TerrainTypeOf(47).tileSet;
    auto check = [&](int x, int y, int innerX, int innerY) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const int i = x * kMapMaxY + y;
        // Terrain tiles start at 31 with 250 to a set, so this recovers the tile set.
        EXPECT_EQ((gTerrain[i] - 31) / 250, borderSet);
        EXPECT_EQ(gTerId[i], 100 + innerX + innerY);
        EXPECT_TRUE(uint32_t(gBlock[i].flags) & kHexRough);
        EXPECT_EQ(gRoad[i], -1);
        EXPECT_EQ(int(gEdge[i].count), 0);
    };
    // Hex (0, 10) started with ground 110 and must now hold 111, that of its inner neighbour (1,
    // 10).
    check(0, 10, 1, 10);
    check(29, 10, 28, 10);
    check(10, 0, 10, 1);
    check(10, 24, 10, 23);
    EXPECT_EQ(gRoad[1 * kMapMaxY + 1], 3) << "inner hexes keep their overlays";
}

TEST_F(MapGenerator, OneSeedGivesOneMap) {
    for (int region : {0, 21, 137, 248, 3}) {
        SCOPED_TRACE(region);
        std::vector<uint8_t> first;
        for (int run = 0; run < 2; ++run) {
            ResetGeneratorState(80, 60, region == 3 ? 0 : 1, 1234);
            // The region is set after the reset and before the generation that reads it.
            gScenario.location = uint16_t(region);
            GenerateMapForRegion(0);
            if (run == 0)
                first = MapTablesImage();
            else
                EXPECT_TRUE(MapTablesImage() == first);
        }
    }
}

TEST_F(MapGenerator, SectorsAndTheFirstObjective) {
    ResetGeneratorState(100, 80);
    gScenario.mission[1] = 3;
    gScenario.mapEdge[1] = 1;
    ResetMapSectors();
    // The defender on the right edge: column trunc(0.7 x 10) = 7.
    EXPECT_EQ(+gScenario.objectiveOwner[0], 1);
    EXPECT_GE(+gScenario.objectiveX[0], 70);
    EXPECT_LT(+gScenario.objectiveX[0], 80);
    // The plan index is column * 8 + row, so 51 and 67 are columns 6 and 8 in row 3, on either
    // side of the objective's column 7.
    EXPECT_EQ(gSectorPlan[6 * 8 + 3], kSectorBesideObjective);
    EXPECT_EQ(gSectorPlan[8 * 8 + 3], kSectorNoStreams);
    for (int k = 1; k < kObjectiveCount; ++k) {
        // Objectives not yet placed hold x = 222 and owner 2.
        EXPECT_EQ(+gScenario.objectiveX[k], 222);
        EXPECT_EQ(+gScenario.objectiveOwner[k], 2);
    }
    EXPECT_EQ(SectorPlanAt(150, 10), 0) << "outside the grids reads free";
}

} // namespace

namespace {

// Desert base grounds reach terrain type 534: the map's ground keeps it.
TEST_F(MapGenerator, RedEarthBaseGroundIsKept) {
    // One byte would cut 534 down to 22.
    static_assert(sizeof gBaseGroundType == 2);
    bool redEarth = false;
    // The ground is drawn by chance, so seeds are tried until one gives 534; if none of the twenty
    // does, the last check fails.
    for (uint32_t seed = 1; seed <= 20 && !redEarth; ++seed) {
        ResetGeneratorState(40, 40, kSeasonDesert, seed);
        gScenario.location = 34; // region list A
        GenerateFlat(0, 0);
        ASSERT_TRUE(gBaseGroundType == 334 || gBaseGroundType == 534) << gBaseGroundType;
        redEarth = gBaseGroundType == 534;
        if (redEarth) {
            EXPECT_EQ(gTerId[20 * kMapMaxY + 20], 534);
        }
    }
    EXPECT_TRUE(redEarth);
}

// A campaign's urbanisation override without a pick leaves the map's own
// level (it never becomes -1).
TEST_F(MapGenerator, ACampaignOverrideWithoutAPickKeepsTheLevel) {
    ResetGeneratorState(80, 80);
    gCamp = 1;
    gCampNum = 1;
    gUrbanisationOverride = 5;
    GenerateFlat(3, 0);
    EXPECT_EQ(gUrbanLevel, 3);
    // The override is used up even though it had no effect.
    EXPECT_EQ(gUrbanisationOverride, -1);
}

} // namespace
