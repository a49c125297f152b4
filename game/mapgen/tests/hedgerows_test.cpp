// Hedgerows, trenches, field and road banks and embankments on small maps.
#include <gtest/gtest.h>
#include <vector>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/tilelayers.h"
#include "mapgen/rules/banks.h"
#include "mapgen/rules/hedgeline.h"
#include "mapgen/rules/hedgerows.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "orders/rules/orderside.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

using Hedgerows = MapGenTest;
constexpr uint32_t kTrench = 0x100000;

HexRecord& HedgerowAt(int x, int y) {
    return gBlock[x * kMapMaxY + y];
}
int HedgerowIndex(int x, int y) {
    return x * kMapMaxY + y;
}

TEST_F(Hedgerows, MakeHedgerowHexRaisesTheObstacleOverTheGround) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        ResetGeneratorState(20, 20, 1, seed);
        HedgerowAt(5, 5).height = 30;
        HedgerowAt(5, 5).flags = kHexTrees | kHexRough;
        gField[HedgerowIndex(5, 5)] = 12;
        MakeHedgerowHex(5, 5);
        EXPECT_GE(+HedgerowAt(5, 5).obstacleHeight, 34);
        EXPECT_LE(+HedgerowAt(5, 5).obstacleHeight, 35);
        EXPECT_EQ(+HedgerowAt(5, 5).flags, kHexHedgerow);
        EXPECT_EQ(+HedgerowAt(5, 5).density, 20);
        EXPECT_EQ(gField[HedgerowIndex(5, 5)], -1);
    }
    // A low hex is left alone.
    HedgerowAt(6, 6).height = -1;
    MakeHedgerowHex(6, 6);
    EXPECT_EQ(+HedgerowAt(6, 6).flags, 0u);
}

TEST_F(Hedgerows, AHedgerowSkipsLowGroundAndGoesOn) {
    HedgerowAt(8, 10).height = -1;
    EXPECT_NE(BuildHedgerow(5, 10, 12, 10, 99), -1);
    for (int x = 5; x <= 12; ++x) {
        if (x == 8) {
            EXPECT_FALSE(HedgerowAt(x, 10).flags & kHexHedgerow);
            EXPECT_EQ(gRiver[HedgerowIndex(x, 10)], -1);
            continue;
        }
        EXPECT_NE(gRiver[HedgerowIndex(x, 10)], -1) << x;
        EXPECT_GE(+HedgerowAt(x, 10).height, 4) << x;
    }
    EXPECT_EQ(gRiver[HedgerowIndex(6, 10)], TileOfSet50(133));
    for (int x = 6; x <= 11; ++x)
        if (x != 8) {
            EXPECT_EQ(+HedgerowAt(x, 10).flags, kHexHedgerow) << x;
        }
}

// A hedge cut to one hex by the passes after it is taken away; the pieces
// of a longer hedge, its ends too, stay.
TEST_F(Hedgerows, AHedgeOfOneHexIsTakenAway) {
    EXPECT_NE(BuildHedgerow(5, 10, 12, 10, 99), -1);
    EXPECT_NE(BuildHedgerow(5, 20, 6, 20, 99), -1);
    // A road through (6, 10) and (7, 10) and water over (6, 20) leave
    // (5, 10) and (5, 20) alone.
    for (const int x : {6, 7})
        gRiver[HedgerowIndex(x, 10)] = -1, HedgerowAt(x, 10).flags = kHexSecondaryRoad;
    gRiver[HedgerowIndex(6, 20)] = -1;
    HedgerowAt(6, 20).flags = kHexWater;
    EXPECT_EQ(TakeLoneHedgerows(), 2);
    for (const int y : {10, 20}) {
        EXPECT_EQ(gRiver[HedgerowIndex(5, y)], -1);
        EXPECT_FALSE(HedgerowAt(5, y).flags & kHexHedgerow);
        EXPECT_EQ(+HedgerowAt(5, y).obstacleHeight, 0);
    }
    for (int x = 8; x <= 12; ++x)
        EXPECT_NE(gRiver[HedgerowIndex(x, 10)], -1) << x;
    EXPECT_EQ(TakeLoneHedgerows(), 0);
}

// A hedgerow hex laid beside a hedge that runs past it joins nothing: its
// piece is only the one the joiner copied from a neighbour, pointing at
// hexes without hedge. It is taken away; the hedge beside it stays.
TEST_F(Hedgerows, AHedgeHexThatNoNeighbourJoinsIsTakenAway) {
    EXPECT_NE(BuildHedgerow(5, 10, 12, 10, 99), -1);
    // (8, 11) touches (8, 10) and (9, 10), whose pieces run east and west;
    // it takes the piece of (9, 10), its north-east neighbour.
    MakeHedgerowHex(8, 11);
    int16_t out = 0;
    gRiver[HedgerowIndex(8, 11)] = int16_t(JoinHedgerowTile(8, 11, &out));
    ASSERT_EQ(gRiver[HedgerowIndex(8, 11)], gRiver[HedgerowIndex(9, 10)]);
    EXPECT_EQ(TakeLoneHedgerows(), 1);
    EXPECT_EQ(gRiver[HedgerowIndex(8, 11)], -1);
    EXPECT_FALSE(HedgerowAt(8, 11).flags & kHexHedgerow);
    for (int x = 5; x <= 12; ++x)
        EXPECT_TRUE(HedgerowAt(x, 10).flags & kHexHedgerow) << x;
}

TEST_F(Hedgerows, JoinersFallBackOrGiveNoHedgerowOnLowGround) {
    // An unjoined neighbour's tile is the fallback on dry ground only.
    int nx = 10, ny = 10;
    StepHex(5, 1, &nx, &ny); // the north-east neighbour, the last one looked at
    gRiver[HedgerowIndex(nx, ny)] = 1234;
    int16_t out = 0;
    EXPECT_EQ(JoinHedgerowTile(10, 10, &out), 1234);
    EXPECT_EQ(JoinTrenchTile(10, 10, &out), 1234);
    HedgerowAt(10, 10).height = -2;
    EXPECT_EQ(JoinHedgerowTile(10, 10, &out), -1);
    EXPECT_EQ(JoinTrenchTile(10, 10, &out), 1234);
    // A hedgerow neighbour to the west joins by one arm.
    gRiver[HedgerowIndex(9, 10)] = int16_t(TileOfSet50(133));
    HedgerowAt(10, 10).height = 0;
    EXPECT_EQ(JoinHedgerowTile(10, 10, &out), TileOfSet50(133));
    EXPECT_EQ(out, 3);
}

TEST_F(Hedgerows, TrenchesSpendBuildPointsInBattle) {
    struct Case {
        int editor, points, oldTrenchAt;
        int laid, result, pointsLeft;
    };
    const Case cases[] = {
        {0, 3, -1, 3, -1, 0}, // three points over five new hexes
        {0, 3, 6, 4, -1, 0},  // an old trench costs nothing
        {0, 9, -1, 5, 0, 4},  // enough for the whole line
        {0, 0, -1, 0, -1, 0}, // no points, no trench
        {0, 1, -1, 1, -1, 0}, // the start takes the last point; no hex is dug for nothing
        {1, 0, -1, 5, 0, 0},  // the editor digs for free
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "editor " << c.editor << " points " << c.points);
        ResetGeneratorState(20, 20);
        gEditorMode = uint8_t(c.editor);
        gOrdersSide = 1;
        gMineBuy2[1] = int16_t(c.points);
        if (c.oldTrenchAt >= 0) HedgerowAt(c.oldTrenchAt, 10).flags = kTrench;
        EXPECT_EQ(BuildTrenchLine(5, 10, 9, 10, 99), c.result);
        int laid = 0;
        for (int x = 5; x <= 9; ++x)
            laid += (HedgerowAt(x, 10).flags & kTrench) && gRiver[HedgerowIndex(x, 10)] != -1;
        EXPECT_EQ(laid, c.laid);
        EXPECT_EQ(gMineBuy2[1], c.pointsLeft);
        EXPECT_EQ(gMineBuy2[0], 0);
    }
}

TEST_F(Hedgerows, ATrenchOfTwoHexesDigsBoth) {
    gEditorMode = 1;
    EXPECT_EQ(BuildTrenchLine(5, 10, 6, 10, 99), 0);
    EXPECT_EQ(+HedgerowAt(5, 10).flags, kTrench);
    EXPECT_EQ(+HedgerowAt(6, 10).flags, kTrench);
    EXPECT_EQ(gRiver[HedgerowIndex(6, 10)], TileOfSet52(133));
}

TEST_F(Hedgerows, CandidatesBesideBlockingHexesAreDropped) {
    struct Case {
        uint32_t flags;
        int height;
        uint8_t city;
    };
    const Case cases[] = {{kHexStoneBuilding, 0, 0},
                          {kHexWoodenBuilding, 0, 0},
                          {0x1000000, 0, 0},
                          {kHexWater, 0, 0},
                          {0, -1, 0},
                          {0, 0, 1}};
    for (const Case& c : cases) {
        ResetGeneratorState(20, 20);
        gHedgeCandidate[HedgerowIndex(10, 10)] = 1;
        HedgerowAt(11, 10).flags = c.flags;
        HedgerowAt(11, 10).height = int16_t(c.height);
        gCityGridMark[HedgerowIndex(11, 10)] = c.city;
        PruneHedgerowCandidates();
        EXPECT_EQ(gHedgeCandidate[HedgerowIndex(10, 10)], 0) << c.flags << " " << c.height;
    }
}

TEST_F(Hedgerows, HedgerowsEncloseFields) {
    ResetGeneratorState(30, 30);
    for (int x = 10; x <= 14; ++x)
        for (int y = 10; y <= 14; ++y)
            HedgerowAt(x, y).flags = kHexFields;
    AddHedgerowsAroundFields();
    int hedges = 0;
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) {
            if (!(HedgerowAt(x, y).flags & kHexHedgerow)) continue;
            ++hedges;
            EXPECT_NE(gRiver[HedgerowIndex(x, y)], -1) << x << ", " << y;
            EXPECT_LE(HexDistance(x, y, 12, 12), 4) << x << ", " << y;
        }
    EXPECT_GE(hedges, 12);
    for (int x = 10; x <= 14; ++x)
        for (int y = 10; y <= 14; ++y)
            EXPECT_EQ(+HedgerowAt(x, y).flags, uint32_t(kHexFields));
}

// Field banks of each kind around a block of level-0 fields.
TEST_F(Hedgerows, FieldBanksByKind) {
    struct Case {
        int kind;
        bool raises, rough, trees;
    };
    const Case cases[] = {{1, true, true, true},
                          {2, true, true, true},
                          {3, false, true, true},
                          {4, true, false, false}};
    for (const Case& c : cases) {
        ResetGeneratorState(40, 40);
        for (int x = 5; x < 35; x += 6)
            for (int y = 5; y < 35; y += 6)
                SetHexType(x, y, 9);
        AddFieldBanks(c.kind);
        bool raised = false, rough = false, trees = false;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y) {
                raised = raised || HedgerowAt(x, y).height >= 10;
                rough = rough || (HedgerowAt(x, y).flags & kHexRough);
                trees = trees || (HedgerowAt(x, y).flags & kHexTrees);
            }
        EXPECT_EQ(raised, c.raises) << "kind " << c.kind;
        EXPECT_EQ(rough, c.rough) << "kind " << c.kind;
        EXPECT_EQ(trees, c.trees) << "kind " << c.kind;
    }
    // A field of level 1 is no source.
    ResetGeneratorState(40, 40);
    SetHexType(10, 10, 169);
    const std::vector<uint8_t> before = MapTablesImage();
    AddFieldBanks(1);
    EXPECT_EQ(MapTablesImage(), before);
}

TEST_F(Hedgerows, EmbankmentsRaiseLowRoads) {
    struct Case {
        int pavedOnly;
        uint32_t flags;
        int height;
        int newHeight;
        int paved = -1;
    };
    const Case cases[] = {{1, kHexPavedRoad, 3, 5},
                          {1, kHexSecondaryRoad, 3, 3},
                          {0, kHexSecondaryRoad, 3, 5},
                          {0, kHexPavedRoad, 12, 12},
                          {0, kHexPavedRoad, -1, -1},
                          {0, 0, 3, 3},
                          // The -2 of a building's hex counts as paving once
                          // the hex holds no building.
                          {0, 0, 3, 5, -2},
                          {0, kHexStoneBuilding, 3, 3, -2}};
    for (const Case& c : cases) {
        ResetGeneratorState(20, 20);
        gPaved[HedgerowIndex(5, 5)] = int16_t(c.paved);
        HedgerowAt(5, 5).flags = c.flags;
        HedgerowAt(5, 5).height = int16_t(c.height);
        HedgerowAt(5, 5).obstacleHeight = 2;
        RaiseRoadEmbankments(c.pavedOnly);
        EXPECT_EQ(+HedgerowAt(5, 5).height, c.newHeight) << c.pavedOnly << " " << c.flags;
        EXPECT_EQ(+HedgerowAt(5, 5).obstacleHeight, c.newHeight != c.height ? 7 : 2);
    }
}

TEST_F(Hedgerows, RoadsideBanksByRoadCode) {
    struct Case {
        int roadCode, settlement;
        bool rough, trees, hedges;
    };
    const Case cases[] = {{2, -1, false, true, false},
                          {0, 1, true, true, false},
                          {1, -1, false, false, true},
                          {2, 255, false, false, false}};
    for (const Case& c : cases) {
        ResetGeneratorState(40, 40);
        gRoadCode = int16_t(c.roadCode);
        gSettlementOption = int16_t(c.settlement);
        for (int x = 2; x < 38; ++x) {
            HedgerowAt(x, 20).flags = kHexSecondaryRoad;
            gRoad[HedgerowIndex(x, 20)] = int16_t(TileOfSet24(936));
        }
        AddRoadsideBanks();
        bool rough = false, trees = false, hedges = false;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y) {
                rough = rough || (HedgerowAt(x, y).flags & kHexRough);
                trees = trees || (HedgerowAt(x, y).flags & kHexTrees);
                hedges = hedges || (HedgerowAt(x, y).flags & kHexHedgerow);
            }
        EXPECT_EQ(rough, c.rough) << c.roadCode;
        EXPECT_EQ(trees, c.trees) << c.roadCode;
        EXPECT_EQ(hedges, c.hedges) << c.roadCode;
    }
}

// The tree chance beside a road: 20 with road code 0; with another code a
// draw above 50 makes it 15, else it is 75 (that draw is made only then).
TEST_F(Hedgerows, RoadsideTreeChanceByRoadCode) {
    struct Case {
        int roadCode;
        std::vector<LeadingDraws::Draw> draws; // rough, then the chance, then the trees
        bool trees;
    };
    const Case cases[] = {
        {0, {{99, 97}, {99, 19}}, true},           {0, {{99, 97}, {99, 20}}, false},
        {2, {{99, 97}, {99, 51}, {99, 14}}, true}, {2, {{99, 97}, {99, 51}, {99, 15}}, false},
        {2, {{99, 97}, {99, 50}, {99, 74}}, true}, {2, {{99, 97}, {99, 50}, {99, 75}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "road code " << c.roadCode << " draw " << c.draws.back().value);
        ResetGeneratorState(20, 20);
        gRoadCode = int16_t(c.roadCode);
        HedgerowAt(10, 10).flags = kHexSecondaryRoad;
        // Only the eastern neighbour is open ground.
        for (int d = 1; d < 6; ++d) {
            int x = 10, y = 10;
            StepHex(d, 1, &x, &y);
            gRiver[HedgerowIndex(x, y)] = 133;
        }
        {
            const LeadingDraws draws(c.draws);
            AddRoadsideBanks();
        }
        EXPECT_EQ((HedgerowAt(11, 10).flags & kHexTrees) != 0, c.trees);
        EXPECT_FALSE(HedgerowAt(11, 10).flags & kHexRough);
    }
}

} // namespace
