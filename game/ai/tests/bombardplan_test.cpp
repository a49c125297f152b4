// Bombardment plans: the hex held inside the map, how many batteries fire,
// the delay of a battery already on the hex, the reach of mortars and
// howitzers, the formation mates around the hex, pending bombardments moved
// or called off, and the fallback that needs its 1-in-32 draw.
#include "ai/rules/bombardplan.h"
#include "ai/tests/fireplantest.h"
#include "combat/rules/firemissions.h"
#include "combat/rules/proximity.h"
#include "common/testsupport/byvalue.h"
#include "platform/mapmodel/hexgeometry.h"

#include <vector>

namespace {

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

// One battery: Random (99) below 81, then not above 50.
const std::vector<ScriptedDraw> kOneBattery = {{99, 0}, {99, 0}};

class BombardPlanTest : public FirePlanTest {
  protected:
    // The command unit that observes the bombardments, at (30, 30).
    int Observer() {
        const int hq = Unit(kComputer, 55, 30, 30);
        // The observer is marked as not hidden before it is given any bombardment.
        gLoc[hq].hidden = 0;
        return hq;
    }
};

// width becomes gMaxX; x and y are the hex asked for, heldX and heldY the one the observer must
// end up with.
struct ClampCase {
    const char* name;
    int width, x, y, heldX, heldY;
};

TEST_F(BombardPlanTest, HexIsHeldInsideTheMap) {
    // On the wide map 0.98 * 120 = 117.6 is cut to 117. On the narrow one 0.98 * 40 = 39.2 would
    // still allow the border column 39, so there the limit is 38. At the low end both 0 and 1
    // become 2.
    const ClampCase cases[] = {
        {"beyond the east edge of a wide map: 0.98 of the width", 120, 200, 10, 117, 10},
        {"east border of a narrow map stays off the border", 40, 39, 10, 38, 10},
        {"north-west corner", 40, 0, 0, 2, 2},
        {"first row and column", 40, 1, 1, 2, 2},
        {"south border", 40, 10, 39, 10, 38},
        {"inside: unchanged", 40, 20, 20, 20, 20},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, not once per case, so each case clears the
        // battle and sets it up again; otherwise units of the case before would still stand on the
        // map.
        ClearBattleState();
        SetUp();
        gMaxX = c.width;
        const int hq = Observer();
        {
            DrawScript script(kOneBattery);
            AiAssignBombardment(hq, c.x, c.y);
        }
        // The held hex is read from the observer's own mission fields, so this test places no
        // battery.
        EXPECT_EQ(+gUnit[hq].missionX, c.heldX);
        EXPECT_EQ(+gUnit[hq].missionY, c.heldY);
    }
}

struct CountCase {
    const char* name;
    // Each draw is a pair of the argument of Random and the value it returns, in the order the
    // code asks for them.
    std::vector<ScriptedDraw> draws;
    int fired;
};

TEST_F(BombardPlanTest, OneSomeOrAllBatteriesFire) {
    // The draws sit at the edges. 80 is below 81 and 51 is above 50, so a third draw sets the
    // number: 2 + 1 = 3. With 81 all five fire and no further draw is made.
    const CountCase cases[] = {
        {"one", kOneBattery, 1},
        {"Random (4) + 1 = 3", {{99, 80}, {99, 51}, {4, 2}}, 3},
        {"all: n = 99", {{99, 81}}, 5},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int hq = Observer();
        std::vector<int> mortars;
        for (int i = 0; i < 5; ++i)
            mortars.push_back(Battery(kComputer, 5, 10 + i, 25));
        {
            DrawScript script(c.draws);
            AiAssignBombardment(hq, 20, 20);
        }
        int fired = 0;
        // A battery counts as fired only if it has the hex and also names this observer as its
        // spotter.
        for (int m : mortars)
            if (MissionOf(m) == PlannedMission{1001, 20, 20} && gUnit[m].spotter == hq) ++fired;
        EXPECT_EQ(fired, c.fired);
    }
}

struct ReachCase {
    const char* name;
    int unitClass, distance;
    bool fires;
};

TEST_F(BombardPlanTest, OnlyCloseSupportClassesFireAtHexesNearerThanTwenty) {
    // Classes 5 and 152 fire at 10 hexes, while class 9 is refused at 19 and accepted at 20. The
    // last row has the mortar one hex past its range of 30.
    const ReachCase cases[] = {
        {"mortar at 10", 5, 10, true},    {"heavy mortar at 10", 152, 10, true},
        {"howitzer at 10", 9, 10, false}, {"howitzer at 19", 9, 19, false},
        {"howitzer at 20", 9, 20, true},  {"mortar beyond its range of 30", 5, 31, false},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        gMaxX = 80;
        const int hq = Observer();
        const int gun = Battery(kComputer, c.unitClass, 5, 20);
        {
            DrawScript script(kOneBattery);
            // Gun and hex share row 20, so the difference of their columns is the distance. The
            // gun stands at column 5, and distance 31 puts the hex at column 36.
            AiAssignBombardment(hq, 5 + c.distance, 20);
        }
        EXPECT_EQ(zrtest::ByValue(gUnit[gun].target), c.fires ? 1001 : -1);
    }
}

TEST_F(BombardPlanTest, BatteryAlreadyOnTheHexFiresAfterDelayOne) {
    struct Case {
        const char* name;
        int heldX, heldY;
        bool registered;
    };
    // The second row lies just one column off, which is enough for the battery to get the full
    // delay again.
    const Case cases[] = {
        {"same hex", 20, 20, true},
        {"another hex", 21, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int hq = Observer();
        const int mortar = Battery(kComputer, 5, 10, 20);
        gUnit[mortar].missionX = uint8_t(c.heldX);
        gUnit[mortar].missionY = uint8_t(c.heldY);
        gUnit[hq].missionX = 20;
        gUnit[hq].missionY = 20;
        // The ordinary delay is asked for before the assignment, with the observer already holding
        // the hex the assignment will give it, so that both work from the same mission.
        const int fresh = ArtilleryResponseDelay(mortar, hq, 0);
        // If the ordinary delay were 1 as well, the two cases could not be told apart, so the test
        // stops here.
        ASSERT_NE(fresh, 1);
        {
            DrawScript script(kOneBattery);
            AiAssignBombardment(hq, 20, 20);
        }
        EXPECT_EQ(+gUnit[mortar].missionDelay, c.registered ? 1 : fresh);
    }
}

TEST_F(BombardPlanTest, FormationMatesFireAroundTheHexAndFromPositionTwelveOnIt) {
    const int hq = Observer();
    const int lead = Battery(kComputer, 5, 10, 20);
    gUnit[lead].missionX = 20;
    gUnit[lead].missionY = 20;
    gUnit[lead].target = 1001;
    gUnit[lead].spotter = int16_t(hq);
    // 7 is a delay the mates can only have copied from the lead battery.
    gUnit[lead].missionDelay = 7;
    struct Mate {
        int unitClass, position;
        bool joins;
        int direction; // -1: the hex itself
    };
    // Up to position 11 the direction is the position modulo 6: 6 gives 0, 7 gives 1 and 11 gives
    // 5. From 12 on, the mate fires on the hex itself. The class 1 unit shares the formation but
    // does not join, so its direction is not used.
    const Mate mates[] = {
        {5, 1, true, 1},  {5, 5, true, 5},   {9, 6, true, 0},   {5, 7, true, 1},
        {5, 11, true, 5}, {5, 12, true, -1}, {5, 13, true, -1}, {1, 2, false, 0},
    };
    std::vector<int> units;
    for (const Mate& m : mates) {
        const int u = Unit(kComputer, m.unitClass, 12, 20);
        // Sharing the lead's formation number is what makes these units its mates.
        gUnit[u].formation = gUnit[lead].formation;
        gUnit[u].formPosition = uint8_t(m.position);
        units.push_back(u);
    }
    {
        // The script is empty because spreading a bombardment takes no random draws.
        DrawScript none({});
        AiSpreadBombardment(lead);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "position " << mates[i].position);
        const UnitRecord& r = gUnit[units[i]];
        if (!mates[i].joins) {
            EXPECT_EQ(zrtest::ByValue(r.target), -1);
            continue;
        }
        int x = 20, y = 20;
        // The expected hex is one step from (20, 20) in the mate's direction; with -1 the step is
        // left out and the hex stays (20, 20).
        if (mates[i].direction >= 0) StepHex(mates[i].direction, 1, &x, &y);
        EXPECT_EQ(MissionOf(units[i]), (PlannedMission{1001, x, y}));
        EXPECT_EQ(+r.spotter, hq);
        EXPECT_EQ(+r.missionDelay, 7);
    }
}

struct ShiftCase {
    const char* name;
    int friends;   // own infantry within 3 hexes of the hex
    int friendMen; // their men (losses 2)
    int delay;
    int enemyX; // one enemy infantry on row 20
    PlannedMission after;
    int delayAfter;
};

TEST_F(BombardPlanTest, PendingBombardmentMovesOntoABetterTargetOrIsCalledOff) {
    // The first row is the base for the next three, which each change one value: one friend fewer,
    // a delay of 6, or 2 men against 2 losses. Each of these changes keeps the fire. In the last
    // two rows the enemy stands at column 22, and the mission follows it at delay 0 but not at
    // delay 5.
    const ShiftCase cases[] = {
        {"three friends against one enemy: called off", 3, 5, 0, 20, {-1, 20, 20}, 0},
        {"two friends against one enemy: kept", 2, 5, 0, 20, {1001, 20, 20}, 0},
        {"delay 6: kept", 3, 5, 6, 20, {1001, 20, 20}, 6},
        {"friends spent: kept", 3, 2, 0, 20, {1001, 20, 20}, 0},
        {"enemy 2 hexes off: moved, delay + 1", 0, 5, 0, 22, {1001, 22, 20}, 1},
        {"enemy 2 hexes off, delay 5: stays", 0, 5, 5, 22, {1001, 20, 20}, 5},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int gun = Battery(kComputer, 9, 5, 5);
        gUnit[gun].target = 1001;
        gUnit[gun].missionX = 20;
        gUnit[gun].missionY = 20;
        gUnit[gun].missionDelay = uint8_t(c.delay);
        // A count other than 0, so that its clearing can be seen when the mission is called off.
        gUnit[gun].shotsTotal = 3;
        const int enemy = Unit(kHuman, 1, c.enemyX, 20);
        gLoc[enemy].hidden = 0;
        // All three hexes lie close round the target (20, 20); a case with fewer friends takes
        // them from the front of the list.
        const int friendHexes[3][2] = {{19, 20}, {20, 21}, {21, 19}};
        for (int i = 0; i < c.friends; ++i) {
            const int f = Unit(kComputer, 1, friendHexes[i][0], friendHexes[i][1]);
            gLoc[f].hidden = 0;
            gUnit[f].men = uint8_t(c.friendMen);
            gUnit[f].damage = 2;
        }
        {
            DrawScript none({});
            AiShiftBombardTarget(kComputer);
        }
        EXPECT_EQ(MissionOf(gun), c.after);
        EXPECT_EQ(+gUnit[gun].missionDelay, c.delayAfter);
        // Calling off sets the target to -1 and the shots to 0, but leaves the mission hex as it
        // was, which is why the expected mission still reads (20, 20).
        if (c.after.target == -1) {
            EXPECT_EQ(+gUnit[gun].shotsTotal, 0);
        }
    }
}

struct PlanCase {
    const char* name;
    int computerMission, turn;
    bool enemy;
    std::vector<ScriptedDraw> draws;
    // The observer receives the hex but keeps target -1, for it does not fire itself; (0, 0) means
    // that no plan was made.
    PlannedMission observer;
};

TEST_F(BombardPlanTest, PlanTakesTheBestEnemyOrFallsBackOnlyOnItsDraw) {
    const PlanCase cases[] = {
        {"visible enemy infantry is the target",
         kMissionDefend,
         5,
         true,
         kOneBattery,
         {-1, 20, 20}},
        {"no enemy, Random (32) = 0: nothing", kMissionDefend, 5, false, {{32, 0}}, {-1, 0, 0}},
        {"no enemy, attacking in turn 1: nothing", kMissionAssault, 1, false, {}, {-1, 0, 0}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        gScenario.mission[kComputer] = uint8_t(c.computerMission);
        gScenario.turn = uint8_t(c.turn);
        const int hq = Observer();
        const int enemy = Unit(kHuman, 1, 20, 20);
        gLoc[enemy].hidden = 0;
        // The enemy is created in every case and only taken off the map where none is wanted, so
        // its bombardAttention can be read below either way.
        if (!c.enemy) PlaceObject(enemy, -1, -1);
        {
            DrawScript script(c.draws);
            AiPlanBombardments(hq);
        }
        EXPECT_EQ(MissionOf(hq), c.observer);
        // Being picked as the target raises the enemy's bombardAttention to 2; without a plan it
        // stays 0.
        EXPECT_EQ(+gUnit[enemy].bombardAttention, c.enemy ? 2 : 0);
    }
}

struct FallbackCase {
    const char* name;
    std::vector<int> ownerOfObjectiveAt30, ownerOfObjectiveAt10; // empty: no objective
    // Random (32) = 1 lets the fallback go ahead, and the closing pair of Random (99) draws picks
    // one battery as in kOneBattery.
    std::vector<ScriptedDraw> draws;
    int x, y;
};

// The computer's home is the east edge of the 40-hex map, so the enemy half
// lies west of its middle column 20 (column 50 lies beyond the map).
TEST_F(BombardPlanTest, FallbackHexNearAnObjectiveOrInTheMiddleBandStaysOnTheMap) {
    // In the first case the neutral objective at column 30 is passed without a draw, and Random
    // (6) = 0 stops the walk at column 10. In the second, Random (12) = 1 stops it at column 30,
    // so the other objective is not reached. Both Random (3) draws are 0 and leave the hex on the
    // objective.
    const FallbackCase cases[] = {
        {"neutral objective on the enemy half stops the walk",
         {2},
         {2},
         {{32, 1}, {6, 0}, {3, 0}, {3, 0}, {99, 0}, {99, 0}},
         10,
         20},
        {"enemy-held objective stops the walk on Random (12) = 1",
         {0},
         {2},
         {{32, 1}, {12, 1}, {3, 0}, {3, 0}, {99, 0}, {99, 0}},
         30,
         20},
        {"every objective held: the middle band, held inside the narrow map",
         {1},
         {},
         {{32, 1}, {3, 0}, {6, 2}, {20, 10}, {20, 10}, {2, 0}, {99, 0}, {99, 0}},
         37,
         20},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        gScenario.turn = 5;
        // The objectives are numbered without gaps and the one at column 30 comes first, so the
        // walk meets it before the one at column 10.
        int k = 0;
        for (int owner : c.ownerOfObjectiveAt30)
            Objective(k++, 30, 20, 50, owner);
        for (int owner : c.ownerOfObjectiveAt10)
            Objective(k++, 10, 20, 50, owner);
        const int hq = Observer();
        {
            DrawScript script(c.draws);
            AiPlanBombardments(hq);
        }
        EXPECT_EQ(MissionOf(hq), (PlannedMission{-1, c.x, c.y}));
    }
}

struct ProximityCase {
    const char* name;
    int side, unitClass, status, distance;
    int own, enemy; // the scores with and without the unit
};

// Around an enemy infantry unit at (20, 20) seen from a headquarters of the
// computer's side; the enemy itself counts 3 for the enemy's score.
TEST_F(BombardPlanTest, ProximityScoreWeighsNearbyUnitsByDistance) {
    // A unit adds 3 when beside the target, 2 at two or three hexes, 1 at six and nothing at
    // seven. The pinned enemy at 2 therefore makes 3 + 2 = 5. Status 3 still counts, while 2 and 4
    // do not.
    const ProximityCase cases[] = {
        {"own infantry beside", kComputer, 1, 0, 1, 3, 3},
        {"own infantry at 3", kComputer, 1, 0, 3, 2, 3},
        {"own infantry at 6", kComputer, 1, 0, 6, 1, 3},
        {"own infantry at 7", kComputer, 1, 0, 7, 0, 3},
        {"own routed infantry counts", kComputer, 1, 3, 1, 3, 3},
        {"own abandoned infantry does not", kComputer, 1, 4, 1, 0, 3},
        {"own tank does not", kComputer, 13, 0, 1, 0, 3},
        {"own bunker does not", kComputer, 254, 0, 1, 0, 3},
        {"own mortar counts", kComputer, 5, 0, 2, 2, 3},
        {"enemy pinned infantry at 2", kHuman, 1, 1, 2, 0, 5},
        {"enemy retreating infantry does not", kHuman, 1, 2, 2, 0, 3},
    };
    for (const ProximityCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int hq = Observer();
        const int target = Unit(kHuman, 1, 20, 20);
        const int v = Unit(c.side, c.unitClass, 20 + c.distance, 20);
        gUnit[v].status = uint8_t(c.status);
        DrawScript none({});
        // The last argument picks the score: true for the side of the headquarters, false for the
        // enemy's.
        EXPECT_EQ(ProximityScore(hq, target, true), c.own);
        EXPECT_EQ(ProximityScore(hq, target, false), c.enemy);
    }
}

} // namespace
