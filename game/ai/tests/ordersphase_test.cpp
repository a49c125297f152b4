#include "ai/rules/goalhex.h"
#include "ai/rules/ordersphase.h"
#include "ai/rules/phasestate.h"
#include "ai/rules/unitorders.h"
#include "ai/tests/aitestsupport.h"
#include "combat/rules/combatflags.h"
#include "combat/tests/drawscript.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/recordertables.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapview.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// The unit orders of the move rounds, answered by the test: every call is
// noted with the round it came in and whether the map was busy.
struct OrderCall {
    int unit, round, mapBusy;
};
std::vector<OrderCall> gCalls;
int gAnswer = 0;

int AnsweredOrders(int unit) {
    gCalls.push_back({unit, gAiPhase.round, gMapBusy});
    return gAnswer;
}

// Answered orders after which, as after a fire order of a spent firer, the
// unit gets no further orders.
int OrdersThatMarkTheUnitDone(int unit) {
    gAiUnitDone = 1;
    return AnsweredOrders(unit);
}

// A small battle of the computer (side 1) against a player (side 0) in turn
// 1 of 10, both goal hexes set, the unit orders answered by the test.
class AiOrdersPhaseTest : public AiTest {
  protected:
    static constexpr int kComputer = 1;
    static constexpr int kHuman = 0;

    void SetUp() override {
        AiTest::SetUp();
        gCompSide = kComputer;
        gScenario.turn = 1;
        gScenario.gameLength = 10;
        gScenario.season = 1;
        gWideRiver = gBeach = 0;
        gCampNum = 0;
        for (int s = 0; s < 2; ++s)
            gGoalX[s] = gGoalY[s] = 5;
        gCalls.clear();
        gAnswer = 0;
        gAiPhase.unitOrders = AnsweredOrders;
        nextFormation_ = 50;
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    }
    void TearDown() override {
        zr::SetBackend(nullptr);
        gAiPhase.unitOrders = AiUnitOrders;
        gMapBusy = 0;
        AiTest::TearDown();
    }

    // A formation of the side in use with its reaction turn, under computer
    // control or not.
    int Formation(int side, int reactTurn = 0, bool computer = true) {
        const int f = nextFormation_++;
        gForm[f].inUse = 1;
        gForm[f].side = int16_t(side);
        gForm[f].reactTurn = uint8_t(reactTurn);
        gForm[f].higherHq = gForm[f].designatedHq = -1;
        gFormCon[f] = computer ? 1 : 0;
        for (WayPoint& w : gWay[f])
            w = {-1, -1};
        return f;
    }
    // A Ready unit of the formation with speed 10.
    int Member(int side, int unitClass, int x, int y, int formation) {
        const int u = AiUnit(side, unitClass, x, y);
        gUnit[u].formation = int16_t(formation);
        gUnit[u].speed = 10;
        return u;
    }
    // The computer's phase under way for its side with the mission the
    // scenario gives it, as the steps before the sweeps leave it.
    static void StartPhase() {
        const int mission = gScenario.mission[kComputer];
        gActiveSide = kComputer;
        gAiPhase = AiPhaseState{};
        gAiPhase.unitOrders = AnsweredOrders;
        gAiPhase.side = kComputer;
        gAiPhase.mission = mission;
        gAiPhase.computerSide = true;
        gAiPhase.attacking = mission <= kMissionAdvance;
        gAiPhase.lengthForRatios = gScenario.gameLength;
    }
    // The most calls of the unit orders in one round, and the rounds they came in.
    static int MostCallsInARound() {
        std::map<int, int> perRound;
        for (const OrderCall& c : gCalls)
            ++perRound[c.round];
        int most = 0;
        for (const auto& [round, n] : perRound)
            most = std::max(most, n);
        return most;
    }

  private:
    int nextFormation_ = 50;
};

TEST_F(AiOrdersPhaseTest, FromTurn99OnlyTheRecordingStarts) {
    gRecorderEnabled = 1;
    gScenario.recorderSide = -1;
    gScenario.turn = 99;
    gScenario.mission[kComputer] = kMissionAssault;
    const int f = Formation(kComputer);
    const int u = Member(kComputer, 1, 10, 10, f);
    gUnit[u].suppression = 30;
    const int late = Member(kComputer, 1, 12, 10, f);
    gUnit[late].reinforceTurn = 4;
    gAnswer = 1;
    zrtest::DrawScript none({});
    AiOrdersPhase(kComputer, AnsweredOrders);
    EXPECT_EQ(zrtest::ByValue(gScenario.recorderSide), kComputer);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(+gUnit[u].suppression, 30);
    EXPECT_EQ(+gUnit[late].offMapNow, 0);
    EXPECT_EQ(+gMapBusy, 0);
    gRecorderEnabled = 0;
}

TEST_F(AiOrdersPhaseTest, AHumanSideWithoutComputerFormationsOnlyHoldsBackReinforcements) {
    gScenario.mission[kHuman] = kMissionAssault;
    const int f = Formation(kHuman, 0, false);
    const int u = Member(kHuman, 1, 10, 10, f);
    const int late = Member(kHuman, 1, 12, 10, f);
    gUnit[late].reinforceTurn = 3;
    gAnswer = 1;
    AiOrdersPhase(kHuman, AnsweredOrders);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(zrtest::ByValue(gLoc[u].x), 10);
    EXPECT_EQ(zrtest::ByValue(gLoc[u].y), 10);
    EXPECT_EQ(+gUnit[late].offMapNow, 1);
    EXPECT_EQ(+gFormCon[f], 0);
    // Nothing acted: the six rounds that always run, and no more.
    EXPECT_EQ(gAiPhase.round, 6);
    EXPECT_EQ(+gMapBusy, 0);
}

struct ReactionCase {
    const char* name;
    int mission, length, reactBefore;
    std::vector<zrtest::ScriptedDraw> draws;
    int reactAfter;
};

// At turn 1 the computer sets the turn of every formation it decides for:
// one released (0) or left to it (99, as every formation is bought).
TEST_F(AiOrdersPhaseTest, ReactionTurnsFollowTheMission) {
    const ReactionCase cases[] = {
        {"Assault moves at once", kMissionAssault, 10, 0, {}, 0},
        {"Advance moves at once", kMissionAdvance, 10, 0, {}, 0},
        {"Defend holds", kMissionDefend, 10, 0, {}, 99},
        {"Delay holds on a low draw", kMissionDelay, 10, 0, {{99, 70}}, 99},
        {"Delay of 10, lowest", kMissionDelay, 10, 0, {{99, 71}, {4, 0}, {2, 1}}, 4},
        {"Delay of 10, highest draw capped", kMissionDelay, 10, 0, {{99, 98}, {4, 3}, {2, 0}}, 7},
        {"Delay of 30, lowest", kMissionDelay, 30, 0, {{99, 71}, {4, 0}, {2, 1}}, 15},
        {"Delay of 30, highest", kMissionDelay, 30, 0, {{99, 71}, {4, 3}, {2, 0}}, 19},
        {"a bought Assault formation moves at once", kMissionAssault, 10, 99, {}, 0},
        {"a bought Advance formation moves at once", kMissionAdvance, 10, 99, {}, 0},
        {"a bought Defend formation holds", kMissionDefend, 10, 99, {}, 99},
        {"a bought Delay formation draws its turn",
         kMissionDelay,
         30,
         99,
         {{99, 71}, {4, 3}, {2, 0}},
         19},
        {"a set turn stays", kMissionDefend, 10, 5, {}, 5},
        {"a turn the deployment drew stays", kMissionAdvance, 10, 7, {}, 7},
        {"98 stays", kMissionDelay, 10, 98, {}, 98},
    };
    for (const ReactionCase& c : cases) {
        TearDown();
        SetUp();
        gScenario.mission[kComputer] = uint8_t(c.mission);
        gScenario.gameLength = uint8_t(c.length);
        const int f = Formation(kComputer, c.reactBefore);
        const int other = Formation(kHuman, 0);
        {
            zrtest::DrawScript draws(c.draws);
            AiSetReactionTurns(kComputer);
        }
        EXPECT_EQ(+gForm[f].reactTurn, c.reactAfter) << c.name;
        EXPECT_EQ(+gForm[other].reactTurn, 0) << c.name;
    }
}

struct StoredTurnsCase {
    int prepared, campaign;
    int reactAfter;
};

// A prepared scenario fought outside a campaign keeps the reaction turns it
// was saved with; in a campaign the computer sets them as in any battle.
TEST_F(AiOrdersPhaseTest, AScenarioBattleKeepsItsStoredReactionTurns) {
    const StoredTurnsCase cases[] = {{0, 0, 99}, {1, 0, 0}, {1, 1, 99}};
    for (const StoredTurnsCase& c : cases) {
        TearDown();
        SetUp();
        gScenario.mission[kComputer] = kMissionDefend;
        gScenario.preparedScenario = uint8_t(c.prepared);
        gCampNum = uint8_t(c.campaign);
        const int f = Formation(kComputer, 0);
        Member(kComputer, 1, 30, 10, f);
        AiOrdersPhase(kComputer, AnsweredOrders);
        EXPECT_EQ(+gForm[f].reactTurn, c.reactAfter)
            << "prepared " << c.prepared << " campaign " << c.campaign;
    }
}

// Objective values: `theirs` held by the enemy (side 0), `ours` by side 1.
struct ReleaseCase {
    const char* name;
    int theirs, ours, turn;
    std::vector<zrtest::ScriptedDraw> draws;
    int chance;
};

TEST_F(AiOrdersPhaseTest, TheReleaseChanceFollowsTheObjectivesTheEnemyHolds) {
    const ReleaseCase cases[] = {
        {"objectives worth nothing", 0, 0, 5, {{100, 3}}, 0},
        {"a third held, late enough", 40, 60, 4, {{100, 50}}, 40},
        {"a third held, the rare draw", 40, 60, 4, {{100, 91}}, 15},
        {"a third held, too early", 40, 60, 2, {{100, 50}}, 0},
        {"all held, the rare draw, late", 100, 0, 6, {{100, 4}, {100, 50}}, 100},
        {"all held, the rare draw, late, second draw high", 100, 0, 6, {{100, 4}, {100, 51}}, 33},
        {"all held, the rare draw, early", 100, 0, 5, {{100, 4}}, 33},
        {"all held, no rare draw", 100, 0, 5, {{100, 5}}, 50},
        {"four fifths, a quarter's draw, late", 80, 20, 6, {{100, 5}, {100, 24}}, 100},
        {"four fifths, a quarter's draw, early", 80, 20, 5, {{100, 5}, {100, 24}}, 50},
        {"four fifths, no quarter's draw", 80, 20, 5, {{100, 5}, {100, 25}}, 0},
    };
    for (const ReleaseCase& c : cases) {
        Objective(0, 5, 5, c.theirs, kHuman);
        Objective(1, 6, 6, c.ours, kComputer);
        gScenario.turn = uint8_t(c.turn);
        zrtest::DrawScript draws(c.draws);
        EXPECT_EQ(AiReleaseChance(kComputer), c.chance) << c.name;
    }
}

struct FormationReleaseCase {
    const char* name;
    int reactBefore, turn;
    std::vector<zrtest::ScriptedDraw> draws;
    int reactAfter;
};

// With a release chance of 100 every held formation may go, except the
// reaction turn the computer never changes.
TEST_F(AiOrdersPhaseTest, HeldFormationsAreReleasedByChanceButNever98) {
    const FormationReleaseCase cases[] = {
        {"held, before three quarters of the game", 99, 5, {{100, 99}}, 0},
        {"held late: the second draw frees it", 99, 9, {{100, 99}, {100, 10}}, 0},
        {"held late: the second draw keeps it", 99, 9, {{100, 99}, {100, 11}}, 99},
        {"a reaction turn below 90 goes late too", 8, 9, {{100, 99}}, 0},
        {"98 is never released", 98, 5, {}, 98},
        {"released stays released", 0, 5, {}, 0},
    };
    for (const FormationReleaseCase& c : cases) {
        TearDown();
        SetUp();
        gScenario.mission[kComputer] = kMissionDefend;
        gScenario.turn = uint8_t(c.turn);
        StartPhase();
        gAiPhase.releaseChance = 100;
        const int f = Formation(kComputer, c.reactBefore);
        Member(kComputer, 1, 10, 10, f);
        {
            zrtest::DrawScript draws(c.draws);
            AiReleaseFormations(kComputer);
        }
        EXPECT_EQ(+gForm[f].reactTurn, c.reactAfter) << c.name;
    }
}

TEST_F(AiOrdersPhaseTest, AnAttackingSidesScoutsReleaseTheirFormationButNot98) {
    gScenario.mission[kComputer] = kMissionAssault;
    StartPhase();
    const int held = Formation(kComputer, 99);
    const int never = Formation(kComputer, 98);
    Member(kComputer, 45, 10, 10, held); // a sniper
    Member(kComputer, 45, 12, 10, never);
    {
        zrtest::DrawScript draws({});
        AiReleaseFormations(kComputer);
    }
    EXPECT_EQ(+gForm[held].reactTurn, 0);
    EXPECT_EQ(+gForm[never].reactTurn, 98);
}

struct RepeatCase {
    const char* name;
    int season, turn, river;
    int perRound;
};

// Orders that always say "again" without spending movement end at the
// repeat bound: every call counts. A barge in a beach battle gets them in
// every round, so all 50 rounds run and no 51st.
TEST_F(AiOrdersPhaseTest, OrdersThatNeverSpendMovementEndAtTheRepeatBound) {
    const RepeatCase cases[] = {
        {"summer, turn 5", 1, 5, 0, 3},
        {"winter", 2, 5, 0, 99},
        {"turn 20", 1, 20, 0, 99},
        {"a river crossing", 1, 5, 1, 99},
    };
    for (const RepeatCase& c : cases) {
        TearDown();
        SetUp();
        gScenario.mission[kComputer] = kMissionAssault;
        gScenario.gameLength = 30;
        gScenario.season = uint8_t(c.season);
        gScenario.turn = uint8_t(c.turn);
        gWideRiver = uint8_t(c.river);
        gBeach = 1;
        const int barge = Member(kComputer, 41, 10, 10, Formation(kComputer));
        gAnswer = 1;
        {
            zrtest::DrawPrefix draws({}, 0);
            AiOrdersPhase(kComputer, AnsweredOrders);
        }
        EXPECT_EQ(gAiPhase.round, 50) << c.name;
        EXPECT_EQ(MostCallsInARound(), c.perRound) << c.name;
        ASSERT_FALSE(gCalls.empty()) << c.name;
        EXPECT_EQ(gCalls.back().round, 49) << c.name;
        EXPECT_TRUE(std::all_of(gCalls.begin(), gCalls.end(), [&](const OrderCall& k) {
            return k.unit == barge && k.mapBusy;
        })) << c.name;
        EXPECT_EQ(+gMapBusy, 0) << c.name;
    }
}

struct SweepCase {
    const char* name;
    FireSweep kind;
    int ownTarget; // -1 none, -2 the far enemy, else the code
    int expected;  // -1 the near enemy, -2 the far enemy, else the code
};

// A unit on a mission code is left out of both sweeps. Sweep A always
// searches and takes the enemy next to the unit; sweep B keeps the unit's
// own seen target.
TEST_F(AiOrdersPhaseTest, TheSweepsSearchTargetsButPassOverMissionCodes) {
    const SweepCase cases[] = {
        {"A without a target", FireSweep::A, -1, -1},
        {"A with its own target", FireSweep::A, -2, -1},
        {"B without a target", FireSweep::B, -1, -1},
        {"B with its own target", FireSweep::B, -2, -2},
        {"A on a bombardment", FireSweep::A, 1001, 1001},
        {"A on counter-battery fire", FireSweep::A, 1005, 1005},
        {"B on a smoke mission", FireSweep::B, 1002, 1002},
        {"B on a fire mission", FireSweep::B, 1006, 1006},
    };
    for (const SweepCase& c : cases) {
        TearDown();
        SetUp();
        StartPhase();
        const int u = Member(kComputer, 1, 10, 10, Formation(kComputer));
        gUnit[u].suppression = 2;
        const int near = AiUnit(kHuman, 1, 11, 10);
        const int far = AiUnit(kHuman, 1, 16, 10);
        See(u, near);
        See(u, far);
        gUnit[u].target = int16_t(c.ownTarget == -2 ? far : c.ownTarget);
        {
            // Without weapons nothing fires: the sweeps draw nothing.
            zrtest::DrawScript none({});
            AiFireSweep(c.kind);
        }
        const int expected = c.expected == -1 ? near : c.expected == -2 ? far : c.expected;
        EXPECT_EQ(zrtest::ByValue(gUnit[u].target), expected) << c.name;
    }
}

class SweepTargets;

struct SweepTargetCase {
    const char* name;
    FireSweep kind;
    // Places the enemies around the sweeping unit at (8, 10), the first
    // hex of a block of the kept enemies, and returns the one it must aim
    // at (-1: none).
    int (*enemies)(SweepTargets& t, int unit);
};

// What a sweep aims at: an unhidden enemy in the unit's own hex makes the
// first enemy there the target; else an enemy next to the unit that it
// sees (the lowest slot), then one two hexes off, whichever blocks of
// hexes they stand in; a loaded enemy is as far as its carrier.
class SweepTargets : public AiOrdersPhaseTest,
                     public ::testing::WithParamInterface<SweepTargetCase> {
  public:
    int Enemy(int x, int y, bool seen, int unit) {
        const int e = AiUnit(kHuman, 1, x, y);
        if (seen) See(unit, e);
        return e;
    }
};

TEST_P(SweepTargets, AimAsTheWalkOverEverySlot) {
    StartPhase();
    const int u = Member(kComputer, 1, 8, 10, Formation(kComputer));
    gUnit[u].suppression = 2;
    const int expected = GetParam().enemies(*this, u);
    {
        // Without weapons nothing fires: the sweeps draw nothing.
        zrtest::DrawScript none({});
        AiFireSweep(GetParam().kind);
    }
    EXPECT_EQ(zrtest::ByValue(gUnit[u].target), expected);
}

const SweepTargetCase kSweepTargetCases[] = {
    {"TheFirstEnemyInTheHexBeforeASeenNeighbour", FireSweep::B,
     [](SweepTargets& t, int u) {
         const int there = t.Enemy(8, 10, false, u);
         t.Enemy(8, 10, false, u);
         t.Enemy(9, 10, true, u);
         return there;
     }},
    {"AHiddenEnemyInTheHexIsPassed", FireSweep::B,
     [](SweepTargets& t, int u) {
         const int there = t.Enemy(8, 10, false, u);
         gLoc[there].hidden = 1;
         return t.Enemy(10, 10, true, u);
     }},
    {"ANeighbourBeforeALowerSlotTwoHexesOff", FireSweep::A,
     [](SweepTargets& t, int u) {
         t.Enemy(10, 10, true, u);
         return t.Enemy(9, 10, true, u);
     }},
    {"TheLowerSlotOfTwoNeighboursInTwoBlocks", FireSweep::A,
     [](SweepTargets& t, int u) {
         const int west = t.Enemy(7, 10, true, u);
         t.Enemy(9, 10, true, u);
         return west;
     }},
    {"TheLowerSlotOfTwoTwoHexesOff", FireSweep::B,
     [](SweepTargets& t, int u) {
         const int west = t.Enemy(6, 10, true, u);
         t.Enemy(10, 10, true, u);
         return west;
     }},
    {"AnEnemyTwoRowsUpInTheBlockAbove", FireSweep::B,
     [](SweepTargets& t, int u) {
         PlaceObject(u, 8, 9);
         return t.Enemy(8, 7, true, u);
     }},
    {"ALoadedEnemyIsMeasuredFromItsCarrier", FireSweep::A,
     [](SweepTargets& t, int u) {
         const int truck = t.Enemy(9, 10, true, u);
         gUnit[truck].men = 0;
         // It stands four hexes off by its own place, in sight.
         const int rider = t.Enemy(12, 10, true, u);
         gUnit[rider].carrier = int16_t(truck);
         NoteUnitSlotsWritten();
         return rider;
     }},
    {"NothingThreeHexesOff", FireSweep::A,
     [](SweepTargets& t, int u) {
         t.Enemy(11, 10, true, u);
         return -1;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SweepTargets, ::testing::ValuesIn(kSweepTargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// From round 8 on, armour that has not fired fires at the enemy it saw
// last, whatever the unit examined before it scored.
TEST_F(AiOrdersPhaseTest, ArmourFiresAtTheEnemyItSawLast) {
    for (int round : {7, 8}) {
        TearDown();
        SetUp();
        SetRandomSeed(7);
        StartPhase();
        gAiPhase.round = round;
        const int tank = Member(kComputer, 12, 10, 10, Formation(kComputer));
        gUnit[tank].speed = 0;
        Give(tank, 0, 7, 1, 10);
        const int enemy = AiUnit(kHuman, 1, 13, 10);
        See(tank, enemy);
        AiUnitRoundStep(tank);
        if (round == 8) {
            EXPECT_EQ(zrtest::ByValue(gUnit[tank].target), enemy);
            EXPECT_GT(+gUnit[tank].shotsTotal, 0);
        } else {
            EXPECT_EQ(+gUnit[tank].shotsTotal, 0);
        }
    }
}

struct ObstacleCase {
    const char* name;
    int unitClass;
    uint8_t category;
    bool marchEnds;
};

// In a unit's step an armoured unit or a carrier, loaded or not, asks how
// near an obstacle lies ahead, and so picks its objective: a march that has
// come within 6 hexes of it ends there. Infantry does not ask. The unit holds
// in a beach battle, so nothing later in its step picks an objective.
TEST_F(AiOrdersPhaseTest, ArmourAndCarriersPickTheirObjectiveBeforeThePassengerTest) {
    const ObstacleCase cases[] = {
        {"an empty tank", 13, kCatArmour, true},
        {"an empty carrier", 23, kCatCarrier, true},
        {"infantry", 1, kCatInfantry, false},
    };
    for (const ObstacleCase& c : cases) {
        TearDown();
        SetUp();
        gScenario.mission[kComputer] = kMissionDefend;
        gBeach = 1;
        StartPhase();
        gAiPhase.round = 1;
        ASSERT_EQ(ClassCategoryOf(c.unitClass), c.category) << c.name;
        const int u = Member(kComputer, c.unitClass, 10, 10, Formation(kComputer));
        Objective(0, 13, 10, 50, kHuman);
        AiUnit(kHuman, 1, 35, 35);
        gUnit[u].destX = 30;
        gUnit[u].destY = 10;
        AiHold(u);
        {
            zrtest::DrawPrefix draws({}, 0);
            AiUnitRoundStep(u);
        }
        EXPECT_EQ(gUnit[u].destX == 0, c.marchEnds) << c.name;
        EXPECT_TRUE(gCalls.empty()) << c.name;
    }
}

struct EarlyTurnCase {
    const char* name;
    int turn;
    bool holds;
};

// An attacking tank that sees an enemy within 10 hexes stays in the turns of
// its parity while the turn lies below 0.65 of the game length, the product
// taken at the game's extended precision: 0.65 x 20 lies a little above 13.
TEST_F(AiOrdersPhaseTest, AttackersInContactStayBeforeTheLateTurns) {
    const EarlyTurnCase cases[] = {
        {"turn 13 of 20", 13, true},
        {"turn 15 of 20", 15, false},
    };
    for (const EarlyTurnCase& c : cases) {
        TearDown();
        SetUp();
        gScenario.mission[kComputer] = kMissionAssault;
        gScenario.gameLength = 20;
        gScenario.turn = uint8_t(c.turn);
        StartPhase();
        const int f = Formation(kComputer);
        int u = Member(kComputer, 13, 10, 10, f);
        // The unit moves in the odd turns.
        if (u % 2 == 0) u = Member(kComputer, 13, 10, 12, f);
        gAnswer = 1;
        {
            zrtest::DrawScript draws({});
            AiMovementDecision(UnitStepView{u, 1, 999, 9});
        }
        EXPECT_EQ(+gUnit[u].doneThisTurn, c.holds ? 1 : 0) << c.name;
        EXPECT_EQ(gCalls.empty(), c.holds) << c.name;
    }
}

struct DecisionCase {
    const char* name;
    int unitClass, mission, nd2;
    std::function<void(int unit)> setUp;
    std::vector<zrtest::ScriptedDraw> draws;
    int holds, calls, fireCounter;
};

// The movement decision of a unit the target loop left without a shot: it
// holds for the first reason that applies, else its orders are repeated up
// to the repeat bound (3 here), each repeat adding to its fire counter. The
// bound counts the first order too, and a first order that marked the unit
// done leaves it no repeat.
TEST_F(AiOrdersPhaseTest, TheMovementDecisionHoldsForItsReasonsOrRepeatsTheOrders) {
    const auto none = [](int) {};
    const DecisionCase cases[] = {
        {"attacking infantry: a first order and two repeats",
         1,
         kMissionAdvance,
         50,
         none,
         {},
         0,
         3,
         2},
        {"a first order that marks the unit done gets no repeat",
         1,
         kMissionAdvance,
         50,
         [](int) { gAiPhase.unitOrders = OrdersThatMarkTheUnitDone; },
         {},
         0,
         1,
         0},
        {"immobile infantry stays after its first order",
         1,
         kMissionAdvance,
         50,
         [](int u) { gUnit[u].speed = 0; },
         {},
         1,
         1,
         0},
        {"a gun alone in its hex stays", 6, kMissionAdvance, 50, none, {}, 1, 0, 0},
        {"a machine-gun 5 hexes from the enemy stays", 4, kMissionAdvance, 5, none, {}, 1, 0, 0},
        {"a machine-gun 6 hexes off moves", 4, kMissionAdvance, 6, none, {}, 0, 3, 3},
        {"a formation not yet released stays",
         4,
         kMissionAdvance,
         50,
         [](int u) { gForm[gUnit[u].formation].reactTurn = 5; },
         {},
         1,
         0,
         0},
        {"a delaying unit that fired stays",
         4,
         kMissionDelay,
         50,
         [](int u) { gUnit[u].shotsTotal = 1; },
         {},
         1,
         0,
         1},
        {"a shaken delaying unit stays",
         4,
         kMissionDelay,
         50,
         [](int u) { gUnit[u].suppression = 10; },
         {{12, 5}},
         1,
         0,
         0},
        {"a delaying unit shaken less moves",
         4,
         kMissionDelay,
         50,
         [](int u) { gUnit[u].suppression = 10; },
         {{12, 6}},
         0,
         3,
         3},
        {"an assaulting engineer on dragon's teeth stays",
         20,
         kMissionAssault,
         50,
         [](int u) { gDragon[HexIndex(gLoc[u].x, gLoc[u].y)] = 1; },
         {},
         1,
         0,
         0},
        {"an assaulting engineer off the teeth moves", 20, kMissionAssault, 50, none, {}, 0, 3, 2},
        {"a helicopter repeats without counting fire", 53, kMissionAdvance, 50, none, {}, 0, 3, 0},
    };
    for (const DecisionCase& c : cases) {
        TearDown();
        SetUp();
        gScenario.mission[kComputer] = uint8_t(c.mission);
        StartPhase();
        const int u = Member(kComputer, c.unitClass, 10, 10, Formation(kComputer));
        c.setUp(u);
        gAnswer = 1;
        {
            zrtest::DrawScript draws(c.draws);
            AiMovementDecision(UnitStepView{u, 0, 999, c.nd2});
        }
        EXPECT_EQ(+gUnit[u].doneThisTurn, c.holds) << c.name;
        EXPECT_EQ(int(gCalls.size()), c.calls) << c.name;
        EXPECT_EQ(+gUnit[u].shotsTotal, c.fireCounter) << c.name;
        gDragon[HexIndex(10, 10)] = 0;
    }
}

} // namespace
