/*
 * Checks how PlaceCityGrid lays streets, bridges and buildings over a square section given by its
 * centre and half width, then tests IsAreaDry on its own. The tests set up hexes, place a section
 * and read the result back from the global layers gPaved, gRoad, gField and gCityGridMark and from
 * the hex records. Those globals keep what an earlier placement wrote, so each loop that places
 * sections resets the map on every pass, before it sets up its hexes.
 */
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/citygrid.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/terraintypes.h"

namespace {

using CityGrid = MapGenTest;

// Sums the marks over the whole table, not just the section, so a mark written outside the section
// also shows up in the total.
int CountMarks() {
    int marks = 0;
    for (int i = 0; i < kMapHexes; ++i)
        marks += gCityGridMark[i];
    return marks;
}

TEST_F(CityGrid, AOneHexSectionOnACrossingLaysOneCrossing) {
    PlaceCityGrid(20, 20, 0);
    const int i = HexIndex(20, 20);
    EXPECT_EQ(gPaved[i], TileOfSet24(1012));
    EXPECT_TRUE(HexAt(20, 20).flags & kHexPavedRoad);
    EXPECT_EQ(gCityGridMark[i], 1);
    EXPECT_EQ(CountMarks(), 1);
}

TEST_F(CityGrid, AOneHexSectionOnAnOddRowOffTheGridPlacesOneBuilding) {
    PlaceCityGrid(21, 21, 0);
    // The anchor holds the building's tile (its footprint may leave the
    // anchor itself out).
    EXPECT_GE(gPaved[HexIndex(21, 21)], 0);
    EXPECT_GE(+HexAt(21, 21).density, 110);
    EXPECT_FALSE(HexAt(21, 21).flags & kHexPavedRoad);
    // An even row off the grid stays empty.
    PlaceCityGrid(28, 24, 0);
    EXPECT_EQ(gPaved[HexIndex(28, 24)], -1);
    // No reset came between the two placements, so the total is one mark for each. The second hex
    // is marked although it stayed empty: a mark means the section covers the hex, not that
    // something stands there.
    EXPECT_EQ(CountMarks(), 2);
}

// Streets cross water on stone bridges inside the section; on its outer
// ring a street over water gets neither bridge nor road.
TEST_F(CityGrid, StreetsBridgeWaterOnlyInsideTheSection) {
    struct Case {
        int x, y;
        bool bridge;
    };
    // With centre 20 and half width 10 the section runs from 10 to 30 both ways. So x 10, x 30 and
    // y 10 lie on the outer ring, while (20, 15), (15, 20) and (20, 16) are inside.
    const Case cases[] = {{10, 15, false}, {20, 15, true},  {15, 20, true},
                          {30, 25, false}, {15, 10, false}, {20, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        ResetGeneratorState(40, 40);
        MutableHex(c.x, c.y).flags = kHexWater;
        MutableHex(c.x, c.y).height = -3;
        gTerId[HexIndex(c.x, c.y)] = kTerrainWater;
        PlaceCityGrid(20, 20, 10);
        const HexRecord& h = HexAt(c.x, c.y);
        EXPECT_EQ((h.flags & kHexStoneBridge) != 0, c.bridge);
        EXPECT_FALSE(h.flags & kHexPavedRoad);
        EXPECT_EQ(gPaved[HexIndex(c.x, c.y)] != -1, c.bridge);
        // The mark is expected with or without a bridge, so a ring hex over water still counts as
        // part of the section.
        EXPECT_EQ(gCityGridMark[HexIndex(c.x, c.y)], 1);
    }
}

// A street clears the trees and buildings of its hex (the section's first
// street hex, which no paving of an earlier street has reached).
TEST_F(CityGrid, StreetsClearTreesAndBuildings) {
    for (uint32_t cover : {uint32_t(kHexTrees), uint32_t(kHexStoneBuilding),
                           uint32_t(kHexWoodenBuilding | kHexFields)}) {
        SCOPED_TRACE(cover);
        ResetGeneratorState(40, 40);
        const int i = HexIndex(10, 10);
        MutableHex(10, 10).flags = cover;
        MutableHex(10, 10).obstacleHeight = 20;
        MutableHex(10, 10).density = 114;
        gField[i] = 100;
        gRoad[i] = 900;
        PlaceCityGrid(20, 20, 10);
        const HexRecord& h = HexAt(10, 10);
        EXPECT_EQ(h.flags & (kHexTrees | kHexStoneBuilding | kHexWoodenBuilding), 0u);
        // The fields flag outlives the street although the field overlay is removed: the third
        // cover ends as paved road plus fields, the other two as paved road alone.
        EXPECT_EQ(h.flags & (kHexPavedRoad | kHexFields), kHexPavedRoad | (cover & kHexFields));
        EXPECT_EQ(+h.obstacleHeight, 0);
        EXPECT_EQ(+h.density, 0);
        EXPECT_EQ(gField[i], -1);
        EXPECT_EQ(gRoad[i], -1);
        EXPECT_EQ(gPaved[i], TileOfSet24(1012));
    }
}

// The section's kind is drawn first; a big city's first section may take the
// government block, once.
TEST_F(CityGrid, TheSectionKindAndTheOneGovernmentBlock) {
    struct Case {
        int16_t bigCity;
        std::vector<LeadingDraws::Draw> draws;
        int kind;
        int16_t bigCityAfter;
    };
    // The last two rows start with the block still available. A closing 49 takes it and drops
    // gBigCity to 0; a closing 50 leaves both the drawn kind and gBigCity as they were.
    const Case cases[] = {
        {0, {{99, 5}}, kBuildingAnyStone, 0},
        {0, {{99, 50}, {99, 20}}, kBuildingStone, 0},
        {0, {{99, 50}, {99, 50}}, kBuildingWooden, 0},
        {1, {{99, 50}, {99, 50}, {99, 49}}, kBuildingGovernment, 0},
        {1, {{99, 5}, {99, 50}}, kBuildingAnyStone, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        ResetGeneratorState(60, 60);
        gBigCity = c.bigCity;
        {
            const LeadingDraws draws(c.draws);
            PlaceCityGrid(25, 25, 15);
        }
        EXPECT_EQ(gBigCity, c.bigCityAfter);
        int buildings = 0, houses = 0;
        for (int i = 0; i < kMapHexes; ++i) {
            const int tile = gPaved[i];
            // A tile number is its set times 250 plus its index, so 7280 is index 30 of set 29.
            // Empty hexes hold -1 and are skipped with the street tiles.
            if (tile < 0 || (tile / 250 != 26 && tile / 250 != 27 && tile / 250 != 29)) continue;
            if (tile / 250 == 29) {
                ++houses;
                const int number = tile % 250;
                if (c.kind == kBuildingAnyStone) {
                    EXPECT_LT(number, 30);
                } else if (c.kind == kBuildingWooden) {
                    EXPECT_GE(number, 30);
                }
                continue;
            }
            ++buildings;
            // Set 27 continues the numbering of set 26 nine places on: index 3 of set 27 is looked
            // up as 12.
            const int category = HouseCategory(tile / 250 == 26 ? tile % 250 : tile % 250 + 9);
            if (c.kind == kBuildingAnyStone)
                EXPECT_NE(category, 2);
            else
                EXPECT_EQ(category, c.kind);
        }
        EXPECT_GT(buildings, 0);
        EXPECT_EQ(houses > 0, c.kind != kBuildingGovernment);
    }
}

// A section leaves its streets joined: re-joining the whole map, as the
// driver does after the settlements, changes no tile.
TEST_F(CityGrid, ASectionLeavesItsStreetsJoined) {
    // The last two sections reach past the map: 3 less 16 is -13, and 50 plus 19 is 69 on a map 60
    // wide.
    for (const auto& [x, y, half] : {std::tuple{25, 25, 15}, std::tuple{20, 40, 17},
                                     std::tuple{3, 3, 16}, std::tuple{50, 50, 19}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y << " half " << half);
        ResetGeneratorState(60, 60);
        for (int k = 5; k < 55; ++k) // water across the section's streets
            MutableHex(k, 33).flags = kHexWater;
        PlaceCityGrid(x, y, half);
        const std::vector<uint8_t> before = MapTablesImage();
        RejoinRoadTiles();
        EXPECT_TRUE(MapTablesImage() == before);
    }
}

TEST_F(CityGrid, AreaIsDryWithoutWaterInItsWiderSquare) {
    ResetGeneratorState(30, 30);
    MutableHex(10, 10).height = -1;
    MutableHex(0, 20).height = -3; // the border ring is not looked at
    struct Case {
        int x, y, r;
        bool dry;
    };
    // The square searched reaches one hex beyond r. From (12, 12) with r 1 it starts at 11 - 1 =
    // 10 and meets the water at (10, 10); from (13, 13) it starts at 11 and misses it.
    const Case cases[] = {{12, 12, 1, false}, {13, 13, 1, true}, {10, 10, 0, false},
                          {9, 9, 0, false},   {8, 8, 0, true},   {2, 20, 3, true}};
    for (const Case& c : cases)
        EXPECT_EQ(IsAreaDry(c.x, c.y, c.r), c.dry) << c.x << ", " << c.y << " r " << c.r;
}

} // namespace
