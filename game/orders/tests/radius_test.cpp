// The movement radius: which hexes a unit lights with the points it has
// left, and the formation moves and front arc of the orders phase.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movecost.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/moveunit.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kX = 20, kY = 20;

class Radius : public MoveScreenTest {
  protected:
    void SetUp() override {
        MoveScreenTest::SetUp();
        gPref[kPrefMoveRadius] = 1;
    }
    static int LitCount() {
        int lit = 0;
        for (int x = 0; x < gMaxX; ++x)
            for (int y = 0; y < gMaxY; ++y)
                lit += Hex(x, y).mark == 0;
        return lit;
    }
    static bool Lit(int x, int y) { return Hex(x, y).mark == 0; }
};

// A squad of 4 points on open ground (price 2) reaches two rings.
TEST_F(Radius, ASquadOnOpenGroundLightsTwoRings) {
    const int squad = Make(1, kMoveFoot, kX, kY);
    gUnit[squad].speed = 4;
    ShowMovementRadius(squad);
    EXPECT_EQ(LitCount(), 18);
    EXPECT_FALSE(Lit(kX, kY));
    EXPECT_EQ(gRadiusLeft[Index(kX, kY)], 4);
    EXPECT_EQ(gRadiusLeft[Index(kX + 1, kY)], 2);
    EXPECT_EQ(gRadiusLeft[Index(kX + 2, kY)], 0);
    EXPECT_EQ(gRadiusLeft[Index(kX + 3, kY)], -1);
    EXPECT_FALSE(gRadiusOrigin.active);
}

// An unmoved unit always lights each enterable neighbour, however dear; a
// unit that has moved lights only what its points pay.
TEST_F(Radius, TheFirstStepIsAlwaysShownWhenUnmoved) {
    const int tank = Make(13, kMoveTrack, kX, kY);
    gUnit[tank].speed = 2;
    for (int d = 0; d < 6; ++d) {
        int x = kX, y = kY;
        StepHex(d, 1, &x, &y);
        Hex(x, y).flags = d == 3 ? kHexImpassable : kHexStream; // 18, and one closed
    }
    ShowMovementRadius(tank);
    EXPECT_EQ(LitCount(), 5);
    EXPECT_FALSE(Lit(kX - 1, kY));
    EXPECT_EQ(gRadiusLeft[Index(kX + 1, kY)], 0);
    gUnit[tank].movesUsed = 1;
    ShowMovementRadius(tank);
    EXPECT_EQ(LitCount(), 0);
}

TEST_F(Radius, NoPointsOrAPinnedSquadLightNothing) {
    const int squad = Make(1, kMoveFoot, kX, kY);
    gUnit[squad].status = kStatusPinned;
    ShowMovementRadius(squad);
    EXPECT_EQ(LitCount(), 0);
    const int tank = Make(13, kMoveTrack, kX + 5, kY);
    gUnit[tank].status = kStatusPinned;
    ShowMovementRadius(tank);
    EXPECT_GT(LitCount(), 0);
    gUnit[tank].movesUsed = gUnit[tank].speed;
    ShowMovementRadius(tank);
    EXPECT_EQ(LitCount(), 0);
}

TEST_F(Radius, WithThePreferenceOffTheMarksAreOnlyCleared) {
    const int squad = Make(1, kMoveFoot, kX, kY);
    Hex(3, 3).mark = 1;
    gPref[kPrefMoveRadius] = 0;
    ShowMovementRadius(squad);
    EXPECT_EQ(LitCount(), gMaxX * gMaxY);
}

TEST_F(Radius, AnAircraftLightsACircleOfItsPoints) {
    const int plane = Make(44, kMoveAir, kX, kY);
    gUnit[plane].speed = 3;
    ShowMovementRadius(plane);
    EXPECT_TRUE(Lit(kX + 3, kY));
    EXPECT_FALSE(Lit(kX + 4, kY));
    EXPECT_TRUE(Lit(kX, kY));
    EXPECT_EQ(LitCount(), 37);
}

// A corridor of road longer than the stack: the display stops when the
// stack is full, 222 entries deep, and writes nothing beyond it.
TEST_F(Radius, ALongReachIsCutAtTheStackDepth) {
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            Close(x, y);
    for (int y = 2; y <= 36; y += 2) {
        for (int x = 2; x <= 37; ++x)
            Hex(x, y).flags = kHexPavedRoad;
        Hex((y / 2) % 2 ? 37 : 2, y + 1).flags = kHexPavedRoad; // the bend to the next row
    }
    const int tank = Make(13, kMoveTrack, 2, 2);
    gUnit[tank].speed = 250;
    ShowMovementRadius(tank);
    EXPECT_EQ(LitCount(), kRadiusStackSize);
}

// The points each hex keeps, worked out as the fixed point of the rule: a
// hex with points p >= 1 lets a neighbour of price c <= p keep p - c (a
// unit that has not moved may take its first step at any price short of
// closed, keeping 0); repeat over the whole map until nothing changes.
std::vector<int> ReferenceReach(int unit, int left, int firstStep) {
    std::vector<int> best(kMapHexes, -1);
    best[size_t(HexIndex(gLoc[unit].x, gLoc[unit].y))] = left;
    const MoverFacts mover = ReadMoverFacts(unit);
    for (bool changed = true; changed;) {
        changed = false;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y) {
                const int points = best[size_t(HexIndex(x, y))];
                if (points < 1) continue;
                for (int d = 0; d < 6; ++d) {
                    int nx = x, ny = y;
                    StepHex(d, 1, &nx, &ny);
                    if (!IsInnerHex(nx, ny)) continue;
                    gRadiusOrigin = {1, int16_t(x), int16_t(y)};
                    const int cost = MoverCostToHex(nx, ny, mover, 0);
                    const bool first = points == firstStep && cost < kImpassableCost;
                    if (cost > points && !first) continue;
                    int& kept = best[size_t(HexIndex(nx, ny))];
                    if (kept >= std::max(points - cost, 0)) continue;
                    kept = std::max(points - cost, 0);
                    changed = true;
                }
            }
    }
    gRadiusOrigin.active = 0;
    return best;
}

// Woods, fields, roads, slopes and closed hexes at random, units of both
// sides about, and movers of each kind with points from a few to a whole
// turn's, moved or not: every hex keeps the points of the fixed point and is
// lit when reached, the unit's own hex only when a step comes back to it.
TEST_F(Radius, EveryHexKeepsTheMostPointsAnyWayLeaves) {
    std::mt19937 rng(23);
    const uint32_t grounds[] = {0,
                                0,
                                kHexTrees,
                                kHexFields,
                                kHexPavedRoad,
                                kHexSecondaryRoad,
                                kHexRough,
                                kHexImpassable,
                                kHexSlope,
                                kHexStream};
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) {
            Hex(x, y).flags = grounds[rng() % std::size(grounds)];
            Hex(x, y).height = int16_t(rng() % 4);
        }
    for (int n = 0; n < 12; ++n)
        Make(1, kMoveFoot, 2 + int(rng() % 36), 2 + int(rng() % 36));
    const int kinds[] = {kMoveFoot, kMoveWheel, kMoveTrack};
    for (int round = 0; round < 24; ++round) {
        const int x = 2 + int(rng() % 36), y = 2 + int(rng() % 36);
        Hex(x, y).flags &= ~kHexImpassable;
        const int u = Make(round % 2 ? 13 : 1, kinds[round % 3], x, y);
        gUnit[u].speed = uint8_t(4 + rng() % 60);
        gUnit[u].movesUsed = uint8_t(round % 4 == 0 ? rng() % 4 : 0);
        const int left = gUnit[u].speed - gUnit[u].movesUsed;
        ShowMovementRadius(u);
        const std::vector<int> expected =
            ReferenceReach(u, left, gUnit[u].movesUsed == 0 ? left : -1);
        int differing = 0, wronglyLit = 0;
        for (int hx = 0; hx < gMaxX; ++hx)
            for (int hy = 0; hy < gMaxY; ++hy) {
                const int i = HexIndex(hx, hy);
                differing += gRadiusLeft[i] != expected[size_t(i)];
                const bool reached = expected[size_t(i)] >= 0 && !(hx == x && hy == y);
                wronglyLit += Lit(hx, hy) != reached;
            }
        EXPECT_EQ(differing, 0) << "round " << round;
        EXPECT_EQ(wronglyLit, 0) << "round " << round;
        gUnit[u].inUse = 0;
    }
}

class Formation : public MoveScreenTest {
  protected:
    // A member of formation 3 at its position, standing at (x, y).
    int Member(int unitClass, int kind, int position, int x, int y) {
        const int u = Make(unitClass, kind, x, y);
        gUnit[u].formation = 3;
        gUnit[u].formPosition = uint8_t(position);
        gUnit[u].speed = 60;
        return u;
    }
    static bool At(int u, int x, int y) { return gLoc[u].x == x && gLoc[u].y == y; }
};

// The shape around the ordered hex, the second rank towards the side's own
// edge; positions of 10 and more wrap round the table.
struct PlaceCase {
    const char* name;
    int edge;
    int position;
    int dx, dy;
};

const PlaceCase kPlaces[] = {
    {"the leader on the hex", 0, 0, 0, 0},     {"1 above it", 0, 1, 0, -1},
    {"4 nearer the left edge", 0, 4, -1, 0},   {"4 nearer the right edge", 1, 4, 1, 0},
    {"9 at the foot, right edge", 1, 9, 1, 2}, {"a launched craft counts from 50", 0, 54, -1, 0},
    {"12 takes the place of 2", 0, 12, 0, 1},  {"63 takes the place of 3", 1, 63, 0, -2},
};

class Places : public Formation, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Places, FollowTheShapeTable) {
    const PlaceCase& c = GetParam();
    gScenario.mapEdge[0] = uint8_t(c.edge);
    const int u = Member(1, kMoveFoot, c.position, 5, 5);
    int px, py;
    FormationPlace(u, 20, 20, &px, &py);
    EXPECT_EQ(px, 20 + c.dx);
    EXPECT_EQ(py, 20 + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Table, Places, ::testing::ValuesIn(kPlaces), CaseName<PlaceCase>);

TEST_F(Formation, MembersWalkToTheirPlaces) {
    const int a = Member(1, kMoveFoot, 0, 10, 10);
    const int b = Member(1, kMoveFoot, 4, 10, 12);
    MoveFormation(3, 20, 10);
    EXPECT_TRUE(At(a, 20, 10));
    EXPECT_TRUE(At(b, 19, 10));
}

TEST_F(Formation, ARoadHexDrawsEveryMemberToItself) {
    Hex(20, 10).flags = kHexPavedRoad;
    const int a = Member(13, kMoveTrack, 1, 10, 10);
    MoveFormation(3, 20, 10);
    EXPECT_TRUE(At(a, 20, 10));
}

// Pinned wheels stay, a pinned tank moves, a retreating unit never does.
TEST_F(Formation, OnlyAbleMembersMove) {
    const int wheels = Member(27, kMoveWheel, 0, 10, 10);
    const int tank = Member(13, kMoveTrack, 1, 10, 14);
    const int retreating = Member(13, kMoveTrack, 2, 10, 18);
    gUnit[wheels].status = kStatusPinned;
    gUnit[tank].status = kStatusPinned;
    gUnit[retreating].status = kStatusRetreating;
    MoveFormation(3, 20, 10);
    EXPECT_TRUE(At(wheels, 10, 10));
    EXPECT_TRUE(At(tank, 20, 9));
    EXPECT_TRUE(At(retreating, 10, 18));
}

// The arc follows the hull, or the turret of an armoured class with one.
TEST_F(Formation, TheFrontArcFollowsTheTurretOfATank) {
    const int tank = Make(13, kMoveTrack, kX, kY);
    gLoc[tank].sprite[1] = 5;
    gUnit[tank].hullFacing = 0;
    gUnit[tank].turretFacing = 180;
    EXPECT_TRUE(IsInFrontArc(tank, kX - 5, kY));
    EXPECT_FALSE(IsInFrontArc(tank, kX + 5, kY));
    const int scouts = Make(80, kMoveFoot, kX, kY + 4); // no armour: the hull counts
    gUnit[scouts].hullFacing = 0;
    gUnit[scouts].turretFacing = 180;
    EXPECT_TRUE(IsInFrontArc(scouts, kX + 5, kY + 4));
    EXPECT_FALSE(IsInFrontArc(scouts, kX + 5, kY + 10));
}

// The arc display darkens what the unit does not see on the map and leaves
// the edge columns off the map as they were.
TEST_F(Formation, TheArcLeavesTheEdgeColumnsAlone) {
    const int tank = Make(13, kMoveTrack, kX, kY);
    gUnit[tank].hullFacing = 0;
    MarkArcVisibleHexes(tank);
    EXPECT_EQ(+Hex(kX - 5, kY).mark, 1); // behind the unit
    EXPECT_EQ(+Hex(0, kY).mark, 0);
    EXPECT_EQ(+Hex(gMaxX - 1, kY).mark, 0);
}

} // namespace
