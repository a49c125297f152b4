#include <gtest/gtest.h>

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/terraintypes.h"

namespace {

using Footprints = MapGenTest;

HexRecord& FootprintAt(int x, int y) {
    return gBlock[x * kMapMaxY + y];
}

int BuildingTile(int type, int index) {
    return TerrainTypeOf(type).tileSet * 250 + index;
}

void PutTile(int x, int y, int tile) {
    gPaved[x * kMapMaxY + y] = int16_t(tile);
}

constexpr uint32_t kFootprintBuilding = kHexStoneBuilding | kHexWoodenBuilding;

// A wooden footprint of row 0 covers two hexes of the next row; on an even
// anchor row that row shifts one hex towards -x.
TEST_F(Footprints, AFootprintCoversItsCells) {
    struct Case {
        int x, y;
        int coveredX[2];
    };
    for (const Case c : {Case{10, 11, {11, 12}}, Case{10, 10, {10, 11}}}) {
        ResetGeneratorState(40, 40);
        PutTile(c.x, c.y, BuildingTile(45, 0));
        ApplyBuildingFootprints();
        int covered = 0;
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                covered += (FootprintAt(x, y).flags & kFootprintBuilding) != 0;
        EXPECT_EQ(covered, 2);
        for (int cx : c.coveredX) {
            const HexRecord& h = FootprintAt(cx, c.y + 1);
            EXPECT_EQ(h.flags & kFootprintBuilding, uint32_t(kHexWoodenBuilding)) << cx;
            EXPECT_GE(int(h.obstacleHeight), 14);
            EXPECT_LE(int(h.obstacleHeight), 18);
            EXPECT_EQ(int(h.density), 110);
        }
    }
}

TEST_F(Footprints, TilesThatCoverNothingOrRoughGround) {
    // Stone set 27 from index 51 reads a row past the table.
    PutTile(10, 10, BuildingTile(46, 51));
    // A rough hex under a footprint is no building.
    PutTile(20, 11, BuildingTile(45, 0));
    FootprintAt(21, 12).flags = kHexRough;
    ApplyBuildingFootprints();
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            EXPECT_EQ(bool(FootprintAt(x, y).flags & kFootprintBuilding), x == 22 && y == 12)
                << x << ", " << y;
}

// A map without building tiles loses every building flag; the hex takes the
// average height of its neighbours.
TEST_F(Footprints, FlagsWithoutTilesAreCleared) {
    FootprintAt(10, 10).flags = kHexStoneBuilding | kHexFields;
    FootprintAt(10, 10).obstacleHeight = 20;
    FootprintAt(10, 10).density = 110;
    FootprintAt(10, 10).height = 55;
    FootprintAt(11, 10).height = 12;
    ApplyBuildingFootprints();
    EXPECT_EQ(+FootprintAt(10, 10).flags, uint32_t(kHexFields));
    EXPECT_EQ(int(FootprintAt(10, 10).obstacleHeight), 0);
    EXPECT_EQ(int(FootprintAt(10, 10).density), 0);
    EXPECT_EQ(int(FootprintAt(10, 10).height), 2); // 12 / 6
}

// A footprint over the map's edge covers only its hexes on the map, and a
// hex under stone and wooden footprints is stone.
TEST_F(Footprints, EdgesAndStoneOverWood) {
    PutTile(37, 20, BuildingTile(46, 20)); // row 29: 1110 1111 1110
    PutTile(10, 20, BuildingTile(46, 20));
    FootprintAt(11, 21).flags = kHexWoodenBuilding | kHexStoneBuilding;
    ApplyBuildingFootprints();
    for (int y = 0; y < 40; ++y)
        EXPECT_FALSE(FootprintAt(39, y).flags & kFootprintBuilding) << y;
    EXPECT_TRUE(FootprintAt(38, 20).flags & kHexStoneBuilding);
    EXPECT_EQ(FootprintAt(11, 21).flags & kFootprintBuilding, uint32_t(kHexStoneBuilding));
}

// A house stands on dry ground. A footprint hex at the shore's height builds
// nothing and keeps its height; built hexes beside a lake keep above the
// water's level, however low the neighbours they take their height from.
TEST_F(Footprints, BuildingsStandOnDryGround) {
    struct Case {
        const char* what;
        int firstHeight; // of the footprint's first hex, (11, 12)
        bool lake;       // every other hex around is deep water
        bool firstBuilt;
    };
    for (const Case c : {Case{"shore hex under the footprint", -1, false, false},
                         Case{"footprint beside a lake", 0, true, true}}) {
        ResetGeneratorState(40, 40);
        for (int x = 8; x < 16; ++x)
            for (int y = 9; y < 16; ++y)
                if (c.lake) {
                    FootprintAt(x, y).height = -2;
                    FootprintAt(x, y).flags = kHexWater;
                }
        FootprintAt(11, 12) = HexRecord{};
        FootprintAt(12, 12) = HexRecord{};
        FootprintAt(11, 12).height = int16_t(c.firstHeight);
        PutTile(10, 11, BuildingTile(45, 0)); // covers (11, 12) and (12, 12)
        ApplyBuildingFootprints();
        EXPECT_EQ(bool(FootprintAt(11, 12).flags & kFootprintBuilding), c.firstBuilt) << c.what;
        EXPECT_TRUE(FootprintAt(12, 12).flags & kFootprintBuilding) << c.what;
        EXPECT_GE(int(FootprintAt(12, 12).height), 0) << c.what;
        if (c.firstBuilt)
            EXPECT_GE(int(FootprintAt(11, 12).height), 0) << c.what;
        else
            EXPECT_EQ(int(FootprintAt(11, 12).height), c.firstHeight) << c.what;
    }
}

// Applying the footprints again changes nothing.
TEST_F(Footprints, ApplyingTwiceChangesNothing) {
    for (int k = 0; k < 8; ++k)
        PutTile(4 + 4 * k, 6 + 3 * k, BuildingTile(k % 2 ? 45 : 46, 3 * k));
    ApplyBuildingFootprints();
    const auto once = MapTablesImage();
    ApplyBuildingFootprints();
    EXPECT_TRUE(MapTablesImage() == once);
}

} // namespace
