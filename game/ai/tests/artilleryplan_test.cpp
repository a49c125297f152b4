// The opening artillery plan, the march hexes and the attack plan's smoke:
// the spotter and the enemy's centre, equal missions, the march row near
// the map's edges, and mission hexes that never leave the map.
#include "ai/rules/artilleryplan.h"
#include "ai/tests/fireplantest.h"
#include "common/testsupport/byvalue.h"

#include <vector>

namespace {

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

class ArtilleryPlanTest : public FirePlanTest {
  protected:
    // A headquarters of the computer's side at (x, y) designated by formation f.
    int Headquarters(int f, int x, int y) {
        const int hq = Unit(kComputer, 55, x, y);
        gLoc[hq].hidden = 0;
        gForm[f].inUse = 1;
        gForm[f].side = kComputer;
        gForm[f].designatedHq = int16_t(hq);
        gUnit[hq].formation = int16_t(f);
        return hq;
    }
};

// The draws of one accepted target hex around an enemy centre (24, 20) on
// the 40-hex map: x = 24 + 8 - 10, y = 20 + 20 - 20, no objective, the
// height test passed.
const std::vector<ScriptedDraw> kTargetHexDraws = {{16, 10}, {40, 20}, {99, 50}, {10, 0}};

struct OpeningCase {
    const char* name;
    int firstFormation; // formation of the headquarters: 21 is side 1's first
    bool enemy;
    bool plans;
};

TEST_F(ArtilleryPlanTest, OpeningPlanSpotsFromAHeadquartersOfTheSideOnly) {
    const OpeningCase cases[] = {
        {"first formation's headquarters spots", 21, true, true},
        {"first formation empty: the next headquarters spots", 25, true, true},
        {"no enemy on the map: no bombardment", 21, false, false},
        {"no headquarters on the map: no plan", -1, true, false},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        gScenario.mission[kComputer] = kMissionAssault;
        gScenario.mission[kHuman] = kMissionDefend;
        const int enemy = Unit(kHuman, 1, 24, 20);
        if (!c.enemy) PlaceObject(enemy, -1, -1);
        // A stale first formation record names the enemy as its headquarters.
        gForm[21].designatedHq = int16_t(enemy);
        const int hq = c.firstFormation >= 0 ? Headquarters(c.firstFormation, 30, 20) : -1;
        const int gun = Battery(kComputer, 10, -1, -1);
        // No attack plan, no march hexes, the opening air missions of a side
        // without aircraft.
        std::vector<ScriptedDraw> draws = {{99, 0}, {100, 99}, {99, 0}, {3, 0}};
        if (c.plans) {
            for (int unit = 0; unit < 2; ++unit) // the headquarters, then the gun
                draws.insert(draws.end(), kTargetHexDraws.begin(), kTargetHexDraws.end());
            draws.push_back({3, 1}); // no smoke
        }
        {
            DrawScript script(draws);
            AiArtilleryPlan(kComputer);
        }
        EXPECT_EQ(zrtest::ByValue(gScenario.recorderSide), -1);
        EXPECT_EQ(MissionOf(enemy), (PlannedMission{-1, 0, 0}));
        if (c.plans) {
            EXPECT_EQ(MissionOf(gun), (PlannedMission{1001, 22, 20}));
            EXPECT_EQ(+gUnit[gun].spotter, hq);
            EXPECT_EQ(+gUnit[gun].missionDelay, 0);
            EXPECT_EQ(+gUnit[hq].missionX, 22);
            EXPECT_EQ(+gUnit[hq].missionY, 20);
        } else {
            EXPECT_EQ(zrtest::ByValue(gUnit[gun].target), -1);
        }
    }
}

struct MissionPairCase {
    const char* name;
    int computer, human;
    std::vector<ScriptedDraw> draws;
    bool mortarSmokes;
};

// The attack plan's draws for the mortar at (30, 20) in turn 1: it fires,
// x = 4 + 20 - 4, y = 20 + 0 - 0, no objective.
const std::vector<ScriptedDraw> kAttackDraws = {{99, 99}, {9, 4}, {9, 4}, {6, 0}, {6, 0}, {99, 0}};

std::vector<ScriptedDraw> Join(std::vector<ScriptedDraw> a, const std::vector<ScriptedDraw>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The opening air missions of a side without aircraft: no attack aircraft
// join, the mission delay is drawn.
const std::vector<ScriptedDraw> kOpeningAirDraws = {{99, 0}, {3, 0}};

TEST_F(ArtilleryPlanTest, EqualMissionsAlwaysRunTheAttackPlan) {
    const MissionPairCase cases[] = {
        {"both defend", kMissionDefend, kMissionDefend,
         Join(kAttackDraws, Join({{100, 99}, {99, 0}}, kOpeningAirDraws)), true},
        {"both advance", kMissionAdvance, kMissionAdvance, Join(kAttackDraws, {{100, 99}, {99, 0}}),
         true},
        {"defend against assault", kMissionDefend, kMissionAssault,
         Join({{100, 99}, {99, 0}}, kOpeningAirDraws), false},
        {"assault against defend, roll 65", kMissionAssault, kMissionDefend,
         Join({{99, 65}, {100, 99}}, kOpeningAirDraws), false},
        {"assault against defend, roll 66", kMissionAssault, kMissionDefend,
         Join({{99, 66}}, Join(kAttackDraws, Join({{100, 99}}, kOpeningAirDraws))), true},
    };
    for (const MissionPairCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        gScenario.mission[kComputer] = uint8_t(c.computer);
        gScenario.mission[kHuman] = uint8_t(c.human);
        const int mortar = Battery(kComputer, 5, 30, 20);
        gUnit[mortar].smokeRounds = 5;
        {
            DrawScript script(c.draws);
            AiArtilleryPlan(kComputer);
        }
        const PlannedMission expected =
            c.mortarSmokes ? PlannedMission{1002, 20, 20} : PlannedMission{-1, 0, 0};
        EXPECT_EQ(MissionOf(mortar), expected);
    }
}

struct MarchCase {
    const char* name;
    int unitClass, row;
    std::vector<ScriptedDraw> draws; // a, b, row up, row down, column
    int x, y, endTurn;
};

TEST_F(ArtilleryPlanTest, MarchHexesStayWithinTheRowsAndColumnsNearTheFarEdge) {
    // Map edge 1: x = trunc(0.15 x 40 - Random (2)), with 0.15 x 40 just
    // below 6 at extended precision; the end turn trunc(0.6 x 10 - a + b).
    const MarchCase cases[] = {
        {"row 1 marches on row 5", 13, 1, {{3, 0}, {3, 0}, {3, 2}, {3, 0}, {2, 1}}, 4, 5, 5},
        {"row 38 marches on row 34", 13, 38, {{3, 0}, {3, 1}, {3, 2}, {3, 0}, {2, 0}}, 5, 34, 6},
        {"row 20 moves by the two draws",
         13,
         20,
         {{3, 2}, {3, 0}, {3, 1}, {3, 2}, {2, 0}},
         5,
         19,
         3},
        {"infantry on foot marches to the end",
         1,
         20,
         {{3, 0}, {3, 0}, {3, 0}, {3, 0}, {2, 0}},
         5,
         20,
         255},
    };
    for (const MarchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        const int u = Unit(kComputer, c.unitClass, 10, c.row);
        {
            DrawScript script(c.draws);
            AiSetMarchHexes(kComputer);
        }
        EXPECT_EQ(+gUnit[u].destX, c.x);
        EXPECT_EQ(+gUnit[u].destY, c.y);
        EXPECT_EQ(+gUnit[u].destUntilTurn, c.endTurn);
    }
}

struct AttackSmokeCase {
    const char* name;
    int row;
    bool objective;
    std::vector<ScriptedDraw> draws;
    int x, y;
};

// The attack plan's smoke in turn 1: an empty objective slot (222, 222)
// leaves the hex drawn from the mortar's row, its four draws around the
// slot taken all the same, and a row above the map's edge is held on the
// map.
TEST_F(ArtilleryPlanTest, AttackSmokeNeverLeavesTheMap) {
    // The row's hex (12, 15), objective slot 3 drawn, then the four draws
    // around it.
    const std::vector<ScriptedDraw> kObjectiveSmokeDraws = {{99, 99}, {9, 0},   {9, 8},  {6, 0},
                                                            {6, 5},   {99, 51}, {21, 3}, {6, 2},
                                                            {6, 1},   {6, 0},   {6, 3}};
    const AttackSmokeCase cases[] = {
        {"empty objective slot keeps the row's hex", 20, false, kObjectiveSmokeDraws, 12, 15},
        {"objective 3 at (25, 10)", 20, true, kObjectiveSmokeDraws, 26, 7},
        {"row 2 less 5 is held on row 1",
         2,
         false,
         {{99, 99}, {9, 0}, {9, 8}, {6, 0}, {6, 5}, {99, 50}},
         12,
         1},
    };
    for (const AttackSmokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        gScenario.mission[kComputer] = kMissionAssault;
        if (c.objective) Objective(3, 25, 10, 50);
        const int mortar = Battery(kComputer, 5, 30, c.row);
        gUnit[mortar].smokeRounds = 5;
        {
            DrawScript script(c.draws);
            AiPlanAttackArtillery(kComputer);
        }
        EXPECT_EQ(MissionOf(mortar), (PlannedMission{1002, c.x, c.y}));
        EXPECT_EQ(+gUnit[mortar].spotter, mortar);
    }
}

} // namespace
