// The side's goal hex and the obstacle distance ahead of a unit, on small
// hand-drawn maps with scripted draws.
#include "ai/rules/goalhex.h"
#include "ai/tests/aitestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <string>
#include <vector>

namespace {

using zrtest::ScriptedDraw;

struct FlagsCase {
    std::string name;
    uint32_t flags;
    int worth;
};

class GoalValue : public AiTest, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(GoalValue, SumsTheWorthOfTheTerrainFlags) {
    MutableHex(5, 5).flags = GetParam().flags;
    EXPECT_EQ(HexGoalValue(5, 5), GetParam().worth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoalValue,
    ::testing::Values(
        FlagsCase{"FieldWithARoad", kHexFields | kHexSecondaryRoad, 150},
        FlagsCase{"FieldWithBothRoads", kHexFields | kHexSecondaryRoad | kHexPavedRoad, 250},
        FlagsCase{"WaterAlone", kHexWater, -200},
        FlagsCase{"WaterWithAWoodBridge", kHexWater | kHexWoodenBridge, -100},
        FlagsCase{"WaterWithAStoneBridgeAndARoad", kHexWater | kHexStoneBridge | kHexPavedRoad, 0},
        FlagsCase{"WoodsStreamSwampAndRough", kHexTrees | kHexStream | kHexSwamp | kHexRough, -250},
        FlagsCase{"BothKindsOfBuilding", kHexStoneBuilding | kHexWoodenBuilding, -20},
        FlagsCase{"FlagsWithoutWorth", kHexSlope | kHexMud | kHexGrass, 0},
        FlagsCase{"Nothing", 0, 0}),
    [](const auto& info) { return info.param.name; });

// Every hex of the map a field.
void FieldsEverywhere() {
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            MutableHex(x, y).flags = kHexFields;
}

std::vector<ScriptedDraw> Repeat(ScriptedDraw draw, int times) {
    return std::vector<ScriptedDraw>(size_t(times), draw);
}

std::vector<ScriptedDraw> Join(std::vector<std::vector<ScriptedDraw>> parts) {
    std::vector<ScriptedDraw> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Where the goal's centre lands, seen on a 100 x 100 map of fields where
// every searched hex is worth the same, so the goal is the first hex of the
// square: six columns and six rows before the centre.
struct CentreCase {
    std::string name;
    std::vector<ScriptedDraw> draws;
    int goalX, goalY;
    int edge = 0;
    uint8_t mission = kMissionAssault;
    bool beach = false;
    bool objectives = true; // an own objective at 0 and an enemy one at 1
};

const std::vector<CentreCase> kCentreCases = {
    {"AfterOneHundredAndTwentyFailedDrawsDeepOnTheRight",
     Join({{{3, 1}}, Repeat({21, 0}, 120), {{8, 3}, {8, 1}}}), 84 - 6, 52 - 6},
    {"AfterOneHundredAndTwentyFailedDrawsDeepOnTheLeft",
     Join({{{3, 1}}, Repeat({21, 0}, 120), {{8, 0}, {8, 5}}}), 14 - 6, 45 - 6, 1},
    {"TheHundredAndTwentiethDrawGivesUpEvenWhenItFindsOne",
     Join({{{3, 2}}, Repeat({21, 0}, 119), {{21, 1}, {8, 0}, {8, 0}}}), 84 - 6, 50 - 6},
    {"TheHundredAndNineteenthDrawFindsTheObjective",
     Join({{{3, 2}}, Repeat({21, 0}, 118), {{21, 1}}}), 20 - 6, 30 - 6},
    {"EmptyObjectiveSlotIsNeverTheCentre", Join({{{3, 2}}, Repeat({21, 5}, 120), {{8, 0}, {8, 0}}}),
     84 - 6, 50 - 6},
    {"DieOfOneGivesUpTheObjective", {{3, 0}, {8, 0}, {8, 0}}, 84 - 6, 50 - 6},
    {"EqualMissionsRollASecondDie",
     {{3, 0}, {3, 1}, {8, 7}, {8, 0}},
     84 - 6,
     57 - 6,
     0,
     kMissionDelay},
    {"BeachDefenderGoesForTheFirstObjectiveColumn",
     {{3, 1}, {8, 0}, {8, 0}},
     20 - 6,
     50 - 6,
     0,
     kMissionDefend,
     true,
     false},
    {"BeachAttackerGoesDeep", {{3, 0}, {8, 0}, {8, 0}}, 84 - 6, 50 - 6, 0, kMissionAssault, true},
};

class GoalCentre : public AiTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(GoalCentre, FromTheObjectivesOrDeepInTheEnemysHalf) {
    const CentreCase& c = GetParam();
    gMaxX = 100;
    gMaxY = 100;
    FieldsEverywhere();
    gScenario.mapEdge[0] = uint8_t(c.edge);
    gScenario.mission[0] = c.mission;
    gScenario.mission[1] = kMissionDelay;
    gBeach = c.beach ? 1 : 0;
    if (c.objectives) {
        Objective(0, 10, 10, 20, 0);
        Objective(1, 20, 30, 20, 1);
        Objective(5, 0, 30, 20, 1); // a slot without a hex
    } else {
        Objective(0, 0, 30, 20, 0);
        Objective(1, 20, 40, 20, 0);
    }
    zrtest::DrawScript draws(c.draws);
    AiChooseGoalHex(0);
    EXPECT_EQ(gGoalX[0], c.goalX);
    EXPECT_EQ(gGoalY[0], c.goalY);
    EXPECT_EQ(gGoalX[1], -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalCentre, ::testing::ValuesIn(kCentreCases),
                         [](const auto& info) { return info.param.name; });

// A 60 x 40 map whose goal centre falls at (50, 20): the searched square runs
// from column 44 to 55. Hex A (44, 20) is worth 250 and hex B (55, 20) 100
// (a road field beside a stream); an enemy unit west of A is 11 hexes
// farther from B than from A.
struct ThreatCase {
    std::string name;
    int unitClass;
    int distanceFromA;
    int cost;
    int side;
    bool goalIsA;
};

const std::vector<ThreatCase> kThreatCases = {
    {"FlakTenAwayTakesTenItsCostAndAHundredTieKeepsTheFirst", 8, 10, 40, 1, true},
    {"FlakTenAwayCostingOneMoreLosesTheHex", 8, 10, 41, 1, false},
    {"SpFlakCountsAsFlak", 22, 10, 41, 1, false},
    {"AaTruckCountsAsFlak", 181, 10, 41, 1, false},
    {"FlakTwentyAwayChangesNothing", 8, 20, 1000, 1, true},
    {"InfantryTenAwayTakesTenAndItsCost", 1, 10, 140, 1, true},
    {"InfantryTenAwayCostingOneMoreLosesTheHex", 1, 10, 141, 1, false},
    {"OwnFlakChangesNothing", 8, 10, 1000, 0, true},
};

class GoalThreats : public AiTest, public ::testing::WithParamInterface<ThreatCase> {};

TEST_P(GoalThreats, EnemiesNearACandidateLowerIt) {
    const ThreatCase& c = GetParam();
    gMaxX = 60;
    gMaxY = 40;
    MutableHex(44, 20).flags = kHexFields | kHexSecondaryRoad | kHexPavedRoad;
    MutableHex(55, 20).flags = kHexFields | kHexSecondaryRoad;
    MutableHex(56, 20).flags = kHexStream;
    const int u = AiUnit(c.side, c.unitClass, 44 - c.distanceFromA, 20);
    gUnit[u].cost = int16_t(c.cost);
    gScenario.mission[0] = kMissionAssault;
    zrtest::DrawScript draws({{3, 1}, {8, 0}, {8, 0}});
    AiChooseGoalHex(0);
    EXPECT_EQ(gGoalX[0], c.goalIsA ? 44 : 55);
    EXPECT_EQ(gGoalY[0], 20);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalThreats, ::testing::ValuesIn(kThreatCases),
                         [](const auto& info) { return info.param.name; });

// Candidates of equal worth on the same 60 x 40 map: the smaller x wins, then
// in the same column the smaller y. A square without a hex worth 50 leaves
// the goal at the map's centre.
struct PickCase {
    std::string name;
    std::vector<std::pair<int, int>> fields;
    uint32_t elsewhere;
    int goalX, goalY;
};

const std::vector<PickCase> kPickCases = {
    {"SmallerYInTheSameColumn", {{47, 22}, {47, 18}}, 0, 47, 18},
    {"SmallerXFirst", {{47, 18}, {46, 22}}, 0, 46, 22},
    {"NoHexWorthFiftyKeepsTheMapCentre", {}, kHexTrees | kHexRough, 30, 20},
    {"WaterEverywhereKeepsTheMapCentre", {}, kHexWater, 30, 20},
};

class GoalPick : public AiTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(GoalPick, FirstBestHexOfTheSquare) {
    const PickCase& c = GetParam();
    gMaxX = 60;
    gMaxY = 40;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            MutableHex(x, y).flags = c.elsewhere;
    for (const auto& [x, y] : c.fields)
        MutableHex(x, y).flags = kHexFields;
    gScenario.mission[0] = kMissionAssault;
    zrtest::DrawScript draws({{3, 1}, {8, 0}, {8, 0}});
    AiChooseGoalHex(0);
    EXPECT_EQ(gGoalX[0], c.goalX);
    EXPECT_EQ(gGoalY[0], c.goalY);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalPick, ::testing::ValuesIn(kPickCases),
                         [](const auto& info) { return info.param.name; });

// A goal centre near the map's corner moves 7 hexes inside: on a 30 x 30 map
// of fields the left-edge side's centre (4, 15 - 7) is held at (7, 8), and
// the first hex scored is (4, 4).
TEST_F(AiTest, GoalCentreNearTheBorderIsHeldSevenHexesInside) {
    gMaxX = 30;
    gMaxY = 30;
    FieldsEverywhere();
    gScenario.mapEdge[1] = 1;
    gScenario.mission[1] = kMissionAssault;
    zrtest::DrawScript draws({{3, 1}, {8, 0}, {8, 7}});
    AiChooseGoalHex(1);
    EXPECT_EQ(gGoalX[1], 4);
    EXPECT_EQ(gGoalY[1], 4);
}

TEST_F(AiTest, GoalHexesAreUnsetAfterAReset) {
    gGoalX[0] = 12;
    gGoalY[0] = 13;
    gGoalX[1] = 14;
    gGoalY[1] = 15;
    ResetGoalHexes();
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(gGoalX[side], -1);
        EXPECT_EQ(gGoalY[side], -1);
    }
}

// The unit at (10, 10) heading for the enemy objective at (30, 10), 20
// hexes ahead; mines and obstacles by their hex and hidden flag.
struct Obstacle {
    int x, y;
    bool hidden;
};

struct AheadCase {
    std::string name;
    std::vector<Obstacle> obstacles;
    int expected;
    bool objective = true;
};

const std::vector<AheadCase> kAheadCases = {
    {"NothingAhead", {}, 999},
    {"ObstacleBehindTheUnitNeverCounts", {{5, 10, true}, {2, 10, false}}, 999},
    {"HiddenObstacleNineAhead", {{19, 10, true}}, 9},
    {"ShownObstacleNineAheadCountsFour", {{19, 10, false}}, 4},
    {"NearestCountsAfterHalving", {{17, 10, true}, {21, 10, false}}, 5},
    {"ObjectOnTheMapsOuterRowIsNotLookedAt", {{15, 0, true}}, 999},
    {"WithoutAnObjectiveTheTargetIsTheCorner", {{5, 5, true}}, 7, false},
};

class Ahead : public AiTest, public ::testing::WithParamInterface<AheadCase> {};

TEST_P(Ahead, NearestMineOrObstacleTowardsTheObjective) {
    const AheadCase& c = GetParam();
    const int unit = AiUnit(0, 1, 10, 10);
    if (c.objective) Objective(0, 30, 10, 20, 1);
    int k = kMineObjectBase + 17;
    for (const Obstacle& o : c.obstacles) {
        gLoc[k].x = int16_t(o.x);
        gLoc[k].y = int16_t(o.y);
        gLoc[k].hidden = o.hidden ? 1 : 0;
        k += 100;
    }
    zrtest::DrawScript draws(std::vector<ScriptedDraw>{});
    EXPECT_EQ(ObstacleDistanceAhead(unit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Ahead, ::testing::ValuesIn(kAheadCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
