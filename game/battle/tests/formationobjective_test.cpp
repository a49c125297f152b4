// The attacking computer side's smoke and bombardment hexes ahead of its
// deployment band: when a hex is chosen at all, where it lies by map edge,
// turn and map width, and the default band.
#include "ai/tests/fireplantest.h"
#include "battle/rules/deploybands.h"
#include "battle/rules/formationobjective.h"
#include "platform/mapview/mapcursor.h"

#include <vector>

namespace {

using zrtest::DrawPrefix;
using zrtest::ScriptedDraw;

// Checks which hex the computer's attacking side picks ahead of its deployment band, and that it
// picks none when turn, mission, nation or dice forbid it. Each case sets up the scenario and
// band, scripts the first random draws, calls the choice once for an observer and reads the result
// from that unit's mission hex. Only the listed draws are fixed, because a chosen hex leads to
// further draws for the batteries. A second test watches the band itself, which the call fills in
// when it is unset.
constexpr int kGermany = 16;

// One row of the table. A top and bottom of 0 mean an unset band, which the call replaces with
// 5..35 before it picks a row. Draws are pairs of bound and value, and they must come in exactly
// this order.
struct ObjectiveCase {
    const char* name;
    int turn, edge, width, nation, beach, mission, top, bottom;
    std::vector<ScriptedDraw> draws;
    int x, y; // the observer's mission hex; (0, 0) when nothing was chosen
};

class FormationObjectiveTest : public FirePlanTest {};

// The default band 5..35 of a 40-row map: Random(42) = 20 gives row 13.
TEST_F(FormationObjectiveTest, AttackerGetsSmokeOrABombardmentAheadOfItsBand) {
    // In the first row the column is 22 - 1 (the draw) - 1 (the turn) = 20. On edge 0 in turn 7 it
    // is 18 + 3 + 7 = 28. The map row fits top - 12 + draw: 5 - 12 + 20 = 13 for the default band,
    // and 10 - 12 + 0 = -2 for the band 10..20, which is raised to 5. On 30 columns, 0.55 x 30 =
    // 16.5 less 1 gives column 15.
    const ObjectiveCase cases[] = {
        // Edge 1 on 40 columns: 0.55 x 40 = 22, less Random(4) and the turn.
        {"smoke ahead",
         1,
         1,
         40,
         1,
         0,
         kMissionAssault,
         0,
         0,
         {{2, 1}, {42, 20}, {4, 1}, {10, 4}},
         20,
         13},
        {"bombardment further ahead",
         1,
         1,
         40,
         1,
         0,
         kMissionAssault,
         0,
         0,
         {{2, 1}, {42, 20}, {4, 1}, {10, 3}, {10, 6}, {4, 1}, {4, 1}},
         12,
         13},
        {"second die 6 before turn 5: nothing",
         1,
         1,
         40,
         1,
         0,
         kMissionAssault,
         0,
         0,
         {{2, 1}, {42, 20}, {4, 1}, {10, 3}, {10, 5}},
         0,
         0},
        // Edge 0: 0.45 x 40 = 18 plus Random(4) and the turn.
        {"turn 7 smoke on edge 0",
         7,
         0,
         40,
         1,
         0,
         kMissionAssault,
         0,
         0,
         {{2, 1}, {42, 20}, {4, 3}, {10, 9}},
         28,
         13},
        {"turn 7 bombardment held off the far border",
         7,
         0,
         40,
         1,
         0,
         kMissionAssault,
         0,
         0,
         {{2, 1}, {42, 20}, {4, 3}, {10, 0}, {10, 8}, {6, 2}, {6, 0}},
         38,
         13},
        {"turn 7 needs a second die above 7",
         7,
         0,
         40,
         1,
         0,
         kMissionAssault,
         0,
         0,
         {{2, 1}, {42, 20}, {4, 3}, {10, 0}, {10, 6}},
         0,
         0},
        {"narrow map: spread 2",
         0,
         1,
         30,
         1,
         0,
         kMissionAssault,
         0,
         0,
         {{2, 1}, {42, 20}, {2, 1}, {10, 4}},
         15,
         13},
        {"beach: no extra die",
         0,
         1,
         40,
         1,
         1,
         kMissionAssault,
         0,
         0,
         {{2, 1}, {42, 20}, {4, 0}, {10, 0}, {10, 6}, {4, 0}},
         18,
         13},
        {"band 10..20: the row is held to 5",
         1,
         1,
         40,
         1,
         0,
         kMissionAssault,
         10,
         20,
         {{2, 1}, {22, 0}, {4, 1}, {10, 4}},
         20,
         5},
        {"turn 10: nothing", 10, 1, 40, 1, 0, kMissionAssault, 0, 0, {{2, 1}}, 0, 0},
        {"advance: nothing", 1, 1, 40, 1, 0, kMissionAdvance, 0, 0, {{2, 1}}, 0, 0},
        {"defend: nothing", 1, 1, 40, 1, 0, kMissionDefend, 0, 0, {{2, 1}}, 0, 0},
        {"Germany on a 1: nothing", 1, 1, 40, kGermany, 0, kMissionAssault, 0, 0, {{2, 0}}, 0, 0},
        {"Germany on a 2 goes on",
         1,
         1,
         40,
         kGermany,
         0,
         kMissionAssault,
         0,
         0,
         {{2, 1}, {42, 20}, {4, 1}, {10, 4}},
         20,
         13},
        {"Germany on a beach goes on",
         1,
         1,
         40,
         kGermany,
         1,
         kMissionAssault,
         0,
         0,
         {{2, 0}, {42, 20}, {4, 1}, {10, 4}},
         20,
         13},
    };
    for (const ObjectiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        // The case's values go in after SetUp, so that nothing the fixture prepares can replace
        // them.
        gMaxX = c.width;
        gScenario.turn = uint8_t(c.turn);
        gScenario.mapEdge[kComputer] = uint8_t(c.edge);
        gScenario.nation[kComputer] = uint8_t(c.nation);
        gScenario.mission[kComputer] = uint8_t(c.mission);
        gBeach = uint8_t(c.beach);
        gDeployBandTop[kComputer] = int16_t(c.top);
        gDeployBandBottom[kComputer] = int16_t(c.bottom);
        gActiveSide = kComputer;
        const int observer = Unit(kComputer, 1, 30, 20);
        {
            // The smoke and bombardment services draw further for the
            // side's batteries: their draws are not pinned here.
            DrawPrefix draws(c.draws, 0);
            SetAiFormationObjective(observer);
            // All the listed draws must have been used, so a choice that gives up too early fails
            // here even if the hex happens to match.
            EXPECT_TRUE(draws.Done());
            // Column 0 marks a case without a choice. Nothing may then be drawn beyond the list,
            // since no battery is given a task.
            if (c.x == 0) {
                EXPECT_EQ(draws.Extra(), 0u);
            }
        }
        EXPECT_EQ(+gUnit[observer].missionX, c.x);
        EXPECT_EQ(+gUnit[observer].missionY, c.y);
    }
}

// The mission is to defend, so no hex is chosen, yet the band must still be filled in: that step
// cannot depend on the attack going ahead.
TEST_F(FormationObjectiveTest, UnsetBandBecomesRowsFiveToHeightLessFive) {
    gScenario.mission[kComputer] = kMissionDefend;
    gDeployBandTop[kComputer] = 0;
    gDeployBandBottom[kComputer] = 0;
    // The other side's band is given values unlike the default, so that writing to the wrong side
    // would show.
    gDeployBandTop[kHuman] = 12;
    gDeployBandBottom[kHuman] = 18;
    const int observer = Unit(kComputer, 1, 30, 20);
    // The first call finds 0 and 0 and sets 5 and 40 - 5 = 35; the second finds the band already
    // set and must leave it alone.
    for (int call = 0; call < 2; ++call) {
        DrawPrefix draws({{2, 1}}, 0);
        SetAiFormationObjective(observer);
        EXPECT_EQ(gDeployBandTop[kComputer], 5);
        EXPECT_EQ(gDeployBandBottom[kComputer], 35);
    }
    EXPECT_EQ(gDeployBandTop[kHuman], 12);
    EXPECT_EQ(gDeployBandBottom[kHuman], 18);
}

} // namespace
