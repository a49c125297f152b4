#include <gtest/gtest.h>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/bridgeclearing.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapinvariants.h"
#include "mapgen/rules/roadbuilders.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexedges.h"

namespace {

using RoadBuilders = MapGenTest;

HexRecord& RoadAt(int x, int y) {
    return gBlock[x * kMapMaxY + y];
}

void LayWaterColumn(int x, int fromY, int toY) {
    for (int y = fromY; y <= toY; ++y) {
        RoadAt(x, y).height = -3;
        RoadAt(x, y).flags = kHexWater;
        SetHexType(x, y, 40);
    }
}

TEST_F(RoadBuilders, ALowSwampAheadIsDrained) {
    gBaseGroundType = 1;
    RoadAt(10, 10).height = -1;
    RoadAt(10, 10).flags = kHexSwamp;
    EXPECT_FALSE(IsLongWaterRunAhead(0, 10, 10));
    EXPECT_EQ(gTerId[10 * kMapMaxY + 10], 2);
    EXPECT_EQ(int(RoadAt(10, 10).height), 4);
    EXPECT_EQ(+RoadAt(10, 10).flags, 0u);
}

// The run of water ahead costs a hex each, two on a river map, and a bridge
// standing on it makes it long.
TEST_F(RoadBuilders, LongWaterRuns) {
    struct Case {
        int length;
        uint8_t wideRiver;
        bool bridge, longRun;
    };
    const Case cases[] = {
        {12, 0, false, false}, {12, 1, false, true}, {23, 0, false, true}, {3, 0, true, true}};
    for (const Case& c : cases) {
        ResetGeneratorState(40, 40);
        gWideRiver = c.wideRiver;
        for (int x = 5; x < 5 + c.length; ++x) {
            RoadAt(x, 10).height = -3;
            SetHexType(x, 10, 40);
        }
        if (c.bridge) RoadAt(6, 10).flags |= kHexWoodenBridge;
        EXPECT_EQ(IsLongWaterRunAhead(0, 5, 10), c.longRun) << c.length;
    }
}

// A secondary road across a stretch of water bridges every wet hex and ends
// joined to both its ends.
TEST_F(RoadBuilders, ARoadBridgesTheWaterItCrosses) {
    LayWaterColumn(20, 1, 38);
    LayWaterColumn(21, 1, 38);
    const int result = BuildSecondaryRoad(3, 20, 36, 20, -1);
    EXPECT_NE(result, -1);
    int bridges = 0;
    for (int x = 1; x <= 38; ++x)
        for (int y = 1; y <= 38; ++y) {
            const HexRecord& h = RoadAt(x, y);
            const int road = gRoad[x * kMapMaxY + y];
            if (road < 0) continue;
            if (IsWetHex(x, y)) {
                EXPECT_TRUE(h.flags & kHexWoodenBridge) << x << ", " << y;
                ++bridges;
            }
        }
    EXPECT_GE(bridges, 2);
    EXPECT_TRUE(RoadAt(3, 20).flags & kHexSecondaryRoad);
    EXPECT_TRUE(RoadAt(36, 20).flags & kHexSecondaryRoad);
    const auto laid = MapTablesImage();
    RejoinRoadTiles();
    EXPECT_TRUE(MapTablesImage() == laid);
}

// A road through woods clears the trees and what grew with them, not the
// ground: a wooded swamp stays a swamp, which the road crosses on a bridge.
TEST_F(RoadBuilders, ARoadThroughWoodsKeepsTheWetGroundUnderThem) {
    struct Case {
        void (*prepare)(int, int);
        uint32_t kind, ground;
    };
    const Case cases[] = {
        {PrepareHexForPavedRoad, kHexPavedRoad, kHexSwamp},
        {PrepareHexForSecondaryRoad, kHexSecondaryRoad, kHexWater},
        {PrepareHexForRailway, kHexRailway, kHexStream},
        {PrepareHexForTramline, kHexTramline, kHexSwamp},
        {PrepareHexForSecondaryRoad, kHexSecondaryRoad, 0},
    };
    for (const Case& c : cases) {
        RoadAt(10, 10).flags = kHexTrees | kHexRough | c.ground;
        c.prepare(10, 10);
        EXPECT_EQ(+RoadAt(10, 10).flags, c.kind | c.ground) << c.kind << " " << c.ground;
    }
    // A wooded swamp across the map, crossed by a paved and a secondary
    // road: each road hex in it is drained ground, or a swamp still with
    // the road's bridge over it.
    for (int y = 1; y <= 38; ++y) {
        RoadAt(20, y).height = -2;
        RoadAt(20, y).flags = kHexSwamp | kHexTrees;
        SetHexType(20, y, 10);
    }
    EXPECT_NE(BuildPavedRoad(3, 10, 36, 10, -1), -1);
    EXPECT_NE(BuildSecondaryRoad(3, 30, 36, 30, -1), -1);
    int crossed = 0;
    for (int y = 1; y <= 38; ++y) {
        const HexRecord& h = RoadAt(20, y);
        if (!(h.flags & (kHexPavedRoad | kHexSecondaryRoad))) continue;
        ++crossed;
        EXPECT_FALSE(h.flags & kHexTrees) << y;
        if (h.height >= 0)
            EXPECT_FALSE(h.flags & kHexSwamp) << y;
        else
            EXPECT_TRUE((h.flags & kHexSwamp) && (h.flags & (kHexWoodenBridge | kHexStoneBridge)))
                << y << ": flags " << h.flags;
    }
    EXPECT_GE(crossed, 2);
    for (const MapFault& f : CheckMapInvariants())
        EXPECT_NE(f.kind, MapFaultKind::kHeightWater) << f.x << ", " << f.y << ": " << f.what;
}

TEST_F(RoadBuilders, ARoadLeavingTheMapIsCutShortAndKeepsItsHexes) {
    EXPECT_EQ(BuildSecondaryRoad(20, 20, 20, 60, -1), -1);
    EXPECT_TRUE(RoadAt(20, 20).flags & kHexSecondaryRoad);
    EXPECT_TRUE(RoadAt(20, 30).flags & kHexSecondaryRoad ||
                RoadAt(21, 30).flags & kHexSecondaryRoad ||
                RoadAt(19, 30).flags & kHexSecondaryRoad);
}

// A road that starts on wet ground starts on a bridge of its kind: the
// railway's and the tramline's bridges carry their own flag too.
TEST_F(RoadBuilders, ARoadStartingOnWetGroundStartsOnItsBridge) {
    struct Case {
        int (*build)(int, int, int, int, int);
        uint32_t bridgeFlags;
    };
    const Case cases[] = {
        {BuildSecondaryRoad, kHexWoodenBridge},
        {BuildPavedRoad, kHexStoneBridge},
        {BuildRailway, kHexStoneBridge | kHexRailway},
        {BuildTramline, kHexWoodenBridge | kHexTramline},
    };
    for (const Case& c : cases) {
        ResetGeneratorState(40, 40);
        RoadAt(10, 20).height = -1;
        RoadAt(10, 20).flags = kHexSwamp;
        c.build(10, 20, 30, 20, -1);
        EXPECT_EQ(+RoadAt(10, 20).flags, kHexSwamp | c.bridgeFlags) << c.bridgeFlags;
    }
}

// A road from the top row to the bottom row: the border hexes get no tile.
TEST_F(RoadBuilders, ARoadFromBorderToBorder) {
    BuildSecondaryRoad(20, 0, 20, gMaxY - 1, -1);
    EXPECT_EQ(gRoad[20 * kMapMaxY + 0], -1);
    EXPECT_EQ(gRoad[20 * kMapMaxY + gMaxY - 1], -1);
    int laid = 0;
    for (int y = 1; y <= gMaxY - 2; ++y)
        for (int x = 1; x <= gMaxX - 2; ++x)
            laid += gRoad[x * kMapMaxY + y] >= 0;
    EXPECT_GE(laid, gMaxY - 2);
}

// A paved road over a paved road: the old tile moves down a layer, and a
// known pair becomes one junction tile.
TEST_F(RoadBuilders, APavedRoadOverAPavedRoadShiftsOrMerges) {
    const int16_t old = int16_t(TileOfSet24(1004));
    for (int y = 1; y <= 38; ++y) {
        gPaved[20 * kMapMaxY + y] = old;
        RoadAt(20, y).flags = kHexPavedRoad;
    }
    BuildPavedRoad(2, 20, 37, 20, -1);
    int crossed = 0, merged = 0;
    for (int y = 1; y <= 38; ++y) {
        const int i = 20 * kMapMaxY + y;
        if (gPaved[i] == old) continue;
        ++crossed;
        bool junction = false;
        for (const RoadCrossing& c : kRoadCrossings)
            junction = junction || gPaved[i] == TileOfSet24(c.junction);
        if (junction && gRoad[i] == -1)
            ++merged;
        else
            EXPECT_EQ(gRoad[i], old) << y;
    }
    EXPECT_GE(crossed, 1);
    EXPECT_GE(merged, 1);
}

} // namespace

namespace {

// Bridges over water and ice go with their road tiles; a bridge on dry
// ground stays.
TEST_F(RoadBuilders, BridgesAreClearedFromWaterAndIce) {
    LayWaterColumn(20, 1, 38);
    gTerId[21 * kMapMaxY + 20] = 431;
    RoadAt(21, 20).flags = 0;
    BuildSecondaryRoad(3, 20, 36, 20, -1);
    RoadAt(25, 20).flags |= kHexWoodenBridge;
    ClearBridgesOnWater();
    for (int x = 1; x <= 38; ++x)
        for (int y = 1; y <= 38; ++y) {
            const HexRecord& h = RoadAt(x, y);
            const bool wet = (h.flags & kHexWater) || gTerId[x * kMapMaxY + y] == 431;
            if (!wet) continue;
            EXPECT_FALSE(h.flags & (kHexWoodenBridge | kHexStoneBridge)) << x << ", " << y;
            EXPECT_EQ(gRoad[x * kMapMaxY + y], -1) << x << ", " << y;
        }
    EXPECT_TRUE(RoadAt(25, 20).flags & kHexWoodenBridge);
}

// A cleared hex keeps no other mark: bridged water is plain water and
// bridged ice plain ice. The outer ring is left as it is.
TEST_F(RoadBuilders, AClearedBridgeLeavesPlainWaterOrIce) {
    const uint32_t bridged = kHexStoneBridge | kHexPavedRoad | kHexCrater | kHexSlope;
    RoadAt(5, 5).flags = kHexWater | kHexStream | bridged;
    RoadAt(6, 5).flags = kHexFields | bridged;
    gTerId[6 * kMapMaxY + 5] = 431;
    RoadAt(0, 5).flags = kHexWater | bridged;
    ClearBridgesOnWater();
    EXPECT_EQ(+RoadAt(5, 5).flags, +kHexWater);
    EXPECT_EQ(+RoadAt(6, 5).flags, 0u);
    EXPECT_EQ(+RoadAt(0, 5).flags, kHexWater | bridged);
}

} // namespace
