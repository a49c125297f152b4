// Map types, battle damage and the bridges given to roads on wet ground.
#include <gtest/gtest.h>

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/bridgeclearing.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/maptypes.h"
#include "mapgen/tests/drawcounter.h"
#include "mapgen/tests/mapgentestsupport.h"

namespace {

using MapTypes = MapGenTest;

HexRecord& MapTypeAt(int x, int y) {
    return gBlock[x * kMapMaxY + y];
}

TEST_F(MapTypes, ModCodeZeroAndRoadCodeZeroChangeNothing) {
    gRoadCode = 0;
    gTerrainModCode = 0;
    MapTypeAt(5, 5).flags = kHexSecondaryRoad;
    MapTypeAt(6, 6).flags = kHexFields;
    const std::vector<uint8_t> before = MapTablesImage();
    DrawCounter draws;
    ApplyMapTypeFeatures();
    EXPECT_EQ(MapTablesImage(), before);
    EXPECT_EQ(draws.Total(), 0);
}

// Battle damage on a 10 x 10 map with seven structure hexes and every draw
// answering 0 (no ground strike): before 1930 five sweeps strike every
// structure without a draw; later three sweeps draw once more for each.
TEST_F(MapTypes, BattleDamageSweeps) {
    struct Case {
        int year;
        int draws;
        int escapeRolls; // a struck structure first rolls whether it escapes
    };
    const uint32_t structures[] = {kHexStoneBuilding, kHexWoodenBuilding, kHexSecondaryRoad,
                                   kHexPavedRoad,     kHexWoodenBridge,   kHexStoneBridge,
                                   kHexTrees};
    for (const Case& c : {Case{25, 5 * 100, 5 * 7}, Case{40, 3 * (100 + 7), 0}}) {
        ResetGeneratorState(10, 10);
        gScenario.year = uint8_t(c.year);
        gTerrainModCode = 7;
        int y = 1;
        for (uint32_t flag : structures)
            MapTypeAt(3, y++).flags = flag;
        DrawCounter draws(1, 0);
        ApplyMapTypeFeatures();
        EXPECT_EQ(draws.Total(), c.draws + c.escapeRolls) << c.year;
        EXPECT_EQ(draws.Count(99), c.draws) << c.year;
        EXPECT_EQ(draws.Count(100), c.escapeRolls) << c.year;
    }
}

// The band of columns 40..60 strikes the ground above 60, elsewhere above 80.
TEST_F(MapTypes, BattleDamageBandStrikesHarder) {
    ResetGeneratorState(80, 3);
    gScenario.year = 40;
    DrawCounter draws(1, 70);
    ApplyBattleDamage(3, 40, 60);
    EXPECT_EQ(draws.Count(5), 3 * 21 * 3);
    // Water is never struck on the ground.
    ResetGeneratorState(80, 3);
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 3; ++y)
            MapTypeAt(x, y).flags = kHexWater;
    DrawCounter water(1, 98);
    ApplyBattleDamage(1, 0, 0);
    EXPECT_EQ(water.Count(5), 0);
    EXPECT_EQ(water.Total(), 0);
}

// Roads on ground made wet take the bridge of their kind.
TEST_F(MapTypes, RoadsOnWetGroundGetTheirBridges) {
    struct Case {
        uint32_t flags;
        int type, height;
        uint32_t bridges;
    };
    const Case cases[] = {
        {kHexSecondaryRoad, 431, 0, kHexWoodenBridge},
        {kHexPavedRoad, 431, 0, kHexStoneBridge},
        {kHexRailway, 40, -3, kHexStoneBridge},
        {kHexTramline, 10, 0, kHexWoodenBridge},
        {kHexSecondaryRoad | kHexPavedRoad, 466, -1, kHexWoodenBridge | kHexStoneBridge},
        {kHexSecondaryRoad, 1, 0, 0}, // dry ground
        {kHexFields, 431, 0, 0},      // no road
    };
    for (const Case& c : cases) {
        ResetGeneratorState(20, 20);
        SetHexType(5, 5, c.type);
        MapTypeAt(5, 5).height = int16_t(c.height);
        MapTypeAt(5, 5).flags = c.flags;
        BridgeRoadsOnWetHexes();
        EXPECT_EQ(+MapTypeAt(5, 5).flags, c.flags | c.bridges) << c.flags << " on " << c.type;
    }
}

} // namespace
