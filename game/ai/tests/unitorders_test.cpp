// One order of the computer's move rounds for one unit, on the open 40 x 40
// map of the computer's fixture (both sides defending, no objectives unless
// a case sets one), with scripted draws.
#include "ai/rules/aitargets.h"
#include "ai/rules/unitorders.h"
#include "ai/tests/aitestsupport.h"
#include "combat/rules/combatflags.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/movecost.h"
#include "orders/rules/pathsearch.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"

#include <string>
#include <vector>

namespace {

constexpr int kInfantry = 1, kMediumTank = 13, kEngineer = 20, kLandingBarge = 41,
              kAssaultBoat = 42, kCrewClass = 54, kDemolition = 228, kGun = 7, kHelicopter = 53;

struct Hex2 {
    int x, y;
    bool operator==(const Hex2&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Hex2& h) {
    return os << "(" << h.x << ", " << h.y << ")";
}

class UnitOrdersTest : public AiTest {
  protected:
    void SetUp() override {
        AiTest::SetUp();
        gWideRiver = 0;
        gBeach = 0;
        // The fire rules print and the way-point steps show the map.
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    }
    void TearDown() override {
        zr::SetBackend(nullptr);
        gWideRiver = 0;
        gBeach = 0;
        AiTest::TearDown();
    }

    // A Ready unit with movement to spare and no target.
    int Mover(int side, int unitClass, int x, int y, int speed = 8) {
        const int u = AiUnit(side, unitClass, x, y);
        gUnit[u].speed = uint8_t(speed);
        return u;
    }

    static Hex2 At(int u) { return {gLoc[u].x, gLoc[u].y}; }

    static void Water(int x, int y) {
        MutableHex(x, y).flags = kHexWater;
        MutableHex(x, y).height = -3;
    }
};

// ---------------------------------------------------------------------------
// Units that get no order, beside one that does.

struct NoOrderCase {
    std::string name;
    void (*prepare)(int unit);
    bool steps;
};

class NoOrder : public UnitOrdersTest, public ::testing::WithParamInterface<NoOrderCase> {};

TEST_P(NoOrder, LeavesTheUnitWhereItStands) {
    const NoOrderCase& c = GetParam();
    Objective(0, 15, 10, 50, 1);
    const int u = Mover(0, kInfantry, 10, 10);
    if (c.prepare) c.prepare(u);
    const zrtest::DrawScript draws{};
    const int result = AiUnitOrders(u);
    EXPECT_EQ(result, c.steps ? 1 : 0);
    EXPECT_EQ(At(u), (c.steps ? Hex2{11, 10} : Hex2{10, 10}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoOrder,
    ::testing::Values(NoOrderCase{"ReadyUnitStepsTowardsObjective", nullptr, true},
                      NoOrderCase{"Holds", [](int u) { gUnit[u].doneThisTurn = 1; }, false},
                      NoOrderCase{"Routed", [](int u) { gUnit[u].status = kStatusRouted; }, false},
                      NoOrderCase{"Abandoned", [](int u) { gUnit[u].status = kStatusAbandoned; },
                                  false},
                      NoOrderCase{"MissionCode", [](int u) { gUnit[u].target = 1001; }, false},
                      NoOrderCase{"NoSpeedNorWaterSpeed", [](int u) { gUnit[u].speed = 0; }, false},
                      NoOrderCase{"ImmobileOffWater",
                                  [](int u) {
                                      gUnit[u].speed = 0;
                                      gUnit[u].swimSpeed = 3;
                                  },
                                  false}),
    [](const auto& info) { return info.param.name; });

TEST_F(UnitOrdersTest, ImmobileSwimmerOnWaterStillSwimsTowardsTheFarBank) {
    for (int x = 9; x <= 12; ++x)
        Water(x, 10);
    const int u = Mover(0, kInfantry, 10, 10, 0);
    gUnit[u].swimSpeed = 3;
    const zrtest::DrawScript draws{};
    EXPECT_EQ(AiUnitOrders(u), 1);
    EXPECT_EQ(At(u), (Hex2{11, 10}));
}

TEST_F(UnitOrdersTest, StepClearsTheOpFireFilter) {
    Objective(0, 15, 10, 50, 1);
    const int u = Mover(0, kInfantry, 10, 10);
    OpFireFilterOf(u)->active = 1;
    OpFireFilterOf(u)->overwatchX = 12;
    const zrtest::DrawScript draws{};
    ASSERT_EQ(AiUnitOrders(u), 1);
    EXPECT_EQ(+OpFireFilterOf(u)->active, 0);
    EXPECT_EQ(+OpFireFilterOf(u)->overwatchX, -1);
}

TEST_F(UnitOrdersTest, ReachedMarchEndTurnClearsTheMarch) {
    const int u = Mover(0, kInfantry, 10, 10, 0);
    gUnit[u].destX = 30;
    gUnit[u].destY = 12;
    gUnit[u].destUntilTurn = 1;
    const zrtest::DrawScript draws{};
    EXPECT_EQ(AiUnitOrders(u), 0);
    EXPECT_EQ(+gUnit[u].destX, 0);
    EXPECT_EQ(+gUnit[u].destUntilTurn, 0);
    EXPECT_EQ(+gUnit[u].destY, 12);
}

// ---------------------------------------------------------------------------
// An engineer and an enemy demolition charge: on it or next to it the
// engineer stops, next to it it faces the charge. The draws of staying near
// the enemy are answered so that they keep the engineer going.

struct DemolitionCase {
    std::string name;
    int chargeX, chargeY;
    bool hidden;
    bool holds;
    int hullDirection, hullBearing; // -1: the fixture's facing stays
    int fartherChargeX = 0;         // on row 10, placed first (a lower slot); 0 none
};

class EngineerAndCharge : public UnitOrdersTest,
                          public ::testing::WithParamInterface<DemolitionCase> {};

TEST_P(EngineerAndCharge, StopsAndFacesIt) {
    const DemolitionCase& c = GetParam();
    const int u = Mover(0, kEngineer, 10, 10);
    gLoc[u].dir[0] = gLoc[u].dir[1] = 1;
    gUnit[u].hullFacing = gUnit[u].turretFacing = 63;
    if (c.fartherChargeX > 0) AiUnit(1, kDemolition, c.fartherChargeX, 10);
    const int charge = AiUnit(1, kDemolition, c.chargeX, c.chargeY);
    gLoc[charge].hidden = c.hidden ? 1 : 0;
    // Staying close to the enemy: Random(99) = 80 and Random(100) = 40 keep
    // it going; then the row of the enemy's edge is drawn.
    std::vector<zrtest::ScriptedDraw> script;
    if (!c.hidden) script = {{99, 80}, {100, 40}};
    script.insert(script.end(), {{16, 0}, {16, 0}});
    // An engineer that goes on steps towards the enemy's edge, and the
    // spotting after its step draws too.
    const zrtest::DrawPrefix draws(script, 0);
    AiUnitOrders(u);
    EXPECT_TRUE(draws.Done());
    EXPECT_EQ(draws.Extra() > 0, !c.holds && c.hidden);
    EXPECT_EQ(+gUnit[u].doneThisTurn, c.holds ? 1 : 0);
    if (!c.holds) return;
    EXPECT_EQ(At(u), (Hex2{10, 10}));
    if (c.hullDirection < 0) {
        EXPECT_EQ(+gLoc[u].dir[0], 1);
        EXPECT_EQ(+gUnit[u].hullFacing, 63);
    } else {
        EXPECT_EQ(+gLoc[u].dir[0], c.hullDirection);
        EXPECT_EQ(+gUnit[u].hullFacing, c.hullBearing);
        EXPECT_EQ(+gUnit[u].turretFacing, c.hullBearing);
        EXPECT_EQ(+gLoc[u].dir[1], 1) << "an infantry unit's turret picture stays";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineerAndCharge,
    ::testing::Values(DemolitionCase{"OnTopStops", 10, 10, false, true, -1, 0},
                      DemolitionCase{"EastFacesEast", 11, 10, false, true, 0, 0},
                      DemolitionCase{"WestFacesWest", 9, 10, false, true, 3, 180},
                      DemolitionCase{"TwoHexesAwayIsLeftAlone", 12, 10, false, false, -1, 0},
                      DemolitionCase{"HiddenChargeIsNotSeen", 11, 10, true, false, -1, 0},
                      // The search passes over a charge too far off.
                      DemolitionCase{"AFartherChargeFirstIsPassedOver", 11, 10, false, true, 0, 0,
                                     20}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// A tank fires at an enemy tank when the armour it sees is thinner than a
// draw below 5 plus what its gun kills at the range: here only the rear
// armour (0) is thin, front and side are 50. The target three hexes east
// sees the firer in direction 3 (west). Every draw answers its highest value.

struct ArmourFireCase {
    std::string name;
    int targetHull; // the target's hull direction
    bool fires;
};

class FireAtArmour : public UnitOrdersTest, public ::testing::WithParamInterface<ArmourFireCase> {};

TEST_P(FireAtArmour, ReadsTheAspectTheFirerSees) {
    const ArmourFireCase& c = GetParam();
    const int u = Mover(0, kMediumTank, 10, 10);
    Give(u, 0, 7);
    const int enemy = AiUnit(1, kMediumTank, 13, 10);
    gLoc[enemy].dir[0] = int16_t(c.targetHull);
    for (int column : {0, 1}) {
        gUnit[enemy].armour[0][column] = 50;
        gUnit[enemy].armour[1][column] = 50;
        gUnit[enemy].armour[2][column] = 0;
    }
    See(u, enemy);
    gUnit[u].target = int16_t(enemy);
    const zrtest::DrawPrefix draws({}, 1000);
    AiUnitOrders(u);
    EXPECT_EQ(+gFiredThisOrder, c.fires ? 1 : 0);
    EXPECT_EQ(+gComputerFire, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FireAtArmour,
                         ::testing::Values(ArmourFireCase{"FacingTheFirer", 3, false},
                                           ArmourFireCase{"SideOn", 1, false},
                                           ArmourFireCase{"FacingAway", 0, true}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Area fire at close soft targets ends the order; a target further off
// leaves the unit free to move towards its objective. The fire rules' own
// draws are answered with 0.

struct AreaFireCase {
    std::string name;
    int firerClass;
    int targetClass;
    int distance;
    bool fires;
};

class AreaFire : public UnitOrdersTest, public ::testing::WithParamInterface<AreaFireCase> {};

TEST_P(AreaFire, EndsTheOrder) {
    const AreaFireCase& c = GetParam();
    Objective(0, 20, 14, 50, 1);
    const int u = Mover(0, c.firerClass, 10, 10);
    Give(u, 0, 7);
    const int enemy = AiUnit(1, c.targetClass, 10 + c.distance, 10);
    See(u, enemy);
    gUnit[u].target = int16_t(enemy);
    const zrtest::DrawPrefix draws({}, 0);
    const int result = AiUnitOrders(u);
    EXPECT_EQ(+gFiredThisOrder, c.fires ? 1 : 0);
    EXPECT_EQ(+gComputerFire, 0);
    if (c.fires) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(+gUnit[u].hexesMoved, 0);
    } else {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(+gUnit[u].hexesMoved, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaFire,
    ::testing::Values(AreaFireCase{"InfantryAtInfantryThreeHexes", kInfantry, kInfantry, 3, true},
                      AreaFireCase{"InfantryAtInfantryFourHexes", kInfantry, kInfantry, 4, false},
                      // Infantry fires at guns too; other units only at softer targets.
                      AreaFireCase{"InfantryAtGun", kInfantry, kGun, 2, true},
                      AreaFireCase{"TankAtGun", kMediumTank, kGun, 2, false},
                      AreaFireCase{"TankAtInfantry", kMediumTank, kInfantry, 2, true}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// An unarmed helicopter without a passenger flies to a drawn row (5 + a
// draw below height - 10) five columns from its own map edge.

struct HelicopterCase {
    std::string name;
    int side;
    int rowDraw;
    Hex2 destination;
};

class UnarmedHelicopter : public UnitOrdersTest,
                          public ::testing::WithParamInterface<HelicopterCase> {};

TEST_P(UnarmedHelicopter, FliesToItsOwnEdge) {
    const HelicopterCase& c = GetParam();
    const int u = Mover(c.side, kHelicopter, 20, 10);
    gPath[0] = PathEntry{-1, -1};
    const zrtest::DrawScript draws{{30, c.rowDraw}};
    EXPECT_EQ(AiUnitOrders(u), 1);
    EXPECT_EQ((Hex2{gPath[0].x, gPath[0].y}), c.destination);
    EXPECT_EQ(+gUnit[u].hexesMoved, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnarmedHelicopter,
                         ::testing::Values(HelicopterCase{"LeftEdge", 0, 20, {5, 25}},
                                           HelicopterCase{"RightEdge", 1, 0, {35, 5}}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The river-crossing runs step with the movement rules alone and keep the
// unit's op-fire filter: a barge-carrier under way runs one column on, and
// an attacking tank without a barge drives three columns towards its
// objective.

struct RiverStepCase {
    std::string name;
    int unitClass;
    int boardingState;
};

class RiverStep : public UnitOrdersTest, public ::testing::WithParamInterface<RiverStepCase> {};

TEST_P(RiverStep, KeepsTheOpFireFilter) {
    const RiverStepCase& c = GetParam();
    gWideRiver = 1;
    gScenario.mission[0] = kMissionAssault;
    Objective(0, 15, 10, 50, 1);
    const int u = Mover(0, c.unitClass, 10, 10);
    gUnit[u].boatBorne = uint8_t(c.boardingState);
    OpFireFilterOf(u)->active = 1;
    OpFireFilterOf(u)->overwatchX = 12;
    const zrtest::DrawPrefix draws({}, 0);
    ASSERT_EQ(AiUnitOrders(u), 1);
    EXPECT_EQ(At(u), (Hex2{11, 10}));
    EXPECT_EQ(+OpFireFilterOf(u)->active, 1);
    EXPECT_EQ(+OpFireFilterOf(u)->overwatchX, 12);
}

INSTANTIATE_TEST_SUITE_P(Cases, RiverStep,
                         ::testing::Values(RiverStepCase{"BargeCarrierUnderWay", 48, 1},
                                           RiverStepCase{"TankWithoutABarge", kMediumTank, 0}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// A unit heads for its target 6 hexes north while the turn lies below 0.65
// of the game length (30 when open), the product taken at the game's
// extended precision: 0.65 x 20 lies a little above 13. Later it heads east
// for the enemy's edge. Every draw answers 3 (RollDie(6) gives 4).

struct LateTurnCase {
    std::string name;
    int length, turn;
    bool headsForTarget;
};

class TargetBeforeTheLateTurns : public UnitOrdersTest,
                                 public ::testing::WithParamInterface<LateTurnCase> {};

TEST_P(TargetBeforeTheLateTurns, HeadsForIt) {
    const LateTurnCase& c = GetParam();
    gScenario.gameLength = uint8_t(c.length);
    gScenario.turn = uint8_t(c.turn);
    const int u = Mover(0, kInfantry, 10, 10);
    Give(u, 0, 7);
    gUnit[u].commandLink = 1;
    const int enemy = AiUnit(1, kInfantry, 10, 16);
    gUnit[u].target = int16_t(enemy);
    const zrtest::DrawPrefix draws({}, 3);
    ASSERT_EQ(AiUnitOrders(u), 1);
    EXPECT_EQ(At(u), (c.headsForTarget ? Hex2{10, 11} : Hex2{11, 10}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TargetBeforeTheLateTurns,
                         ::testing::Values(LateTurnCase{"Turn13Of20", 20, 13, true},
                                           LateTurnCase{"Turn14Of20", 20, 14, false},
                                           LateTurnCase{"Turn26Of40", 40, 26, true},
                                           LateTurnCase{"Turn19OfAnOpenLength", 0, 19, true},
                                           LateTurnCase{"Turn20OfAnOpenLength", 0, 20, false}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// A crew that left its vehicle.

TEST_F(UnitOrdersTest, CrewHeadsBackToItsAbandonedVehicle) {
    const int vehicle = AiUnit(0, kMediumTank, 15, 10);
    gUnit[vehicle].status = kStatusAbandoned;
    const int crew = Mover(0, kCrewClass, 10, 10);
    gUnit[crew].oobType = kCrewUnitType;
    gUnit[crew].crewLink = int16_t(vehicle);
    // An objective elsewhere does not lure a crew.
    Objective(0, 10, 20, 50, 1);
    const zrtest::DrawScript draws{};
    EXPECT_EQ(AiUnitOrders(crew), 1);
    EXPECT_EQ(At(crew), (Hex2{11, 10}));
}

struct LostCrewCase {
    std::string name;
    int vehicleStatus; // -1: the crew has no vehicle
};

class LostCrew : public UnitOrdersTest, public ::testing::WithParamInterface<LostCrewCase> {};

TEST_P(LostCrew, IsShakenAndGetsNoOrder) {
    const LostCrewCase& c = GetParam();
    const int crew = Mover(0, kCrewClass, 10, 10);
    gUnit[crew].oobType = kCrewUnitType;
    gUnit[crew].crewLink = -1;
    if (c.vehicleStatus >= 0) {
        const int vehicle = AiUnit(0, kMediumTank, 15, 10);
        gUnit[vehicle].status = uint8_t(c.vehicleStatus);
        gUnit[crew].crewLink = int16_t(vehicle);
    }
    Objective(0, 15, 10, 50, 1);
    const zrtest::DrawPrefix draws({}, 0);
    EXPECT_EQ(AiUnitOrders(crew), 0);
    EXPECT_EQ(At(crew), (Hex2{10, 10}));
    EXPECT_GT(+gUnit[crew].suppression, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LostCrew,
                         ::testing::Values(LostCrewCase{"NoVehicle", -1},
                                           LostCrewCase{"VehicleReady", kStatusReady},
                                           LostCrewCase{"VehicleDestroyed", kStatusDestroyed}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// A formation's HQ on a long path lays the formation's way-points along it.
// The HQ is a tank in a river crossing, which always takes the path search.

struct HqPathCase {
    std::string name;
    int objectiveX;
    int turn;
    bool isHq;
    std::vector<Hex2> wayPoints; // the formation's first three afterwards
    Hex2 after;                  // where the unit stands afterwards
};

class LongPath : public UnitOrdersTest, public ::testing::WithParamInterface<HqPathCase> {};

TEST_P(LongPath, LaysWayPoints) {
    const HqPathCase& c = GetParam();
    gScenario.turn = uint8_t(c.turn);
    gWideRiver = 1;
    Objective(0, c.objectiveX, 10, 50, 1);
    const int u = Mover(0, kMediumTank, 4, 10);
    const int other = Mover(0, kInfantry, 4, 30, 0);
    constexpr int f = 7;
    gForm[f].inUse = 1;
    gForm[f].side = 0;
    gForm[f].designatedHq = int16_t(c.isHq ? u : other);
    gUnit[u].formation = gUnit[other].formation = f;
    for (int k = 0; k < kWayPoints; ++k)
        gWay[f][k] = WayPoint{-1, -1};
    const zrtest::DrawScript draws{};
    AiUnitOrders(u);
    for (int k = 0; k < 3; ++k) {
        const Hex2 expected = k < int(c.wayPoints.size()) ? c.wayPoints[k] : Hex2{-1, -1};
        EXPECT_EQ((Hex2{gWay[f][k].x, gWay[f][k].y}), expected) << "way-point " << k;
    }
    EXPECT_EQ(At(u), c.after);
}

// The path runs along row 10: node n - k is the k-th hex from the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongPath,
    ::testing::Values(HqPathCase{"FifteenStepsLayNone", 19, 2, true, {}, {5, 10}},
                      HqPathCase{"SixteenStepsLayTheFirst", 20, 2, true, {{19, 10}}, {5, 10}},
                      HqPathCase{
                          "ThirtyOneStepsLayTwo", 35, 2, true, {{19, 10}, {29, 10}}, {5, 10}},
                      HqPathCase{"TurnThreeDoesNotMove", 20, 3, true, {{19, 10}}, {4, 10}},
                      HqPathCase{"TurnFiveDoesNotMove", 20, 5, true, {{19, 10}}, {4, 10}},
                      HqPathCase{"NotTheHqLaysNone", 35, 3, false, {}, {5, 10}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// A unit of a formation with way-points: far from way-point 0 it walks its
// path there while its movement lasts; near it, it faces way-point 1 and
// does not move.

struct WayPointCase {
    std::string name;
    int x;          // the unit on row 10, way-point 0 at (20, 10)
    Hex2 wayPoint1; // (-1, -1): not set
    int result;
    Hex2 after;
    int hullDirection; // afterwards
};

class WayPointRoute : public UnitOrdersTest, public ::testing::WithParamInterface<WayPointCase> {};

TEST_P(WayPointRoute, IsFollowed) {
    const WayPointCase& c = GetParam();
    gScenario.turn = 2;
    const int u = Mover(0, kInfantry, c.x, 10);
    gLoc[u].dir[0] = 3;
    constexpr int f = 9;
    gForm[f].inUse = 1;
    gForm[f].side = 0;
    gForm[f].designatedHq = int16_t(u);
    gUnit[u].formation = f;
    for (int k = 0; k < kWayPoints; ++k)
        gWay[f][k] = WayPoint{-1, -1};
    gWay[f][0] = WayPoint{20, 10};
    gWay[f][1] = WayPoint{int16_t(c.wayPoint1.x), int16_t(c.wayPoint1.y)};
    const zrtest::DrawScript draws{};
    EXPECT_EQ(AiUnitOrders(u), c.result);
    EXPECT_EQ(At(u), c.after);
    EXPECT_EQ(+gLoc[u].dir[0], c.hullDirection);
}

INSTANTIATE_TEST_SUITE_P(Cases, WayPointRoute,
                         ::testing::Values(
                             // Speed 8 at 2 points a hex: four steps along the path.
                             WayPointCase{"FarWalksWhileMovementLasts", 5, {-1, -1}, 1, {9, 10}, 0},
                             WayPointCase{"NearFacesTheNextWayPoint", 17, {25, 10}, 0, {17, 10}, 0},
                             WayPointCase{
                                 "NearWithoutNextKeepsFacing", 17, {-1, -1}, 0, {17, 10}, 3}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Without an objective the unit heads for the enemy's edge (3 or width - 4)
// on a row drawn near its own, and a destination more than 10 columns off
// becomes the midpoint on the unit's own row.

struct FarCase {
    std::string name;
    int side;
    int x;
    int upDraw, downDraw; // Random(16) twice: dy = y + up - down
    bool waterMidpoint;
    Hex2 destination; // the target of the path searched
    Hex2 after;       // (-1, -1): not checked
};

class FarDestination : public UnitOrdersTest, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarDestination, BecomesTheMidpoint) {
    const FarCase& c = GetParam();
    if (c.waterMidpoint) Water(20, 10);
    const int u = Mover(c.side, kInfantry, c.x, 10);
    gPath[0] = PathEntry{-1, -1};
    const zrtest::DrawScript draws{{16, c.upDraw}, {16, c.downDraw}};
    EXPECT_EQ(AiUnitOrders(u), 1);
    EXPECT_EQ((Hex2{gPath[0].x, gPath[0].y}), c.destination);
    if (c.after.x >= 0) {
        EXPECT_EQ(At(u), c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarDestination,
    ::testing::Values(
        // (36, 25) is 31 columns off: the midpoint (20, 10) lies due east.
        FarCase{"FarEastIsHalvedOnOwnRow", 0, 5, 15, 0, false, {20, 10}, {6, 10}},
        // The midpoint on water stays the destination.
        FarCase{"WaterMidpointStays", 0, 5, 15, 0, true, {20, 10}, {6, 10}},
        // (3, 25) from column 35: the midpoint (19, 10) lies due west.
        FarCase{"FarWestIsHalvedOnOwnRow", 1, 35, 15, 0, false, {19, 10}, {34, 10}},
        // (36, 25) is 6 columns off and stays the destination.
        FarCase{"NearKeepsTheDrawnRow", 0, 30, 15, 0, false, {36, 25}, {-1, -1}},
        // The drawn row is held at 2.
        FarCase{"RowHeldOnTheMap", 0, 30, 0, 15, false, {36, 2}, {-1, -1}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Driving straight along the row to the objective.

struct StraightCase {
    std::string name;
    int unitClass;
    bool river;
    int x;          // the unit on row 10
    int objectiveX; // 0: no objective
    int streamX;    // a stream hex on row 10 (foot: 6 points), 0 none
    bool expected;
};

class MoveStraight : public UnitOrdersTest, public ::testing::WithParamInterface<StraightCase> {};

TEST_P(MoveStraight, Decides) {
    const StraightCase& c = GetParam();
    gWideRiver = c.river ? 1 : 0;
    if (c.objectiveX > 0) Objective(0, c.objectiveX, 10, 50, 1);
    const int u = Mover(0, c.unitClass, c.x, 10);
    if (c.streamX > 0) {
        MutableHex(c.streamX, 10).flags = kHexStream;
        ASSERT_EQ(MoveCostToHex(c.streamX, 10, u, 1), 6);
    }
    const zrtest::DrawScript draws{};
    EXPECT_EQ(AiCanMoveStraight(u), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveStraight,
    ::testing::Values(
        StraightCase{"BargeAlways", kLandingBarge, false, 5, 0, 0, true},
        StraightCase{"AssaultBoatAlways", kAssaultBoat, true, 5, 0, 0, true},
        StraightCase{"TrackedNeverInRiverCrossing", kMediumTank, true, 5, 25, 0, false},
        StraightCase{"TrackedOnOpenGround", kMediumTank, false, 5, 25, 0, true},
        StraightCase{"NoObjective", kInfantry, false, 5, 0, 0, false},
        StraightCase{"ObjectiveFourColumnsOff", kInfantry, false, 5, 9, 0, false},
        StraightCase{"ObjectiveFiveColumnsOff", kInfantry, false, 5, 10, 0, true},
        // Hex k of the walk (the start is hex 1) may cost k + 3;
        // the stream costs 6.
        StraightCase{"StreamSecondHexTooDear", kInfantry, false, 5, 15, 6, false},
        StraightCase{"StreamThirdHexAffordable", kInfantry, false, 5, 15, 7, true},
        StraightCase{"StreamOnTheObjectiveIsNotWalked", kInfantry, false, 5, 15, 15, true},
        // Walked from the objective's smaller column.
        StraightCase{"WalkedFromTheWest", kInfantry, false, 15, 5, 6, false},
        StraightCase{"WalkedFromTheWestThirdHex", kInfantry, false, 15, 5, 7, true}),
    [](const auto& info) { return info.param.name; });

} // namespace
