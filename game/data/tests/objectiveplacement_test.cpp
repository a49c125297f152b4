#include "data/rules/objectiveplacement.h"

#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"
#include "platform/settings.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

constexpr uint32_t kImpassable = 0x40000000;

// Every draw answers the same value, cut to the draw's range: the two draws
// of a "+ Random (n) - Random (n)" cancel, so a centre lands on its column.
struct ConstantDraws : RandomSource {
    explicit ConstantDraws(int32_t k) : k(k) {}
    int32_t Below(int32_t n) override { return std::min(n - 1, k); }
    int32_t k;
};

// Answers every draw with k (cut to its range) and keeps the range of each,
// in order.
struct RecordedDraws : RandomSource {
    explicit RecordedDraws(int32_t k) : k(k) {}
    int32_t Below(int32_t n) override {
        ranges.push_back(n);
        return std::min(n - 1, k);
    }
    int32_t k;
    std::vector<int32_t> ranges;
};

// A battle on an open map of w x h hexes: missions (m0, m1), player 1 on
// `edge0`, player 2 on the other edge, objectives worth 50 as a new map
// leaves them.
void NewMap(int w, int h, int m0, int m1, int edge0 = 0, int compSide = 1, int shotgun = 50) {
    std::memset(gBlock, 0, sizeof gBlock);
    gMaxX = w;
    gMaxY = h;
    gScenario.mission[0] = uint8_t(m0);
    gScenario.mission[1] = uint8_t(m1);
    gScenario.mapEdge[0] = uint8_t(edge0);
    gScenario.mapEdge[1] = uint8_t(1 - edge0);
    gCompSide = uint16_t(compSide);
    gShotgunPercent = int16_t(shotgun);
    for (int i = 0; i < kObjectiveCount; ++i)
        gScenario.objectiveValue[i] = 50;
}

void SetFlags(int x, int y, uint32_t flags) {
    gBlock[x * kMapMaxY + y].flags = flags;
}

class ObjectivePlacement : public ::testing::Test {
  protected:
    void TearDown() override {
        SetRandomSource(nullptr);
        gShotgunPercent = 50;
    }
};

// Missions that make an attack: (player 1, player 2, the defender).
struct Attack {
    int m0, m1, defender;
};
constexpr Attack kAttacks[] = {{3, 0, 0}, {2, 1, 0}, {0, 3, 1}, {1, 2, 1}};

// True when objectives 1..6, 8..13 and 15..20 stand 1..6 hexes from their
// centre in the direction of their number, as the clusters put them.
bool HasClusterShape(int* largestDistance = nullptr) {
    int largest = 0;
    for (int centre : {0, 7, 14})
        for (int j = 0; j < 6; ++j) {
            const int i = centre + 1 + j;
            bool found = false;
            for (int d = 1; d <= 6 && !found; ++d) {
                int x = gScenario.objectiveX[centre], y = gScenario.objectiveY[centre];
                StepHex(j, d, &x, &y);
                if (x == gScenario.objectiveX[i] && y == gScenario.objectiveY[i]) {
                    found = true;
                    largest = std::max(largest, d);
                }
            }
            if (!found) return false;
        }
    if (largestDistance) *largestDistance = largest;
    return true;
}

} // namespace

TEST_F(ObjectivePlacement, TheHeightBonusFollowsTheMapHeightInStepsOfTen) {
    struct Case {
        int height, bonus;
    } cases[] = {{20, 0},   {30, 3}, {80, 15}, {100, 20}, {110, 23}, {190, 43},
                 {200, 45}, {25, 0}, {10, 0},  {210, 0},  {0, 0},    {-10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ObjectiveHeightBonus(c.height), c.bonus) << c.height;
}

// On a 160 x 200 map (bonus 45): defended 195 or 245, delayed 145 or 195,
// all owned by the defender; every draw over the seeds meets both values.
TEST_F(ObjectivePlacement, AttackValuesDependOnTheDefendersMission) {
    for (const Attack& a : kAttacks) {
        const bool defends = (a.defender == 0 ? a.m0 : a.m1) == 3;
        const std::set<int> allowed = defends ? std::set<int>{195, 245} : std::set<int>{145, 195};
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            NewMap(160, 200, a.m0, a.m1);
            SetRandomSeed(seed);
            PlaceObjectives();
            for (int i = 0; i < kObjectiveCount; ++i) {
                ASSERT_TRUE(allowed.count(gScenario.objectiveValue[i]))
                    << a.m0 << "/" << a.m1 << " seed " << seed << " objective " << i << ": "
                    << +gScenario.objectiveValue[i];
                EXPECT_EQ(+gScenario.objectiveOwner[i], a.defender);
                seen.insert(gScenario.objectiveValue[i]);
            }
        }
        EXPECT_EQ(seen, allowed) << a.m0 << "/" << a.m1;
    }
}

TEST_F(ObjectivePlacement, ValuesAlreadyHighEnoughStay) {
    struct Case {
        int m0, m1, before;
        bool stays;
    } cases[] = {{3, 0, 150, true}, {3, 0, 200, true}, {3, 0, 149, false},
                 {2, 1, 100, true}, {2, 1, 99, false}, {0, 3, 180, true}};
    for (const Case& c : cases) {
        NewMap(160, 200, c.m0, c.m1);
        for (int i = 0; i < kObjectiveCount; ++i)
            gScenario.objectiveValue[i] = uint8_t(c.before);
        SetRandomSeed(3);
        PlaceObjectives();
        EXPECT_EQ(gScenario.objectiveValue[5] == c.before, c.stays) << c.m0 << " " << c.before;
    }
}

// A meeting engagement on 160 x 200: the spread layout's centre is worth
// 245 and the two outermost 255; the cluster layout's every objective 90,
// owned by nobody.
TEST_F(ObjectivePlacement, MeetingEngagementClustersAtZeroAndSpreadsAtOneHundred) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        NewMap(160, 200, 1, 1, 0, 1, 100);
        SetRandomSeed(seed);
        PlaceObjectives();
        EXPECT_EQ(+gScenario.objectiveValue[0], 245);
        EXPECT_EQ(+gScenario.objectiveValue[3], 255);
        EXPECT_EQ(+gScenario.objectiveValue[6], 255);
        EXPECT_EQ(+gScenario.objectiveOwner[0], 2);
        EXPECT_EQ(+gScenario.objectiveOwner[3], 0); // player 1 enters from the left
        EXPECT_EQ(+gScenario.objectiveOwner[6], 1);
        EXPECT_LT(+gScenario.objectiveX[3], +gScenario.objectiveX[0]);
        EXPECT_GT(+gScenario.objectiveX[6], +gScenario.objectiveX[0]);
        for (int i = 7; i < kObjectiveCount; ++i)
            EXPECT_TRUE(gScenario.objectiveValue[i] == 120 || gScenario.objectiveValue[i] == 145);

        NewMap(160, 200, 1, 1, 0, 1, 0);
        SetRandomSeed(seed);
        PlaceObjectives();
        for (int i = 0; i < kObjectiveCount; ++i) {
            EXPECT_EQ(+gScenario.objectiveValue[i], 90) << seed << " " << i;
            EXPECT_EQ(+gScenario.objectiveOwner[i], 2);
        }
        EXPECT_TRUE(HasClusterShape()) << seed;
    }
}

TEST_F(ObjectivePlacement, AnAttackScattersByTheShotgunPercent) {
    for (const Attack& a : kAttacks)
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            NewMap(160, 200, a.m0, a.m1, 0, 1, 0);
            SetRandomSeed(seed);
            PlaceObjectives();
            EXPECT_TRUE(HasClusterShape()) << "never scatters at 0, seed " << seed;
            NewMap(160, 200, a.m0, a.m1, 0, 1, 101);
            SetRandomSeed(seed);
            PlaceObjectives();
            EXPECT_FALSE(HasClusterShape()) << "always scatters at 101, seed " << seed;
        }
}

// The first cluster's centre lands on the cluster column when the draws
// cancel: on a 160-wide map 52 from the right edge, 105 from the left, each
// shifted 16..23 hexes towards the defender unless the computer plays the
// attacker alone.
TEST_F(ObjectivePlacement, TheClusterColumnLiesInTheDefendersPart) {
    struct Case {
        int attackerEdge, compSide, draw, column;
    } cases[] = {
        {1, 1, 0, 52},  {1, 1, 7, 52},  {1, 0, 0, 36},  {1, 0, 7, 29},
        {1, 2, 3, 33},  {1, 3, 0, 36},  {0, 1, 0, 105}, {0, 1, 7, 105},
        {0, 0, 0, 121}, {0, 0, 7, 128}, {0, 2, 5, 126}, {0, 3, 7, 128},
    };
    for (const Case& c : cases) {
        // Player 2 assaults player 1 from its edge.
        NewMap(160, 200, 3, 0, 1 - c.attackerEdge, c.compSide, 0);
        ConstantDraws draws(c.draw);
        SetRandomSource(&draws);
        PlaceObjectives();
        SetRandomSource(nullptr);
        EXPECT_EQ(+gScenario.objectiveX[0], c.column)
            << "edge " << c.attackerEdge << " computer " << c.compSide << " draw " << c.draw;
        EXPECT_EQ(+gScenario.objectiveY[0], 100);
    }
}

TEST_F(ObjectivePlacement, SatellitesKeepDistanceOneUnlessSpread) {
    struct Case {
        int m0, m1, draw, distance;
    } cases[] = {{3, 0, 0, 1}, {3, 0, 98, 6}, {1, 1, 0, 1}, {1, 1, 98, 6}};
    for (const Case& c : cases) {
        NewMap(160, 200, c.m0, c.m1, 0, 1, 0);
        ConstantDraws draws(c.draw);
        SetRandomSource(&draws);
        PlaceObjectives();
        SetRandomSource(nullptr);
        int largest = 0;
        EXPECT_TRUE(HasClusterShape(&largest)) << c.m0 << " draw " << c.draw;
        EXPECT_EQ(largest, c.distance) << c.m0 << " draw " << c.draw;
    }
    // With the generator: a spread-less placement keeps every satellite at 1.
    int spreadLess = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        NewMap(160, 200, 3, 0, 0, 1, 0);
        SetRandomSeed(seed);
        PlaceObjectives();
        int largest = 0;
        ASSERT_TRUE(HasClusterShape(&largest));
        if (largest == 1) ++spreadLess;
    }
    EXPECT_GT(spreadLess, 10);
}

// Half the inner hexes carry water, impassable ground or a building (in
// turn); every placement still finds the usable half. A map all water
// still ends with every objective on it.
TEST_F(ObjectivePlacement, UnusableHexesAreAvoidedWhileUsableOnesExist) {
    const uint32_t kinds[4] = {kHexWater, kImpassable, kHexStoneBuilding, kHexWoodenBuilding};
    struct Case {
        int m0, m1, edge0, shotgun;
    } cases[] = {{1, 1, 0, 0}, {1, 1, 0, 100}, {3, 0, 0, 0},   {3, 0, 1, 0},
                 {0, 3, 0, 0}, {0, 3, 1, 0},   {2, 1, 0, 101}, {1, 2, 1, 101}};
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            NewMap(40, 60, c.m0, c.m1, c.edge0, 1, c.shotgun);
            for (int x = 2; x < 38; ++x)
                for (int y = 0; y < 60; ++y)
                    if ((x + y) % 2) SetFlags(x, y, kinds[(x / 2 + y) % 4]);
            SetRandomSeed(seed);
            PlaceObjectives();
            for (int i = 0; i < kObjectiveCount; ++i)
                EXPECT_TRUE(IsObjectiveHex(gScenario.objectiveX[i], gScenario.objectiveY[i]))
                    << c.m0 << "/" << c.m1 << " S " << c.shotgun << " seed " << seed << " #" << i
                    << " at " << +gScenario.objectiveX[i] << "," << +gScenario.objectiveY[i];
        }
    for (const Case& c : cases) {
        NewMap(40, 60, c.m0, c.m1, c.edge0, 1, c.shotgun);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 60; ++y)
                SetFlags(x, y, kHexWater);
        SetRandomSeed(9);
        PlaceObjectives();
        for (int i = 0; i < kObjectiveCount; ++i) {
            EXPECT_NE(+gScenario.objectiveX[i], 222);
            EXPECT_NE(+gScenario.objectiveY[i], 222);
        }
    }
}

// The sea of a beach map covers the part of the map a layout aims at (the
// left side, the right side, or a wide band through the middle): the draws
// that find no land leave their objective on the nearest land instead.
TEST_F(ObjectivePlacement, ObjectivesAimedAtTheSeaStandOnTheNearestLand) {
    struct Case {
        int m0, m1, edge0, shotgun;
    } cases[] = {{1, 1, 0, 0}, {1, 1, 0, 100}, {1, 1, 1, 101}, {3, 0, 0, 0},
                 {0, 3, 1, 0}, {3, 0, 1, 101}, {0, 3, 0, 101}};
    struct Sea {
        int from, to; // columns of the sea, as parts of the width in tenths
    } seas[] = {{0, 4}, {6, 10}, {3, 8}};
    for (const Sea& sea : seas)
        for (const Case& c : cases)
            for (uint32_t seed = 1; seed <= 3; ++seed) {
                NewMap(80, 80, c.m0, c.m1, c.edge0, 1, c.shotgun);
                for (int x = sea.from * 8; x < sea.to * 8; ++x)
                    for (int y = 0; y < 80; ++y)
                        SetFlags(x, y, kHexWater);
                SetRandomSeed(seed);
                PlaceObjectives();
                for (int i = 0; i < kObjectiveCount; ++i) {
                    const int x = gScenario.objectiveX[i], y = gScenario.objectiveY[i];
                    EXPECT_TRUE(IsObjectiveHex(x, y) && x >= 1 && y >= 1 && x <= 78 && y <= 78)
                        << "sea " << sea.from << ".." << sea.to << " missions " << c.m0 << "/"
                        << c.m1 << " S " << c.shotgun << " seed " << seed << " #" << i << " at "
                        << x << "," << y;
                }
            }
}

// Every layout on every map size the preferences allow, on a map strewn
// with water so that satellites walk: positions stay inside the border.
TEST_F(ObjectivePlacement, EveryPositionStaysInsideTheBorderOnEveryMapSize) {
    struct Case {
        int m0, m1, edge0, compSide, shotgun;
    } cases[] = {{1, 1, 0, 0, 0},   {1, 1, 1, 1, 0},  {1, 1, 0, 3, 100}, {3, 0, 0, 1, 0},
                 {3, 0, 1, 0, 0},   {0, 3, 0, 1, 0},  {0, 3, 1, 2, 0},   {2, 1, 0, 1, 101},
                 {1, 2, 1, 0, 101}, {0, 3, 0, 1, 101}};
    uint32_t seed = 1;
    for (int w = 20; w <= 160; w += 10)
        for (int h = 20; h <= 200; h += 10)
            for (const Case& c : cases) {
                NewMap(w, h, c.m0, c.m1, c.edge0, c.compSide, c.shotgun);
                SetRandomSeed(++seed);
                for (int x = 0; x < w; ++x)
                    for (int y = 0; y < h; ++y)
                        if (Random(3) == 0) SetFlags(x, y, kHexWater);
                PlaceObjectives();
                for (int i = 0; i < kObjectiveCount; ++i) {
                    ASSERT_GE(+gScenario.objectiveX[i], 1) << w << "x" << h << " #" << i;
                    ASSERT_LE(+gScenario.objectiveX[i], w - 2) << w << "x" << h << " #" << i;
                    ASSERT_GE(+gScenario.objectiveY[i], 1) << w << "x" << h << " #" << i;
                    ASSERT_LE(+gScenario.objectiveY[i], h - 2) << w << "x" << h << " #" << i;
                }
            }
}

TEST_F(ObjectivePlacement, ThePriorityHexesOfBothSidesAreCleared) {
    for (auto& side : gPri)
        for (PriorityTarget& entry : side)
            entry = PriorityTarget{7, 1, 5, 5};
    NewMap(40, 40, 3, 0);
    SetRandomSeed(1);
    PlaceObjectives();
    for (auto& side : gPri)
        for (const PriorityTarget& entry : side) {
            EXPECT_EQ(+entry.used, 0);
            EXPECT_EQ(+entry.shown, 0);
            EXPECT_EQ(+entry.x, 222);
            EXPECT_EQ(+entry.y, 222);
        }
}

// The ranges of the first draws of a meeting engagement on an open 160 x 200
// map, in the order the rules draw them: the layout's roll of 100, then the
// cluster layout's roll of 999 that may cancel the shift (made when the
// computer plays one side) before its first centre, or
// the spread layout's objectives up to number 7, whose roll of 6 for its
// value follows its row's draw. Every draw answering 1, the third cluster's
// centre stands left of the middle (column 79, not 81) without a shift.
TEST_F(ObjectivePlacement, AMeetingEngagementDrawsInItsOrder) {
    struct Case {
        int compSide, shotgun, answer;
        std::vector<int32_t> first;
        int column14; // -1 not looked at
    } cases[] = {
        {0, 0, 0, {100, 999, 16, 16, 6, 6, 99}, -1},
        {1, 0, 0, {100, 999, 16, 16, 6, 6, 99}, -1},
        {2, 0, 0, {100, 16, 16, 6, 6, 99}, 80},
        {2, 0, 1, {100, 16, 16, 6, 6, 99}, 79},
        {1,
         100,
         0,
         {100, 2,  2,  6,   6,  17, 17,  140, 17, 17,  140, 8,   8,
          140, 17, 17, 140, 17, 17, 140, 8,   8,  140, 32,  140, 6},
         -1},
    };
    for (const Case& c : cases) {
        NewMap(160, 200, 1, 1, 0, c.compSide, c.shotgun);
        RecordedDraws draws(c.answer);
        SetRandomSource(&draws);
        PlaceObjectives();
        SetRandomSource(nullptr);
        ASSERT_GE(draws.ranges.size(), c.first.size()) << c.compSide;
        EXPECT_EQ(std::vector<int32_t>(draws.ranges.begin(), draws.ranges.begin() + c.first.size()),
                  c.first)
            << "computer " << c.compSide << " S " << c.shotgun;
        if (c.column14 >= 0) {
            EXPECT_EQ(+gScenario.objectiveX[14], c.column14) << "answer " << c.answer;
        }
    }
}
