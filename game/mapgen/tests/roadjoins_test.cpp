#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapinvariants.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

using RoadJoins = MapGenTest;

int Index(int x, int y) {
    return x * kMapMaxY + y;
}

const RoadPiece* PieceOfIcon(int icon) {
    for (const RoadPiece& p : kRoadPieces)
        if (p.icon == icon) return &p;
    return nullptr;
}

std::set<int> ArmsOfIcon(int icon) {
    // Paved pieces are the secondary pieces + 52.
    const RoadPiece* p = PieceOfIcon(icon);
    if (!p) p = PieceOfIcon(icon - 52);
    if (!p) return {};
    return std::set<int>(p->arms, p->arms + p->armCount);
}

// Every junction piece has exactly the arms of its two pieces together.
TEST_F(RoadJoins, EveryJunctionIsTheUnionOfItsPieces) {
    for (const RoadCrossing& c : kRoadCrossings) {
        std::set<int> both = ArmsOfIcon(c.first);
        const std::set<int> second = ArmsOfIcon(c.second);
        ASSERT_FALSE(both.empty()) << c.first;
        ASSERT_FALSE(second.empty()) << c.second;
        both.insert(second.begin(), second.end());
        EXPECT_EQ(ArmsOfIcon(c.junction), both)
            << c.first << " + " << c.second << " -> " << c.junction;
    }
}

TEST_F(RoadJoins, CrossingPiecesMergeIntoTheirJunction) {
    struct Case {
        int paved, road, field;
        uint32_t flags;
        int wantPaved, wantRoad, wantField; // icons, -1 none
    };
    const Case cases[] = {
        {988, 989, -1, kHexPavedRoad, 990, -1, -1},
        {989, 988, -1, kHexPavedRoad, 990, -1, -1},
        {988, 989, -1, kHexPavedRoad | kHexSecondaryRoad, 988, 989, -1},
        {-1, 937, 936, kHexSecondaryRoad, -1, 938, -1},
        {-1, 937, 936, kHexSecondaryRoad | kHexPavedRoad, -1, 937, 936},
        {-1, 936, 936, kHexSecondaryRoad, -1, 936, 936},
    };
    const auto tile = [](int icon) { return icon < 0 ? -1 : TileOfSet24(icon); };
    for (const Case& c : cases) {
        const int i = Index(10, 10);
        gPaved[i] = int16_t(tile(c.paved));
        gRoad[i] = int16_t(tile(c.road));
        gField[i] = int16_t(tile(c.field));
        gBlock[i].flags = c.flags;
        FixRoadCrossingTile(10, 10);
        EXPECT_EQ(gPaved[i], tile(c.wantPaved)) << c.paved << " " << c.road;
        EXPECT_EQ(gRoad[i], tile(c.wantRoad)) << c.paved << " " << c.road;
        EXPECT_EQ(gField[i], tile(c.wantField)) << c.paved << " " << c.road;
    }
}

void LayRoad(int x, int y, int icon) {
    gRoad[Index(x, y)] = int16_t(TileOfSet24(icon));
    gBlock[Index(x, y)].flags |= kHexSecondaryRoad;
}

TEST_F(RoadJoins, ASecondaryRoadJoinsItsNeighbours) {
    int16_t out = 0;
    LayRoad(9, 10, 936);
    EXPECT_EQ(JoinSecondaryRoadTile(10, 10, &out), TileOfSet24(936));
    EXPECT_EQ(out, 3);
    LayRoad(11, 10, 936);
    EXPECT_EQ(JoinSecondaryRoadTile(10, 10, &out), TileOfSet24(936));
    EXPECT_EQ(out, 99);
    // A road from the south-east makes a three-armed piece.
    LayRoad(10, 11, 952);
    EXPECT_EQ(JoinSecondaryRoadTile(10, 10, &out), TileOfSet24(949));
    // Paved pieces do not join a secondary road, nor a railway.
    EXPECT_EQ(JoinPavedRoadTile(12, 10, &out), -1);
    EXPECT_EQ(JoinRailwayTile(12, 10, &out), -1);
    // On wet ground the road takes a bridge.
    gBlock[Index(12, 10)].height = -1;
    EXPECT_EQ(JoinSecondaryRoadTile(12, 10, &out), TileOfSet24(974));
    EXPECT_EQ(out, 3);
}

// On the border rows a road piece gets no tile, or a straight bridge when wet.
TEST_F(RoadJoins, BorderRowsTakeNoTileOrABridge) {
    int16_t out = 0;
    LayRoad(10, 1, 952);
    EXPECT_EQ(JoinSecondaryRoadTile(10, 0, &out), -1);
    const int last = gMaxY - 1;
    EXPECT_EQ(JoinSecondaryRoadTile(10, last, &out), -1);
    gBlock[Index(10, last)].height = -1;
    EXPECT_EQ(JoinSecondaryRoadTile(10, last, &out), TileOfSet24(976));
    EXPECT_EQ(out, 4);
}

// A wet hex between two roads of its kind that meet it from opposite sides
// takes the straight bridge that spans them, for each kind and axis; two
// roads meeting it at an angle no bridge spans get no bridge.
TEST_F(RoadJoins, AWetHexBetweenTwoRoadsTakesTheirBridge) {
    struct Kind {
        const char* name;
        int (*join)(int, int, int16_t*);
        int16_t* layer;
        int pieceShift, bridgeShift; // added to the set-24 tiles
    };
    const Kind kinds[] = {
        {"secondary", JoinSecondaryRoadTile, gRoad, 0, 0},
        {"paved", JoinPavedRoadTile, gPaved, 52, 52},
        {"railway", JoinRailwayTile, gRoad, 8250, 8250},
        {"tramline", JoinTramlineTile, gRoad, 8302, 8250},
    };
    struct Case {
        int armA, armB; // directions of the two roads
        int bridge;     // icon, -1 for no bridge
    };
    const Case cases[] = {{0, 3, 974}, {1, 4, 976}, {2, 5, 975}, {0, 2, -1}};
    // The straight piece of the axis of each direction.
    const int straight[6] = {936, 952, 937, 936, 952, 937};
    for (const Kind& k : kinds)
        for (const Case& c : cases) {
            ResetGeneratorState(40, 40);
            gBlock[Index(10, 10)].height = -1;
            for (const int arm : {c.armA, c.armB}) {
                int nx = 10, ny = 10;
                StepHex(arm, 1, &nx, &ny);
                k.layer[Index(nx, ny)] = int16_t(TileOfSet24(straight[arm]) + k.pieceShift);
            }
            int16_t out = 0;
            const int tile = k.join(10, 10, &out);
            if (c.bridge < 0) {
                for (const int bridge : {974, 975, 976})
                    EXPECT_NE(tile, TileOfSet24(bridge) + k.bridgeShift)
                        << k.name << " " << c.armA << "," << c.armB;
                continue;
            }
            EXPECT_EQ(tile, TileOfSet24(c.bridge) + k.bridgeShift)
                << k.name << " " << c.armA << "," << c.armB;
            EXPECT_EQ(out, c.armA) << k.name;
        }
}

void LayPaved(int x, int y, int icon) {
    gPaved[Index(x, y)] = int16_t(TileOfSet24(icon + 52));
    gBlock[Index(x, y)].flags |= kHexPavedRoad;
}

// No road piece of the inner map points at a hex that does not answer it.
bool EveryRoadArmAnswered() {
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y)
            for (const int16_t* layer : {gRoad, gPaved, gField}) {
                bool rail = false;
                const RoadPiece* p = RoadPieceOfTile(layer[Index(x, y)], &rail);
                for (int k = 0; p && k < p->armCount; ++k)
                    if (!IsRoadArmAnswered(x, y, rail, p->arms[k])) {
                        ADD_FAILURE() << "arm " << p->arms[k] << " of " << x << ", " << y;
                        return false;
                    }
            }
    return true;
}

// A secondary road that ends on a hex of the paved road turns into it and
// draws a junction; a branch cut short is taken back to the junction, which
// keeps the arms of the roads that stay; a stub sharing its hex with a
// paved road goes alone.
TEST_F(RoadJoins, RoadsThatStopAreJoinedOrTakenBack) {
    // Both roads run to the map's edge.
    for (int x = 1; x <= gMaxX - 2; ++x)
        LayPaved(x, 20, 936);
    for (int y = 21; y <= gMaxY - 2; ++y)
        LayRoad(15, y, y % 2 ? 955 : 954);
    gBlock[Index(15, 20)].flags |= kHexSecondaryRoad;
    RejoinRoadTiles();
    EXPECT_EQ(gRoad[Index(15, 20)], TileOfSet24(941)); // west and south-east
    // A branch north from (20, 20) stops after three hexes.
    for (int y = 17; y <= 19; ++y)
        LayRoad(20, y, y % 2 ? 955 : 954);
    gBlock[Index(20, 20)].flags |= kHexSecondaryRoad;
    RejoinRoadTiles();
    // A stub of the secondary road shares a hex with the paved road.
    gRoad[Index(8, 20)] = int16_t(TileOfSet24(952));
    gBlock[Index(8, 20)].flags |= kHexSecondaryRoad;
    TrimRoadStubs();
    EXPECT_EQ(gRoad[Index(20, 18)], -1);
    EXPECT_EQ(gRoad[Index(20, 20)], -1);
    EXPECT_EQ(gRoad[Index(8, 20)], -1);
    EXPECT_FALSE(gBlock[Index(8, 20)].flags & kHexSecondaryRoad);
    EXPECT_TRUE(gBlock[Index(8, 20)].flags & kHexPavedRoad);
    EXPECT_EQ(gPaved[Index(8, 20)], TileOfSet24(988));
    EXPECT_EQ(gRoad[Index(15, 25)], TileOfSet24(954 + 25 % 2));
    EXPECT_EQ(gRoad[Index(15, 20)], TileOfSet24(941));
    EXPECT_TRUE(EveryRoadArmAnswered());
}

// A bridge that fire broke is a break in its road: the roads on both banks
// still lead up to it, so re-joining and the trim keep them, bend and all,
// and the map check holds the broken span as a tile of the road set.
TEST_F(RoadJoins, RoadsLeadUpToABrokenBridge) {
    // From a house at (5, 8) the road bends at (6, 10) onto the bridge at
    // (7, 10); east of it a straight piece leads on to a house at (9, 10).
    gBlock[Index(5, 8)].flags |= kHexWoodenBuilding;
    gBlock[Index(9, 10)].flags |= kHexWoodenBuilding;
    LayRoad(5, 9, 952);
    LayRoad(6, 10, 943);
    LayRoad(8, 10, 936);
    struct Case {
        int broken;   // the broken span's icon
        int roadIcon; // the pieces' kind: secondary +0, paved +52
    };
    for (const Case c : {Case{980, 0}, Case{980 + 52, 52}}) {
        if (c.roadIcon) {
            for (const auto& [x, y, icon] : {std::tuple{5, 9, 952}, {6, 10, 943}, {8, 10, 936}}) {
                gRoad[Index(x, y)] = -1;
                gBlock[Index(x, y)].flags &= ~kHexSecondaryRoad;
                LayPaved(x, y, icon);
            }
        }
        HexRecord& bridge = gBlock[Index(7, 10)];
        bridge.height = -2;
        bridge.flags = kHexSwamp;
        gRoad[Index(7, 10)] = int16_t(TileOfSet24(c.broken));
        RejoinRoadTiles();
        TrimRoadStubs();
        int16_t* layer = c.roadIcon ? gPaved : gRoad;
        EXPECT_EQ(layer[Index(5, 9)], TileOfSet24(952 + c.roadIcon)) << c.broken;
        EXPECT_EQ(layer[Index(6, 10)], TileOfSet24(943 + c.roadIcon)) << c.broken;
        EXPECT_EQ(layer[Index(8, 10)], TileOfSet24(936 + c.roadIcon)) << c.broken;
        EXPECT_EQ(gRoad[Index(7, 10)], TileOfSet24(c.broken));
        EXPECT_TRUE(EveryRoadArmAnswered()) << c.broken;
        for (const MapFault& f : CheckMapInvariants())
            EXPECT_TRUE(f.kind != MapFaultKind::kTileOutsideSets &&
                        f.kind != MapFaultKind::kUnansweredArm)
                << f.x << ", " << f.y << ": " << f.what;
    }
}

// A paved road that meets two broken bridges beside it has three joined
// arms that no piece of three draws; the junction of four that would draw
// them points its fourth arm at open water, and the broken spans cannot give
// their arms back to the trim. The road takes the bend the spans' and road's
// arms allow instead, and no arm is left open.
TEST_F(RoadJoins, AJunctionBesideBrokenBridgesPointsAtNoWater) {
    const auto wet = [](int x, int y) {
        gBlock[Index(x, y)].height = -2;
        gBlock[Index(x, y)].flags = kHexSwamp;
    };
    // (20, 20) meets the span at (19, 19) by arm 4 and that at (20, 19) by
    // arm 5; a road runs east from it to the map's edge; south-west of it
    // (arm 2) lies water.
    for (const auto& [x, y, icon] : {std::tuple{19, 19, 982}, {20, 19, 981}}) {
        wet(x, y);
        gPaved[Index(x, y)] = int16_t(TileOfSet24(icon + 52));
    }
    wet(19, 21);
    for (int x = 20; x <= gMaxX - 2; ++x)
        LayPaved(x, 20, 936);
    RejoinRoadTiles();
    for (int round = 0; round < 8 && TrimRoadStubs() > 0; ++round)
        RejoinRoadTiles();
    EXPECT_EQ(gPaved[Index(20, 20)], TileOfSet24(943 + 52)); // north-west and east
    EXPECT_TRUE(EveryRoadArmAnswered());
}

// A street that stops short of a junction with no piece for the junction's
// other arms ends at a house: the street column's crossing at an even row
// has no piece for a branch to the east alone, and a corner of a street row
// and column would be a sharp turn. Taking the street back to the junction
// would leave it stopping there, and joining it again would take the row
// east of it back whole. The street keeps its last hex, with a house beyond.
TEST_F(RoadJoins, AStreetThatAJunctionNeedsEndsAtAHouse) {
    struct Case {
        const char* name;
        int columnFrom; // the street column's first row; it runs to the map's last
        int junction;   // the junction's piece
    };
    for (const Case c : {Case{"crossing", 1, 960}, Case{"corner", 20, 949}}) {
        ResetGeneratorState(40, 40);
        // A street row from the map's east edge to (16, 20), crossing a
        // street column at x = 20 that runs on to the map's bottom edge.
        for (int x = 16; x <= gMaxX - 2; ++x)
            LayPaved(x, 20, 936);
        for (int y = c.columnFrom; y <= gMaxY - 2; ++y)
            if (y != 20) LayPaved(20, y, y % 2 ? 955 : 954);
        RejoinRoadTiles();
        ASSERT_EQ(gPaved[Index(20, 20)], TileOfSet24(c.junction + 52)) << c.name;
        for (int round = 0; round < 8 && TrimRoadStubs() > 0; ++round)
            RejoinRoadTiles();
        EXPECT_EQ(gPaved[Index(20, 20)], TileOfSet24(c.junction + 52)) << c.name;
        EXPECT_EQ(gPaved[Index(19, 20)], TileOfSet24(936 + 52)) << c.name;
        EXPECT_EQ(gPaved[Index(30, 20)], TileOfSet24(936 + 52)) << c.name;
        EXPECT_TRUE(gBlock[Index(18, 20)].flags & (kHexStoneBuilding | kHexWoodenBuilding))
            << c.name;
        EXPECT_EQ(gPaved[Index(17, 20)], -1) << c.name;
        EXPECT_TRUE(EveryRoadArmAnswered()) << c.name;
    }
}

// Where a track crosses a railway, the rail's piece holds the road layer and
// the track's the paved layer; joining them again keeps both.
TEST_F(RoadJoins, ATrackAcrossARailwayKeepsBothPieces) {
    for (int x = 1; x <= gMaxX - 2; ++x) {
        gRoad[Index(x, 20)] = int16_t(TileOfSet24(936) + 8250);
        gBlock[Index(x, 20)].flags |= kHexRailway;
    }
    for (int y = 1; y <= gMaxY - 2; ++y)
        if (y != 20) LayRoad(15, y, y % 2 ? 955 : 954);
    gPaved[Index(15, 20)] = int16_t(TileOfSet24(954));
    gBlock[Index(15, 20)].flags |= kHexSecondaryRoad;
    RejoinRoadTiles();
    EXPECT_EQ(gRoad[Index(15, 20)], TileOfSet24(936) + 8250);
    EXPECT_EQ(gPaved[Index(15, 20)], TileOfSet24(954));
    EXPECT_EQ(TrimRoadStubs(), 0);
    EXPECT_TRUE(EveryRoadArmAnswered());
}

// Re-joining a joined network changes nothing.
TEST_F(RoadJoins, RejoiningIsStable) {
    for (int x = 3; x <= 30; ++x)
        LayRoad(x, 20, 936);
    for (int y = 5; y <= 30; ++y)
        LayRoad(15, y, 955);
    RejoinRoadTiles();
    const auto once = MapTablesImage();
    RejoinRoadTiles();
    EXPECT_TRUE(MapTablesImage() == once);
    EXPECT_EQ(gRoad[Index(3, 20)], TileOfSet24(936));
}

} // namespace
