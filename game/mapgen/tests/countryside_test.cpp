// Fields, tree lines, roadside trees, woods and orchards on small maps.
#include <gtest/gtest.h>

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/covertypes.h"
#include "mapgen/rules/fields.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/woods.h"
#include "mapgen/tests/drawcounter.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/terraintypes.h"

namespace {

using Countryside = MapGenTest;

HexRecord& CountrysideAt(int x, int y) {
    return gBlock[x * kMapMaxY + y];
}
int CountrysideIndex(int x, int y) {
    return x * kMapMaxY + y;
}

int CountFlag(uint32_t flag) {
    int count = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            count += (CountrysideAt(x, y).flags & flag) != 0;
    return count;
}

// The site searches of a pass on an empty map each take one column draw: a
// map width no other draw asks for counts the fields, woods or orchards.
constexpr int kOddWidth = 97;

TEST_F(Countryside, FieldCountFollowsLevelSeasonAndMonth) {
    struct Case {
        int fieldLevel, season, month, region;
        int least, most;
    };
    const Case cases[] = {
        {0, 1, 3, 0, 9, 20},  // level 0 still lays 9..20
        {0, 1, 6, 0, 18, 40}, // doubled after March
        {-50, 1, 3, 0, 0, 2}, // a die of 1..25 less 23: at most 2
        {10, 1, 3, 0, 8, 12}, // RollDie(5) + 5 + 2
        {0, 2, 1, 0, 4, 10},  // winter halves in January
        {0, 2, 6, 0, 8, 20},  // winter halves, then doubles
        {0, 0, 6, 0, 0, 0},   // none in the desert
        {0, 1, 6, 240, 0, 0}, // none on region 240
    };
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << c.fieldLevel << " season " << c.season
                                            << " month " << c.month << " seed " << seed);
            ResetGeneratorState(kOddWidth, 60, c.season);
            gScenario.month = uint8_t(c.month);
            gScenario.location = uint16_t(c.region);
            gFieldLevel = int16_t(c.fieldLevel);
            gTreeLevel = 0;
            DrawCounter draws(seed);
            GenerateFields(0);
            EXPECT_GE(draws.Count(kOddWidth), c.least);
            EXPECT_LE(draws.Count(kOddWidth), c.most);
        }
}

// A negative field level rolls its die over 1..|level / 2| like a positive
// one: the highest rolls still lay a field or two.
TEST_F(Countryside, NegativeFieldLevelRollsItsWholeDie) {
    struct Case {
        int fieldLevel, draw, fields;
    };
    const Case cases[] = {
        {-50, 0, 0},  // a roll of 1: a count of -22
        {-50, 24, 2}, // a roll of 25: a count of 2
        {-20, 9, 2},  // a roll of 10 less 8
        {-20, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.fieldLevel << " draw " << c.draw);
        ResetGeneratorState(kOddWidth, 60, 1);
        gScenario.month = 3;
        gFieldLevel = int16_t(c.fieldLevel);
        gTreeLevel = 0;
        DrawCounter draws(1, c.draw);
        GenerateFields(0);
        EXPECT_EQ(draws.Count(kOddWidth), c.fields);
    }
}

// Every field hex ends with the flags word 1, winter fields of flag rule 153
// too: the field builder itself writes that word, so the rule that keeps the
// previous flags finds it already there.
TEST_F(Countryside, FieldHexesCarryOnlyTheFieldFlag) {
    struct Case {
        int season, month;
    };
    for (const Case& c : {Case{1, 6}, Case{2, 1}, Case{2, 5}}) {
        ResetGeneratorState(40, 40, c.season);
        gScenario.month = uint8_t(c.month);
        gFieldLevel = 20;
        gTreeLevel = 0;
        for (int x = 0; x < gMaxX; ++x)
            for (int y = 0; y < gMaxY; ++y)
                CountrysideAt(x, y).flags = kHexClear | kHexTrees;
        GenerateFields(0);
        int fields = 0;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y) {
                // Level ground takes the crop's own level-0 type.
                if (!IsOneOf(gTerId[CountrysideIndex(x, y)], {9, 31, 55, 301, 317, 415})) continue;
                ++fields;
                EXPECT_EQ(+CountrysideAt(x, y).flags, uint32_t(kHexFields));
                EXPECT_EQ(gField[CountrysideIndex(x, y)], -1);
            }
        EXPECT_GT(fields, 0) << "season " << c.season << " month " << c.month;
    }
}

TEST_F(Countryside, GrassLevelDecidesBetweenGrassAndFields) {
    for (int grass : {0, 100}) {
        ResetGeneratorState(60, 60);
        gFieldLevel = 20;
        gTreeLevel = 0;
        GenerateFields(grass);
        if (grass == 0)
            EXPECT_GT(CountFlag(kHexFields), 0);
        else
            EXPECT_EQ(CountFlag(kHexFields), 0);
    }
}

TEST_F(Countryside, FieldSiteNeedsASquareFreeOfWaterCityAndCover) {
    struct Case {
        int dx, dy;
        int what; // 0 water, 1 city grid, 2 field overlay
        bool clear;
    };
    const Case cases[] = {
        {3, 0, 0, false}, {0, -3, 1, false}, {-3, 3, 2, false}, // r + 1 away
        {4, 0, 0, true},  {0, 4, 1, true},   {-4, -4, 2, true}, // r + 2 away
    };
    for (const Case& c : cases) {
        ResetGeneratorState(30, 30);
        const int i = CountrysideIndex(15 + c.dx, 15 + c.dy);
        if (c.what == 0) gBlock[i].height = -1;
        if (c.what == 1) gCityGridMark[i] = 1;
        if (c.what == 2) gField[i] = 17;
        EXPECT_EQ(IsFieldSiteClear(15, 15, 2), c.clear) << c.dx << ", " << c.dy;
    }
    // The square may reach past the map's corner.
    ResetGeneratorState(30, 30);
    EXPECT_TRUE(IsFieldSiteClear(0, 0, 3));
}

TEST_F(Countryside, TreeLineStopsAtTheFirstCoveredHex) {
    for (int layer = 0; layer < 4; ++layer) {
        ResetGeneratorState(30, 30);
        int16_t* layers[4] = {gRiver, gRoad, gPaved, gField};
        layers[layer][CountrysideIndex(9, 10)] = 936;
        LayTreeLine(5, 10, 0);
        for (int x = 9; x < 29; ++x)
            EXPECT_FALSE(CountrysideAt(x, 10).flags & kHexTrees) << "layer " << layer << " x " << x;
        EXPECT_EQ(gField[CountrysideIndex(10, 10)], -1);
    }
}

TEST_F(Countryside, RoadsideTreesFollowTheTreeLevel) {
    for (int level : {0, 11}) {
        ResetGeneratorState(30, 30);
        gTreeLevel = int16_t(level);
        CountrysideAt(11, 10).height = -1;    // water east
        gRoad[CountrysideIndex(9, 10)] = 936; // a road west
        AddTreesAroundHex(10, 10);
        int trees = 0;
        for (int x = 8; x <= 12; ++x)
            for (int y = 9; y <= 11; ++y)
                trees += (CountrysideAt(x, y).flags & kHexTrees) != 0;
        EXPECT_EQ(trees, level == 0 ? 0 : 4);
        EXPECT_FALSE(CountrysideAt(11, 10).flags & kHexTrees);
        EXPECT_FALSE(CountrysideAt(9, 10).flags & kHexTrees);
    }
}

TEST_F(Countryside, WoodlandGroundByClimate) {
    struct Case {
        int season, theatre, month, arid, height;
        int type, newHeight; // -1: the hex is left as it was
    };
    const Case cases[] = {
        {1, 1, 6, 0, 30, 521, 31},   {1, 3, 6, 0, 30, 537, 31}, {2, 1, 5, 0, 30, 521, 31},
        {2, 1, 1, 0, 30, -1, -1},    {0, 0, 6, 0, 30, -1, -1},  {1, 1, 6, 1, 30, -1, -1},
        {1, 1, 6, 0, 200, 533, 151}, {1, 1, 6, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " theatre " << c.theatre
                                        << " month " << c.month << " height " << c.height);
        ResetGeneratorState(20, 20, c.season);
        gScenario.climate = uint8_t(c.theatre);
        gScenario.month = uint8_t(c.month);
        gArid = uint8_t(c.arid);
        CountrysideAt(5, 5).height = int16_t(c.height);
        CountrysideAt(5, 5).flags = kHexRough;
        const int type = gTerId[CountrysideIndex(5, 5)];
        SetWoodlandGround(5, 5);
        EXPECT_EQ(gTerId[CountrysideIndex(5, 5)], c.type < 0 ? type : c.type);
        EXPECT_EQ(+CountrysideAt(5, 5).height, c.newHeight < 0 ? c.height : c.newHeight);
        EXPECT_EQ(+CountrysideAt(5, 5).flags, c.type < 0 ? uint32_t(kHexRough) : 0u);
    }
    // A road hex keeps its ground.
    ResetGeneratorState(20, 20);
    CountrysideAt(5, 5).height = 30;
    CountrysideAt(5, 5).flags = kHexSecondaryRoad;
    SetWoodlandGround(5, 5);
    EXPECT_EQ(+CountrysideAt(5, 5).height, 30);
}

TEST_F(Countryside, WoodsCountOnDesertMapsIsTheTreeLevel) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        ResetGeneratorState(157, 200, 0);
        gScenario.climate = 0;
        DrawCounter draws(seed);
        GenerateWoods(3);
        EXPECT_EQ(draws.Count(157), 3) << seed;
    }
}

TEST_F(Countryside, WoodsAreTwiceAsManyWithoutSettlements) {
    for (int urban : {0, 3}) {
        ResetGeneratorState(157, 200);
        gUrbanLevel = int16_t(urban);
        DrawCounter draws(5, 0); // both dice roll 1: 2 x 1 x 2 woods
        GenerateWoods(1);
        // Every draw answering 0 lays no tree, so each wood takes one
        // radius die and its first centre.
        EXPECT_EQ(draws.Count(4), urban == 0 ? 8 : 4) << urban;
    }
}

TEST_F(Countryside, WoodHexesLieOnWoodlandGroundWithTrees) {
    ResetGeneratorState(60, 60);
    gUrbanLevel = 2;
    GenerateWoods(2);
    int trees = 0;
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) {
            if (!(CountrysideAt(x, y).flags & kHexTrees)) continue;
            ++trees;
            EXPECT_EQ(TerrainTypeOf(gTerId[CountrysideIndex(x, y)]).family, 518) << x << ", " << y;
            EXPECT_GE(+CountrysideAt(x, y).obstacleHeight, 8);
            EXPECT_LE(+CountrysideAt(x, y).obstacleHeight, 29);
            EXPECT_NE(gField[CountrysideIndex(x, y)], -1);
        }
    EXPECT_GT(trees, 0);
}

TEST_F(Countryside, OrchardsByLevel) {
    for (int level : {0, 1, 4}) {
        ResetGeneratorState(kOddWidth, 80);
        DrawCounter draws(9);
        GenerateOrchards(level);
        const int orchards = draws.Count(kOddWidth);
        if (level == 0) {
            EXPECT_EQ(draws.Total(), 0);
            continue;
        }
        EXPECT_GE(orchards, 3);
        EXPECT_LE(orchards, level + 2);
        const int tile = TerrainTypeOf(OrchardType()).tileSet * 250;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y)
                if (CountrysideAt(x, y).flags & kHexTrees) {
                    EXPECT_EQ(gField[CountrysideIndex(x, y)], tile);
                    EXPECT_EQ(+CountrysideAt(x, y).obstacleHeight, 6);
                    EXPECT_GE(+CountrysideAt(x, y).density, 26);
                    EXPECT_LE(+CountrysideAt(x, y).density, 30);
                }
    }
}

TEST_F(Countryside, TreeAndOrchardTypesBySeason) {
    struct Case {
        int season, theatre, month, arid;
        int lineTrees, woodTrees, orchard;
    };
    const Case cases[] = {
        {1, 1, 6, 0, 17, 17, 262}, {1, 1, 2, 0, 382, 382, 263}, {1, 1, 10, 0, 516, 516, 517},
        {2, 1, 1, 0, 52, 52, 263}, {2, 1, 4, 0, 382, 382, 263}, {1, 3, 6, 0, 53, 53, 262},
        {0, 0, 6, 0, 17, 53, 262}, {1, 1, 2, 1, 17, 17, 262},
    };
    for (const Case& c : cases) {
        ResetGeneratorState(20, 20, c.season);
        gScenario.climate = uint8_t(c.theatre);
        gScenario.month = uint8_t(c.month);
        gJungleMap = c.theatre == 3;
        gArid = uint8_t(c.arid);
        EXPECT_EQ(SeasonTreeType(), c.lineTrees) << c.season << "/" << c.month;
        EXPECT_EQ(WoodsTreeType(), c.woodTrees) << c.season << "/" << c.month;
        EXPECT_EQ(OrchardType(), c.orchard) << c.season << "/" << c.month;
    }
}

} // namespace
