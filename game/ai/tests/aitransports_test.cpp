// The computer's transports: the withdrawal of empty ones near the enemy,
// the choice of the infantry to carry and the drive to fetch it.
#include "orders/tests/movetestsupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/rules/aitransports.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"

namespace {

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

class Transports : public MoveScreenTest {
  protected:
    void SetUp() override {
        MoveScreenTest::SetUp();
        gCompSide = 0;
        gScenario.gameLength = 25;
        gScenario.turn = 5;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.mission[0] = kMissionAdvance;
        for (int f = 0; f < 2; ++f) {
            gForm[f].reactTurn = 0;
            gFormCon[f] = 1;
        }
    }
    // An empty medium truck of the computer's side (formation 0): a wheeled
    // unit pays 3 a hex of open ground.
    int Truck(int x, int y, int speed = 10) {
        const int u = Make(27, kMoveWheel, x, y);
        gUnit[u].formation = 0;
        gUnit[u].speed = uint8_t(speed);
        gUnit[u].liftCapacity = 30;
        return u;
    }
    // A squad of 10 men weighing 12 in all.
    int Squad(int side, int formation, int x, int y) {
        const int u = Mover(side, 1, kMoveFoot, x, y, 2);
        gUnit[u].men = 10;
        gUnit[u].formation = int16_t(formation);
        return u;
    }
};

struct WithdrawCase {
    const char* name;
    int turn;
    bool pressed;
    int speed;
    int enemyY; // the enemy stands in the truck's column (20)
    bool carrying;
    std::vector<ScriptedDraw> draws;
    int toX;       // the truck's column afterwards, from 20
    int smokeLeft; // of 1 discharger
    bool faces;    // turns hull and turret to the enemy's edge (east)
};

// The draws of a withdrawal: Random(3) - Random(3) for the row of the
// target (here 0), the mover's coin for a sidestep, and again for the row
// of the point faced afterwards.
const std::vector<ScriptedDraw> kTargetRow = {{3, 1}, {3, 1}};
const std::vector<ScriptedDraw> kWithdrawal = {{3, 1}, {3, 1}, {2, 0}, {3, 1}, {3, 1}};

class Withdraw : public Transports, public ::testing::WithParamInterface<WithdrawCase> {};

TEST_P(Withdraw, DrivesTowardsItsOwnEdge) {
    const WithdrawCase& c = GetParam();
    gScenario.turn = uint8_t(c.turn);
    const int truck = Truck(20, 10, c.speed);
    gUnit[truck].smokeDischarger = 1;
    gUnit[truck].hullFacing = gUnit[truck].turretFacing = 200;
    gLoc[truck].dir[0] = gLoc[truck].dir[1] = 3;
    Squad(1, 1, 20, c.enemyY);
    if (c.carrying) gUnit[truck].passenger = int16_t(Squad(0, 0, -1, -1));
    gPref[kPrefAnimations] = 0;
    {
        DrawScript draws(c.draws);
        AiWithdrawEmptyTransport(truck, c.pressed);
    }
    EXPECT_EQ(gLoc[truck].x, c.toX);
    EXPECT_EQ(+gUnit[truck].smokeDischarger, c.smokeLeft);
    EXPECT_EQ(gPref[kPrefAnimations], 0);
    EXPECT_EQ(gLoc[truck].dir[0], c.faces ? 0 : 3);
    EXPECT_EQ(gLoc[truck].dir[1], c.faces ? 0 : 3);
    EXPECT_EQ(gUnit[truck].hullFacing, c.faces ? 17 : 200);
    EXPECT_EQ(gUnit[truck].turretFacing, c.faces ? 17 : 200);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Withdraw,
    ::testing::Values(
        // 10 points: three hexes of 3.
        WithdrawCase{"turn 19 of 25", 19, false, 10, 20, false, kWithdrawal, 17, 1, true},
        WithdrawCase{"turn 20 of 25 stays", 20, false, 10, 20, false, {}, 20, 1, false},
        WithdrawCase{"enemy 21 away stays", 5, false, 10, 31, false, kTargetRow, 20, 1, false},
        WithdrawCase{"a loaded truck stays", 5, false, 10, 20, true, {}, 20, 1, false},
        // 30 points: ten hexes, six when pressed.
        WithdrawCase{"unpressed runs out its points", 5, false, 30, 20, false, kWithdrawal, 10, 1,
                     true},
        WithdrawCase{"pressed stops after six moves", 5, true, 30, 20, false, kWithdrawal, 14, 1,
                     true}),
    CaseName<WithdrawCase>);

// The point faced lies one row above due east, a bearing just under 360:
// the turn of 17 degrees wraps past east instead of storing 370-odd, which
// the saved game's 0..359 cannot hold.
TEST_F(Transports, TheFacingTowardsTheEnemyEdgeWrapsPastEast) {
    gScenario.turn = 19;
    const int truck = Truck(20, 10, 10);
    Squad(1, 1, 20, 20);
    gPref[kPrefAnimations] = 0;
    {
        DrawScript draws({{3, 1}, {3, 1}, {2, 0}, {3, 0}, {3, 1}});
        AiWithdrawEmptyTransport(truck, false);
    }
    for (const int facing : {int(gUnit[truck].hullFacing), int(gUnit[truck].turretFacing)}) {
        EXPECT_GE(facing, 0);
        EXPECT_LT(facing, 17);
    }
}

// Pressed with the enemy 5 hexes away and more than 8 points left: the
// truck, facing west, backs off one hex east, behind smoke (a draw for each
// of three hexes) when Random(99) is above 70.
const WithdrawCase kBackOffs[] = {
    {"backs off behind smoke",
     5,
     true,
     30,
     15,
     false,
     {{3, 1}, {3, 1}, {99, 71}, {5, 0}, {5, 0}, {5, 0}},
     21,
     0,
     false},
    {"backs off without smoke", 5, true, 30, 15, false, {{3, 1}, {3, 1}, {99, 70}}, 21, 1, false},
    {"unpressed drives off", 5, false, 30, 15, false, kWithdrawal, 10, 1, true},
};
INSTANTIATE_TEST_SUITE_P(BackOff, Withdraw, ::testing::ValuesIn(kBackOffs), CaseName<WithdrawCase>);

// A truck near its own edge drives to the edge column on the map and stops
// there (three hexes of 3 points from column 4): the outer ring beyond lies
// off the map. Draws: the row of the target, then the row of the point faced.
TEST_F(Transports, AWithdrawalEndsOnTheEdgeColumnOfTheMap) {
    const int truck = Truck(4, 10, 30);
    gUnit[truck].lastStepDir = 9; // no step yet this turn
    Squad(1, 1, 4, 20);
    gPref[kPrefAnimations] = 0;
    {
        DrawScript draws{{3, 1}, {3, 1}, {3, 1}, {3, 1}};
        AiWithdrawEmptyTransport(truck, false);
    }
    EXPECT_EQ(+gLoc[truck].x, 1);
    EXPECT_EQ(+gLoc[truck].y, 10);
    EXPECT_EQ(+gUnit[truck].movesUsed, 9);
}

// The infantry a truck at (21, 20) of formation 0 fetches: A of formation 1
// two hexes west, B of its own formation three hexes east, each changed by
// the case; an enemy in row 20 when `enemyX` is set.
struct CarryCase {
    const char* name;
    void (*arrange)(int truck, int a, int b);
    int enemyX;
    char expected; // 'A', 'B' or '-'
};

class Carry : public Transports, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(Carry, TakesTheNearestOwnFormationFirst) {
    const CarryCase& c = GetParam();
    const int truck = Truck(21, 20);
    const int a = Squad(0, 1, 19, 20);
    const int b = Squad(0, 0, 24, 20);
    if (c.enemyX >= 0) Squad(1, 1, c.enemyX, 20);
    c.arrange(truck, a, b);
    const int found = AiFindInfantryToCarry(truck, 0);
    EXPECT_EQ(found, c.expected == 'A' ? a : c.expected == 'B' ? b : -1);
}

const CarryCase kCarries[] = {
    {"the nearer wins", [](int, int, int) {}, -1, 'A'},
    {"own formation at equal distance", [](int, int a, int) { PlaceObject(a, 18, 20); }, -1, 'B'},
    {"pinned rides", [](int, int a, int) { gUnit[a].status = kStatusPinned; }, -1, 'A'},
    {"retreating does not", [](int, int a, int) { gUnit[a].status = kStatusRetreating; }, -1, 'B'},
    {"crews never ride", [](int, int a, int) { gUnit[a].unitClass = 54; }, -1, 'B'},
    {"guns do not ride", [](int, int a, int) { gUnit[a].unitClass = 6; }, -1, 'B'},
    {"support weapons ride", [](int, int a, int) { gUnit[a].unitClass = 2; }, -1, 'A'},
    {"a held formation stays", [](int, int, int) { gForm[1].reactTurn = 99; }, -1, 'B'},
    {"too heavy", [](int, int a, int) { gUnit[a].men = 30; }, -1, 'B'},
    {"a reinforcement", [](int, int a, int) { gUnit[a].reinforceTurn = 3; }, -1, 'B'},
    {"a unit carrying another", [](int, int a, int) { gUnit[a].passenger = 0; }, -1, 'B'},
    {"an enemy 17 hexes from A", [](int, int, int) {}, 2, 'B'},
    {"an enemy 20 hexes from A", [](int, int, int) {}, 39, 'A'},
    {"19 hexes away rides",
     [](int, int a, int b) {
         gUnit[b].inUse = 0;
         PlaceObject(a, 2, 20);
     },
     -1, 'A'},
    {"20 hexes away does not",
     [](int, int a, int b) {
         gUnit[b].inUse = 0;
         PlaceObject(a, 1, 20);
     },
     -1, '-'},
    {"a truck waiting to arrive", [](int t, int, int) { gUnit[t].reinforceTurn = 2; }, -1, '-'},
};
INSTANTIATE_TEST_SUITE_P(Cases, Carry, ::testing::ValuesIn(kCarries), CaseName<CarryCase>);

// A truck of 10 points (three hexes of open ground, four into the squad's
// hex) drives to the squad of its formation and loads it when both are Ready.
struct FetchCase {
    const char* name;
    int mission;
    int squadX; // in the truck's row, from 20
    int squadStatus;
    int computerSides; // gCompSide
    bool reaches, loads, tells;
};

class Fetch : public Transports, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(Fetch, DrivesToTheInfantryAndLoadsIt) {
    const FetchCase& c = GetParam();
    gCompSide = uint16_t(c.computerSides);
    gActiveSide = 0;
    const int truck = Truck(20, 20);
    const int squad = Squad(0, 0, c.squadX, 20);
    gUnit[squad].status = uint8_t(c.squadStatus);
    AiSendTransportsToInfantry(0, c.mission);
    EXPECT_EQ(gLoc[truck].x == c.squadX && gLoc[truck].y == 20, c.reaches);
    EXPECT_EQ(+gUnit[truck].doneThisTurn, c.reaches ? 1 : 0);
    EXPECT_EQ(gUnit[squad].carrier, c.loads ? truck : -1);
    EXPECT_EQ(Printed("loads onto"), c.tells);
}

const FetchCase kFetches[] = {
    {"fetches a Ready squad", kMissionAdvance, 22, kStatusReady, 0, true, true, false},
    {"a Pinned squad is not loaded", kMissionAdvance, 22, kStatusPinned, 0, true, false, false},
    {"too far to reach", kMissionAdvance, 26, kStatusReady, 0, false, false, false},
    {"defenders stay", kMissionDefend, 22, kStatusReady, 0, false, false, false},
    {"both sides played tells", kMissionAssault, 22, kStatusReady, 3, true, true, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, Fetch, ::testing::ValuesIn(kFetches), CaseName<FetchCase>);

} // namespace
