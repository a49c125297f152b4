// The objective a computer unit moves towards: the unit on row 10 of the
// 40 x 40 map, its objectives and enemies on the same row (distances are
// column offsets), scripted draws.
#include "ai/rules/aitargets.h"
#include "ai/tests/aitestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <string>
#include <vector>

namespace {

// Runs AiPickObjective on a table of small battles and checks two results: the index of the
// objective returned, and whether the unit's march destination was cleared or left alone. Case
// builds each entry from the defaults of ObjectiveCase, and Marching supplies a common starting
// point for most cases that have a march. The test body then writes one entry into the global unit
// and scenario records, puts the scripted draws in place and makes a single call. Distances follow
// from columns alone, so an objective's x less the unit's ux tells which side of a limit a case
// lies on.
struct Obj {
    int x, value, owner;
};

struct March {
    // All zeros stands for no march, which is also the state the test expects once a march has
    // ended.
    int x = 0, y = 0, untilTurn = 0;
};

struct ObjectiveCase {
    // Becomes part of the GoogleTest test name, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    int unitClass = 1;
    int side = 0;
    int ux = 10;
    std::vector<Obj> objectives;
    std::vector<int> enemies; // columns of enemy units on the row
    uint8_t mission = kMissionDefend;
    int turn = 1;
    March march;
    // The second number is the value drawn: {21, 7} makes the choice come out as objective 7.
    std::vector<zrtest::ScriptedDraw> draws;
    // An index into objectives. A case that leaves this default expects the unit to be given no
    // objective.
    int expected = kNoObjective;
    bool marchEnds = false;
    bool airborne = false;
    bool prepared = false;
};

constexpr int kLightTank = 12, kInfantry = 1, kMediumTank = 13;

// Takes a plain function pointer, so the lambdas in the table cannot capture; each one changes
// only what differs from the defaults.
ObjectiveCase Case(std::string name, void (*fill)(ObjectiveCase&)) {
    ObjectiveCase c;
    c.name = std::move(name);
    fill(c);
    return c;
}

// A march towards (30, 10) with the enemy objective 25 hexes away and the
// enemy far off.
void Marching(ObjectiveCase& c) {
    // Overwrites march, objectives, enemies and expected, so a case must call this before setting
    // its own values.
    c.march = March{30, 10, 0};
    c.objectives = {{35, 20, 1}};
    c.enemies = {38};
    c.expected = 0;
}

const std::vector<ObjectiveCase> kObjectiveCases = {
    Case("NoObjectiveWorthTwentyHeldByTheEnemy",
         [](ObjectiveCase& c) {
             // The first is the enemy's but worth 19, one short; the second is worth enough but
             // already belongs to side 0, the unit's own.
             c.objectives = {{20, 19, 1}, {25, 30, 0}};
         }),
    Case("NearestObjectiveAndLowerIndexOnATie",
         [](ObjectiveCase& c) {
             // The distances are 20, 6 and 6. Index 1 wins the tie over index 2 although it is
             // worth less (25 against 40), and its owner 2 is neither of the two sides.
             c.objectives = {{30, 20, 1}, {16, 25, 2}, {4, 40, 1}};
             c.expected = 1;
         }),
    Case("PreparedScenarioNeitherDrawsNorEndsAMarch",
         [](ObjectiveCase& c) {
             Marching(c);
             c.prepared = true;
             c.mission = kMissionAssault;
         }),
    Case("MarchEndTurnSetMeansNoMarchToEnd",
         [](ObjectiveCase& c) {
             Marching(c);
             // No draws are scripted here, unlike in the cases where the march is put to the test.
             c.march.untilTurn = 255;
         }),
    Case("MarchGoesOn",
         [](ObjectiveCase& c) {
             Marching(c);
             c.draws = {{12, 11}};
         }),
    Case("FastUnitNearerThanItsDrawEndsTheMarch",
         [](ObjectiveCase& c) {
             Marching(c);
             c.unitClass = kLightTank;
             // 8 hexes away with a draw of 3 ends the march; the next case differs only in being 9
             // away, and marches on.
             c.objectives = {{18, 20, 1}};
             c.draws = {{12, 3}};
             c.marchEnds = true;
         }),
    Case("FastUnitNotNearerThanItsDrawMarchesOn",
         [](ObjectiveCase& c) {
             Marching(c);
             c.unitClass = kLightTank;
             c.objectives = {{19, 20, 1}};
             c.draws = {{12, 3}};
         }),
    Case("FastUnitAfterAQuarterOfTheBattleEndsTheMarch",
         [](ObjectiveCase& c) {
             Marching(c);
             c.unitClass = kLightTank;
             // The objective is still 25 hexes away and the enemy 28, so the turn is what ends
             // this march, not nearness.
             c.turn = 6;
             c.draws = {{12, 0}};
             c.marchEnds = true;
         }),
    Case("SlowUnitAfterAQuarterOfTheBattleMarchesOn",
         [](ObjectiveCase& c) {
             Marching(c);
             // Same turn and draw as the case before; only the unit class differs.
             c.unitClass = kMediumTank;
             c.turn = 6;
             c.draws = {{12, 0}};
         }),
    Case("ObjectiveWithinSixEndsTheMarch",
         [](ObjectiveCase& c) {
             Marching(c);
             c.objectives = {{16, 20, 1}};
             c.draws = {{12, 0}};
             c.marchEnds = true;
         }),
    Case("EnemyWithinTenEndsTheMarch",
         [](ObjectiveCase& c) {
             Marching(c);
             // Exactly 10 columns from the unit, the last distance that ends the march; the next
             // case puts the enemy at 11.
             c.enemies = {20};
             c.draws = {{12, 0}};
             c.marchEnds = true;
         }),
    Case("EnemyElevenAwayLetsTheMarchGoOn",
         [](ObjectiveCase& c) {
             Marching(c);
             c.enemies = {21};
             c.draws = {{12, 0}};
         }),
    Case("MarchHexReachedOnTheLeftEdge",
         [](ObjectiveCase& c) {
             Marching(c);
             // The unit already stands in column 10, so the march hex is reached while objective
             // and enemy are both far off.
             c.march.x = 10;
             c.draws = {{12, 0}};
             c.marchEnds = true;
         }),
    Case("NearTheFarEdgeEndsTheMarch",
         [](ObjectiveCase& c) {
             Marching(c);
             c.ux = 30;
             c.march.x = 33;
             // 28 hexes away and with no enemies on the map, so neither can end the march; the
             // march hex itself is still 3 columns ahead of the unit.
             c.objectives = {{2, 20, 1}};
             c.enemies = {};
             c.draws = {{12, 0}};
             c.marchEnds = true;
         }),
    Case("MarchHexNotReachedOnTheRightEdge",
         [](ObjectiveCase& c) {
             c.side = 1;
             c.ux = 25;
             // Side 1 marches towards lower columns: from 25 there are 10 still to go. The
             // objective at 22 hexes and the enemy at 24 are too far to matter.
             c.march = March{15, 10, 0};
             c.objectives = {{3, 20, 0}};
             c.enemies = {1};
             c.draws = {{12, 0}};
             c.expected = 0;
         }),
    Case("MarchHexPassedOnTheRightEdge",
         [](ObjectiveCase& c) {
             c.side = 1;
             // The unit is now in the march hex's own column. The objective is 12 away and the
             // enemy 14, both outside the limits of 6 and 10, so only the column ends the march.
             c.ux = 15;
             c.march = March{15, 10, 0};
             c.objectives = {{3, 20, 0}};
             c.enemies = {1};
             c.draws = {{12, 0}};
             c.expected = 0;
             c.marchEnds = true;
         }),
    Case("MarchWithoutAnObjectiveDrawsAnyObjective",
         [](ObjectiveCase& c) {
             Marching(c);
             c.objectives = {};
             c.draws = {{12, 0}, {21, 7}};
             // The drawn index is returned as it is, though this case lays no objective 7, and the
             // march is kept.
             c.expected = 7;
         }),
    Case("AttackerHoldsBackFromAFarObjective",
         [](ObjectiveCase& c) {
             c.mission = kMissionAssault;
             c.turn = 2;
             // 13 hexes away, one more than the attacker accepts this early; the next case has 12
             // and goes.
             c.objectives = {{23, 20, 1}};
             c.draws = {{4, 0}};
         }),
    Case("AttackerGoesForAnObjectiveTwelveAway",
         [](ObjectiveCase& c) {
             c.mission = kMissionAdvance;
             c.turn = 2;
             c.objectives = {{22, 20, 1}};
             c.draws = {{4, 0}};
             c.expected = 0;
         }),
    Case("AttackerGoesForAFarObjectiveOnceTheOpeningIsOver",
         [](ObjectiveCase& c) {
             c.mission = kMissionAssault;
             c.turn = 9;
             // 23 hexes away, far beyond the 12 that limits turn 2, yet chosen on turn 9.
             c.objectives = {{33, 20, 1}};
             c.draws = {{4, 3}};
             c.expected = 0;
         }),
    Case("ReconnaissanceWithoutEnemiesNearGoesUpToTwentyOne",
         [](ObjectiveCase& c) {
             c.unitClass = kLightTank;
             c.mission = kMissionAssault;
             // 21 hexes away with the nearest enemy at 28; the following case moves the objective
             // to 22 and the unit waits.
             c.objectives = {{31, 20, 1}};
             c.enemies = {38};
             c.draws = {{4, 0}};
             c.expected = 0;
         }),
    Case("ReconnaissanceWithoutEnemiesNearWaitsBeyondTwentyOne",
         [](ObjectiveCase& c) {
             c.unitClass = kLightTank;
             c.mission = kMissionAssault;
             c.objectives = {{32, 20, 1}};
             c.enemies = {38};
             c.draws = {{4, 0}};
         }),
    Case("ReconnaissanceWithAnEnemyNearWaitsBeyondTwelve",
         [](ObjectiveCase& c) {
             c.unitClass = kLightTank;
             c.mission = kMissionAssault;
             c.objectives = {{23, 20, 1}};
             // An enemy 10 hexes away takes the longer reach from the unit: the objective at 13
             // would be within 21 but is refused.
             c.enemies = {20};
             c.draws = {{4, 0}};
         }),
    Case("AirborneUnitWaitsInTheFirstTurn",
         [](ObjectiveCase& c) {
             c.airborne = true;
             c.mission = kMissionAssault;
             c.objectives = {{15, 20, 1}};
             // A draw of 1 keeps the unit waiting even with an objective 5 hexes away, and no
             // second draw is scripted. In the next case a 0 lets it go on to the attacker's draw.
             c.draws = {{2, 1}};
         }),
    Case("AirborneUnitGoesWhenTheDrawAllows",
         [](ObjectiveCase& c) {
             c.airborne = true;
             c.mission = kMissionAssault;
             c.objectives = {{15, 20, 1}};
             c.draws = {{2, 0}, {4, 0}};
             c.expected = 0;
         }),
};

class ObjectiveChoice : public AiTest, public ::testing::WithParamInterface<ObjectiveCase> {};

TEST_P(ObjectiveChoice, PicksTheObjectiveAndEndsTheMarch) {
    const ObjectiveCase& c = GetParam();
    const int unit = AiUnit(c.side, c.unitClass, c.ux, 10);
    UnitRecord& u = gUnit[unit];
    u.airborne = c.airborne ? 1 : 0;
    u.destX = uint8_t(c.march.x);
    u.destY = uint8_t(c.march.y);
    u.destUntilTurn = uint8_t(c.march.untilTurn);
    // Objectives are stored under their position in the list, which is what expected refers to.
    for (int i = 0; i < int(c.objectives.size()); ++i)
        Objective(i, c.objectives[i].x, 10, c.objectives[i].value, c.objectives[i].owner);
    for (int x : c.enemies)
        AiUnit(1 - c.side, kInfantry, x, 10);
    gScenario.mission[c.side] = c.mission;
    gScenario.turn = uint8_t(c.turn);
    gScenario.preparedScenario = c.prepared ? 1 : 0;

    // Must be in place before AiPickObjective runs, since the choice depends on the values drawn.
    zrtest::DrawScript draws(c.draws);
    EXPECT_EQ(AiPickObjective(unit), c.expected);
    if (c.marchEnds) {
        // The unary plus turns the byte into an int, so a failure prints a number and not a
        // character.
        EXPECT_EQ(+gUnit[unit].destX, 0);
        EXPECT_EQ(+gUnit[unit].destY, 0);
        EXPECT_EQ(+gUnit[unit].destUntilTurn, 0);
    } else {
        // Also covers cases without a march: their zeros must still be zeros after the call.
        EXPECT_EQ(+gUnit[unit].destX, c.march.x);
        EXPECT_EQ(+gUnit[unit].destY, c.march.y);
        EXPECT_EQ(+gUnit[unit].destUntilTurn, c.march.untilTurn);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectiveChoice, ::testing::ValuesIn(kObjectiveCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
