#include "combat/rules/hitlocation.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/lineofsight.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

struct StepCase {
    int direction, x, y, ex, ey;
};

TEST(HexGeometry, StepsFollowTheOddRowShift) {
    const StepCase cases[] = {
        {1, 5, 4, 5, 5}, {1, 5, 5, 6, 6}, {4, 5, 5, 5, 4}, {0, 5, 4, 6, 4}, {3, 5, 4, 4, 4},
        {2, 5, 4, 4, 5}, {5, 5, 4, 5, 3}, {5, 5, 5, 6, 4}, {2, 5, 5, 5, 6}, {7, 5, 5, 5, 5},
    };
    for (const StepCase& c : cases) {
        int x = c.x, y = c.y;
        EXPECT_EQ(StepHex(c.direction, 1, &x, &y), +c.ex) << c.direction;
        EXPECT_EQ(y, +c.ey) << c.direction;
    }
    int x = 3, y = 3;
    StepHex(1, 0, &x, &y);
    EXPECT_EQ(x * 100 + y, 303);
    StepHex(0, 4, &x, &y);
    EXPECT_EQ(x * 100 + y, 703);
}

TEST(HexGeometry, DoubledCoordinatesRoundTrip) {
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            int X, Y, bx, by;
            HexToDoubled(x, y, &X, &Y);
            DoubledToHex(X, Y, &bx, &by);
            EXPECT_EQ(bx * 100 + by, x * 100 + y);
        }
}

TEST(HexGeometry, DistancesAndBearings) {
    EXPECT_EQ(HexDistance(0, 0, 2, 2), 3);
    EXPECT_EQ(HexDistance(0, 0, 0, 2), 2);
    EXPECT_EQ(HexDistance(0, 0, 3, 0), 3);
    EXPECT_EQ(EuclidDistance(0, 0, 1, 1), 1);
    EXPECT_EQ(EuclidDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(EuclidDistance(5, 5, 5, 5), 0);
    EXPECT_EQ(EuclidDistance(0, 0, 10, 5), 11); // 11.18
    // Every direction's neighbour lies at its bearing, from both row parities.
    for (int y : {4, 5})
        for (int d = 0; d < 6; ++d) {
            int x = 5, ny = y;
            StepHex(d, 1, &x, &ny);
            EXPECT_EQ(BearingBetweenHexes(5, y, x, ny), DirectionBearing(d)) << d << " row " << y;
        }
    EXPECT_EQ(DirectionBearing(0), 0);
    EXPECT_EQ(DirectionBearing(1), 63);
    EXPECT_EQ(DirectionBearing(2), 117);
    EXPECT_EQ(DirectionBearing(3), 180);
    EXPECT_EQ(DirectionBearing(4), 243);
    EXPECT_EQ(DirectionBearing(5), 297);
    EXPECT_EQ(BearingBetweenHexes(5, 4, 5, 4), 0);
}

// Bearings from the corners and the middle of the largest map to every hex
// of it stay inside 0..359; a hex far east and one row up, less than half a
// degree short of a full turn, is bearing 0, not 360.
TEST(HexGeometry, BearingsAcrossTheLargestMapStayBelow360) {
    EXPECT_EQ(BearingBetweenHexes(0, 2, 159, 1), 0);
    EXPECT_EQ(BearingBetweenHexes(0, 2, 159, 2), 0);
    EXPECT_EQ(BearingBetweenHexes(0, 2, 30, 1), 358);
    for (const auto& [x0, y0] : {std::pair{0, 0}, {0, 199}, {159, 0}, {159, 199}, {80, 100}})
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 160; ++x) {
                const int b = BearingBetweenHexes(x0, y0, x, y);
                ASSERT_GE(b, 0) << x0 << "," << y0 << " to " << x << "," << y;
                ASSERT_LT(b, 360) << x0 << "," << y0 << " to " << x << "," << y;
            }
}

// The bearing by the angle's cosine, as the game has always worked it out.
int BearingByCosine(int x1, int y1, int x2, int y2) {
    const double dx = (2 * x2 + (y2 & 1)) - (2 * x1 + (y1 & 1)), dy = 2 * (y2 - y1);
    const double h = std::hypot(dx, dy);
    if (h == 0) return 0;
    double e = std::acos(dx / h) * 180.0 / 3.14159;
    if (dy < 0) e = 360 - e;
    return WrapBearing(int(e + 0.5));
}

// Every step between two hexes of the largest map, from corners of both row
// parities, and steps from hexes off any map (a unit's unset destination,
// 255) give the bearing of the cosine to the degree.
TEST(HexGeometry, BearingsMatchTheCosineOverEveryStep) {
    const std::pair<int, int> origins[] = {{0, 0},   {0, 1},   {159, 198}, {159, 199},
                                           {0, 198}, {0, 199}, {159, 0},   {159, 1}};
    for (const auto& [x0, y0] : origins)
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 160; ++x)
                ASSERT_EQ(BearingBetweenHexes(x0, y0, x, y), BearingByCosine(x0, y0, x, y))
                    << x0 << "," << y0 << " to " << x << "," << y;
    const int far[][4] = {{0, 0, 255, 255}, {255, 255, 3, 7}, {-400, 5, 400, 6}, {10, 10, 10, 600}};
    for (const auto& f : far)
        EXPECT_EQ(BearingBetweenHexes(f[0], f[1], f[2], f[3]),
                  BearingByCosine(f[0], f[1], f[2], f[3]))
            << f[0] << "," << f[1] << " to " << f[2] << "," << f[3];
}

TEST(HexGeometry, DirectionSetsAndWrapping) {
    uint8_t flags[6];
    EXPECT_EQ(HexDirectionSet(flags, 5, 5, 5, 5), 0); // equal hexes: E and SE
    EXPECT_EQ(flags[0] + flags[1] * 10 + flags[2] + flags[3] + flags[4] + flags[5], 11);
    EXPECT_EQ(HexDirectionSet(nullptr, 5, 4, 2, 4), 3); // due west
    EXPECT_EQ(HexDirectionSet(nullptr, 5, 4, 5, 8), 1); // steep south: SE
    EXPECT_EQ(HexDirectionSet(nullptr, 5, 4, 4, 0), 4); // steep north, west of it
    EXPECT_EQ(WrapDirection(-1), 5);
    EXPECT_EQ(WrapDirection(6), 0);
    EXPECT_EQ(WrapBearing(370), 10);
    EXPECT_EQ(WrapBearing(-30), 330);
    EXPECT_EQ(WrapDifference(350, 10, 360), 20);
    EXPECT_EQ(WrapDifference(10, 350, 360), -20);
    EXPECT_EQ(AngleDifference(350, 10), 20);
    EXPECT_EQ(AngleDifference(0, 180), 180);
}

// Games saved by earlier versions may hold unit facings unreduced (a bearing
// of 350 towards a firer kept as 367); angles between bearings take both
// modulo 360.
TEST(HexGeometry, UnreducedFacingsCompareModulo360) {
    struct Case {
        int a, b, difference;
    };
    const Case cases[] = {
        {367, 0, 7}, {367, 350, 17}, {376, 180, 164}, {0, 367, 7}, {734, 10, 4}, {-367, 0, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AngleDifference(c.a, c.b), c.difference) << c.a << " vs " << c.b;
    EXPECT_EQ(WrapBearing(734), 14);
    EXPECT_EQ(WrapBearing(-400), 320);
}

// A neighbour gives its own direction even where the rows shift; beyond the
// neighbours the way is east or west, turned to a diagonal when the rows
// differ by more than 0.67 of the columns.
TEST(HexGeometry, DirectionTowardsAHex) {
    struct Case {
        int x0, y0, x1, y1, d;
    };
    const Case cases[] = {
        {10, 10, 12, 10, 0}, {10, 11, 11, 12, 1}, {10, 11, 10, 10, 4}, {10, 10, 9, 9, 4},
        {10, 10, 2, 0, 4},   {10, 10, 20, 2, 5},  {10, 10, 20, 15, 0}, {10, 10, 3, 30, 2},
        {10, 10, 4, 10, 3},  {10, 10, 12, 19, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectionToHex(c.x0, c.y0, c.x1, c.y1), +c.d)
            << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
}

TEST(HexGeometry, SlopedArmourIsThicknessOverCosine) {
    EXPECT_EQ(SlopedArmourThickness(50, 30), 58);
    EXPECT_EQ(SlopedArmourThickness(100, 60), 200);
    EXPECT_EQ(SlopedArmourThickness(80, 0), 80);
    EXPECT_EQ(SlopedArmourThickness(50, -30), 58);
}

// Two tanks on a 20 x 20 map: the target at (10, 10), the firer east or
// west of it.
class HitLocation : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        gMaxX = gMaxY = 20;
        gUnitCount = 2;
        for (int u = 0; u < 2; ++u) {
            gUnit[u].inUse = 1;
            gUnit[u].carrier = -1;
        }
        Place(0, 10, 10);
        Place(1, 14, 10);
    }
    void TearDown() override { ClearBattleState(); }
    static void Place(int u, int x, int y) {
        gLoc[u].x = int16_t(x);
        gLoc[u].y = int16_t(y);
    }
};

TEST_F(HitLocation, AShotAlongTheFacingStrikesThatQuadrant) {
    gUnit[0].hullFacing = 0; // facing the firer, which lies due east
    gUnit[0].turretFacing = 0;
    for (int seed = 1; seed < 40; ++seed) {
        SetRandomSeed(uint32_t(seed));
        int part = -1;
        const int q = RollHitLocation(0, 1, &part, false);
        ASSERT_GE(part, 0);
        if (part < 2)
            EXPECT_EQ(q, 0) << seed;
        else
            EXPECT_EQ(q, 4);
    }
    gUnit[0].hullFacing = gUnit[0].turretFacing = 180; // its rear to the firer
    SetRandomSeed(7);
    int part;
    const int q = RollHitLocation(0, 1, &part, false);
    EXPECT_EQ(q, part < 2 ? 2 : 4);
    EXPECT_EQ(HitAngle(0, 1, 2, 0), 0);
    EXPECT_EQ(HitAngle(0, 1, 0, 0), 180);
    EXPECT_EQ(HitAngle(0, 1, 0, 2), 70);
}

TEST_F(HitLocation, AHigherFirerAddsTenToThePartRoll) {
    // The same draws with and without the height difference: a roll in
    // 60..69 strikes the hull from level ground and the turret from above.
    int changed = 0;
    for (int seed = 1; seed < 200; ++seed) {
        SetRandomSeed(uint32_t(seed));
        int flat;
        RollHitLocation(0, 1, &flat, false);
        gBlock[14 * kMapMaxY + 10].height = 10; // exactly 9 higher + 1
        SetRandomSeed(uint32_t(seed));
        int high;
        RollHitLocation(0, 1, &high, false);
        gBlock[14 * kMapMaxY + 10].height = 9;
        SetRandomSeed(uint32_t(seed));
        int level;
        RollHitLocation(0, 1, &level, false);
        gBlock[14 * kMapMaxY + 10].height = 0;
        EXPECT_EQ(level, flat);
        EXPECT_GE(high, flat);
        changed += high != flat;
    }
    EXPECT_GT(changed, 0);
}

TEST_F(HitLocation, AnOffMapFirerReadsLevelGround) {
    Place(1, -1, -1); // artillery off the map
    gBlock[0].height = 500;
    SetRandomSeed(3);
    int part;
    const int a = RollHitLocation(0, 1, &part, false);
    gBlock[0].height = 0;
    SetRandomSeed(3);
    int part2;
    EXPECT_EQ(RollHitLocation(0, 1, &part2, false), a);
    EXPECT_EQ(part, part2);
}

// Line of sight on small hand-drawn maps: a 20 x 20 map of level ground.
class LineOfSight : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        gMaxX = gMaxY = 20;
    }
    void TearDown() override { ClearBattleState(); }
    static HexRecord& Hex(int x, int y) { return gBlock[x * kMapMaxY + y]; }
};

TEST_F(LineOfSight, NeighboursAndOpenGroundKeepTheBudget) {
    for (int d = 0; d < 6; ++d) {
        int x = 8, y = 8;
        StepHex(d, 1, &x, &y);
        Hex(x, y).smoke = 50; // the end hexes are never charged
        EXPECT_EQ(HasLineOfSight(8, 8, x, y, 5, 5, 40, false), 40) << d;
        Hex(x, y).smoke = 0;
    }
    EXPECT_EQ(HasLineOfSight(2, 5, 12, 5, 5, 5, 40, false), 40);
    EXPECT_EQ(HasLineOfSight(2, 5, 12, 11, 5, 5, 40, false), 40);
}

TEST_F(LineOfSight, ARidgeBlocksWhateverTheBudget) {
    for (int y = 1; y < 19; ++y)
        Hex(6, y).height = 30;
    EXPECT_EQ(HasLineOfSight(2, 5, 12, 5, 5, 5, 30000, false), -1);
    EXPECT_EQ(HasLineOfSight(2, 5, 12, 8, 5, 5, 30000, true), -1);
    // Eyes above the ridge see over it.
    EXPECT_EQ(HasLineOfSight(2, 5, 12, 5, 40, 40, 10, false), 10);
}

TEST_F(LineOfSight, SmokeAndObstaclesSpendTheBudget) {
    Hex(6, 5).smoke = 101;
    EXPECT_EQ(TraceSightLine(2, 5, 5, 12, 5, 5, 100, true), 85);
    Hex(6, 5).smoke = 30;
    EXPECT_EQ(TraceSightLine(2, 5, 5, 12, 5, 5, 100, true), 98);
    EXPECT_EQ(TraceSightLine(2, 5, 5, 12, 5, 5, 100, false), 70);
    Hex(6, 5).smoke = 0;
    // Woods above the line cost their density; at or below it only smoke.
    Hex(8, 5).obstacleHeight = 6;
    Hex(8, 5).density = 25;
    EXPECT_EQ(HasLineOfSight(2, 5, 12, 5, 5, 5, 100, false), 75);
    EXPECT_EQ(HasLineOfSight(2, 5, 12, 5, 6, 6, 100, false), 100);
    EXPECT_EQ(HasLineOfSight(2, 5, 12, 5, 5, 5, 20, false), -5);
}

TEST_F(LineOfSight, TheReverseTraceDecidesTheRemainder) {
    Hex(7, 5).density = 10;
    Hex(7, 5).obstacleHeight = 5;
    // From low ground the wood stands above the line both ways.
    EXPECT_EQ(HasLineOfSight(2, 5, 12, 5, 0, 0, 50, false), 40);
    // A line that is blocked one way is not seen even if the other sees.
    Hex(4, 5).height = 8;
    EXPECT_LT(HasLineOfSight(2, 5, 12, 5, 9, 0, 50, false), 0);
}

TEST_F(LineOfSight, TheMapBorderBoundsTheTrace) {
    EXPECT_EQ(HasLineOfSight(0, 5, 6, 5, 5, 5, 10, false), -1);
    EXPECT_EQ(HasLineOfSight(6, 5, 6, 0, 5, 5, 10, false), -1);
    EXPECT_EQ(HasLineOfSight(19, 5, 19, 9, 5, 5, 10, false), 10); // border column traced
    EXPECT_EQ(HasLineOfSight(20, 5, 10, 5, 5, 5, 10, false), -1);
}

// The hexes a sight line enters after its first, up to the target's, with
// the height of the line on entering each, as the shared stepper walks it.
std::vector<std::pair<std::pair<int, int>, int>> SteppedLine(int x0, int y0, int h0, int x1, int y1,
                                                             int h1) {
    std::vector<std::pair<std::pair<int, int>, int>> entered;
    SetupLineTrace(x0, y0, h0, x1, y1, h1);
    int lastX = x0, lastY = y0;
    for (int i = 0; i < gLineTracer.steps; ++i) {
        for (int axis = 0; axis < 3; ++axis)
            StepLineAxis(axis);
        int x, y;
        DoubledToHex(gLineTracer.position[0], gLineTracer.position[1], &x, &y);
        if (x == lastX && y == lastY) continue;
        if (x == x1 && y == y1) break;
        entered.push_back({{x, y}, gLineTracer.position[2]});
        lastX = x;
        lastY = y;
    }
    return entered;
}

struct SteppedCase {
    int x0, y0, h0, x1, y1, h1;
};

// The trace meets every hex at the height the shared stepper gives on
// entering it: a wall of that height lets the line pass, one a unit
// higher stops it. Steep lines (an aircraft above the ground, a diver
// under it) climb several units a step.
TEST_F(LineOfSight, TheTraceMeetsEachHexAtTheSteppedHeight) {
    const SteppedCase cases[] = {
        {2, 5, 5, 17, 5, 5},     {2, 5, 250, 12, 11, 3}, {17, 14, 3, 3, 2, 240},
        {9, 2, -40, 10, 17, 60}, {3, 3, 7, 4, 16, 700},  {16, 9, 90, 2, 10, -30},
        {5, 12, 0, 14, 3, 1},    {11, 4, 300, 12, 5, 0}, {4, 17, 33, 18, 16, 34},
    };
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            Hex(x, y).height = -1000;
    for (const SteppedCase& c : cases) {
        const auto entered = SteppedLine(c.x0, c.y0, c.h0, c.x1, c.y1, c.h1);
        ASSERT_FALSE(entered.empty());
        for (const auto& [hex, h] : entered) {
            HexRecord& wall = Hex(hex.first, hex.second);
            wall.height = int16_t(h);
            EXPECT_EQ(TraceSightLine(c.x0, c.y0, c.h0, c.x1, c.y1, c.h1, 20, false), 20)
                << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1 << " at " << hex.first
                << "," << hex.second;
            wall.height = int16_t(h + 1);
            EXPECT_EQ(TraceSightLine(c.x0, c.y0, c.h0, c.x1, c.y1, c.h1, 20, false), -1)
                << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1 << " at " << hex.first
                << "," << hex.second;
            wall.height = -1000;
        }
    }
}

TEST(LinePoints, TheStepperWalksEveryPointOnce) {
    EXPECT_EQ(TraceLinePoints(3, 3, 3, 3, 0), 0);
    ASSERT_EQ(TraceLinePoints(0, 0, 10, 4, 0), 10);
    EXPECT_EQ(+gLinePoints[9].x, 10);
    EXPECT_EQ(+gLinePoints[9].y, 4);
    EXPECT_EQ(+gLinePoints[0].x, 1);
    ASSERT_EQ(TraceLinePoints(0, 0, 10, 4, 5), 10);
    EXPECT_EQ(+gLinePoints[4].x, 10); // after skipping 5 points
    ASSERT_EQ(TraceLinePoints(0, 0, 2000, 0, 0), 2000);
    EXPECT_EQ(+gLinePoints[639].x, 640);
}

} // namespace
