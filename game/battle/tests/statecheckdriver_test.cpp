// Battles played by the computer on both sides from the placement to their
// report (the battle driver's fixture squads, and forces bought by the
// nations' purchase scripts), with the state checked and a saved game's
// round trip made at every step of the driver's course.
#include "battle/rules/headlessbattle.h"
#include "battle/screens/battledriver.h"

#include "battle/rules/preparebattle.h"
#include "battle/tests/boughtbattle.h"
#include "battle/tests/squadbattle.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitslots.h"
#include "shell/tests/shelltestsupport.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gFindings;
int gChecks = 0;

// What the checker and the round trip find at one step of the course.
void CheckAtStep(const char* what, int value) {
    ++gChecks;
    CheckBattleStep(what, value, gFindings);
}

// The forces of a checked battle, off the map before their placement.
struct Forces {
    std::string name;
    void (*make)();
};
void PrintTo(const Forces& c, std::ostream* os) {
    *os << c.name;
}

// Germany and Russia, six squads a side (the battle driver's fixture).
void Squads() {
    zrtest::MakeSquadBattle(44);
}

// The USA assaults Germany in June 1944 on a generated 60 x 40 map, with
// the forces the nations' purchase scripts buy for 1500 points a side.
void BoughtForces() {
    zrtest::BuyBattleForces({12, 16, kMissionAssault, kMissionDefend, 60, 40, 3});
}

class CheckedBattle : public ShellGame, public ::testing::WithParamInterface<Forces> {
  protected:
    void TearDown() override {
        SetBattleCourseWatcher(nullptr);
        ShellGame::TearDown();
    }
};

// A prepared battle of three turns from the placement on, the computer
// playing and deploying both sides.
TEST_P(CheckedBattle, StaysSoundAndSavesAtEveryStep) {
    std::string script;
    for (int i = 0; i < 3000; ++i)
        script += "move 1 1\n";
    Start(script + "key Esc\npress #3\n");
    GetParam().make();
    ASSERT_GT(CountUnits(0), 0);
    ASSERT_GT(CountUnits(1), 0);
    gScenario.turn = 0;
    gScenario.gameLength = 3;
    gScenario.preparedScenario = 1;
    gScenario.phase = 7;
    gCompDeploy[0] = gCompDeploy[1] = 1;
    gCompSide = 3;
    gSideIsComputer[0] = gSideIsComputer[1] = 1;
    gEmail.compSide = 3;
    gEmail.sideIsComputer[0] = gEmail.sideIsComputer[1] = 1;
    gEmail.controlSet = 1;
    gGameSlot = 4;
    PrepareBattleUnits();
    gFindings.clear();
    gChecks = 0;
    SetBattleCourseWatcher(CheckAtStep);
    BattleDriver();
    EXPECT_EQ(+gScenario.phase, 5);
    EXPECT_GE(gChecks, 18);
    EXPECT_EQ(zrtest::JoinedLines(gFindings), "");
}

INSTANTIATE_TEST_SUITE_P(ComputerAgainstComputer, CheckedBattle,
                         ::testing::Values(Forces{"Squads", Squads},
                                           Forces{"BoughtForces", BoughtForces}),
                         [](const auto& info) { return info.param.name; });

} // namespace
