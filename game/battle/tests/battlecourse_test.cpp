// The single battle's course run with answers given by rule, no screen
// answering: which person the course asks at each point, and the phase and
// turn it leaves the battle at.
#include "battle/rules/battlecourse.h"

#include "battle/rules/preparebattle.h"
#include "battle/tests/squadbattle.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "shell/tests/shelltestsupport.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// Answers by rule, noting each question; `buys` and `deploys` are what the
// players answer to the purchase and the deployment.
class NotedAnswers : public BattleCourseAnswers {
  public:
    bool buys = true, deploys = true;
    std::vector<std::string> asked;

    void CloseMenus() override {}
    bool ChooseNewBattle() override { return Note("choose", false); }
    void LoadChosenMap() override { Note("load map"); }
    bool BuyForce(int side, bool byHand) override {
        return Note("buy " + std::to_string(side) + (byHand ? " by hand" : " by script"), buys);
    }
    bool DeployOnMenu(int side) override { return Note("deploy " + std::to_string(side), deploys); }
    bool StartTurnOnMenu(int side) override { return Note("turn " + std::to_string(side), true); }
    bool SetPassword(int side) override { return Note("password " + std::to_string(side), true); }
    void SaveForOtherPlayer(int pbem) override { Note("save " + std::to_string(pbem)); }
    void TellFileToSend(int slot) override { Note("send " + std::to_string(slot)); }
    void ScoreAndReport() override { Note("score"); }
    void ShowReport() override { Note("report"); }

  private:
    bool Note(const std::string& what, bool answer = true) {
        asked.push_back(what);
        return answer;
    }
};

struct CourseCase {
    const char* name;
    uint8_t phase;
    int compSide;
    bool buys, deploys;
    std::vector<std::string> asked;
    uint8_t endPhase, endTurn;
};

void PrintTo(const CourseCase& c, std::ostream* os) {
    *os << c.name;
}

class BattleCourseTest : public ShellGame, public ::testing::WithParamInterface<CourseCase> {};

// A three-turn battle of six squads a side at `phase`, nobody with a
// password.
void MakeCourseBattle(uint8_t phase, int compSide) {
    zrtest::MakeSquadBattle(44);
    gScenario.turn = 0;
    gScenario.gameLength = 3;
    gScenario.preparedScenario = 1;
    gScenario.phase = phase;
    gCompSide = uint16_t(compSide);
    gCompDeploy[0] = gCompDeploy[1] = 1;
    gCompBuy[0] = gCompBuy[1] = 1;
    ClearPbemPassword(0);
    ClearPbemPassword(1);
    gTournamentGame = 0;
    PrepareBattleUnits();
}

TEST_P(BattleCourseTest, AsksThePlayersAndLeavesTheBattleAtItsPhase) {
    const CourseCase& c = GetParam();
    Start("");
    MakeCourseBattle(c.phase, c.compSide);
    NotedAnswers answers;
    answers.buys = c.buys;
    answers.deploys = c.deploys;
    RunBattleCourse(answers);
    EXPECT_EQ(answers.asked, c.asked);
    EXPECT_EQ(+gScenario.phase, +c.endPhase);
    EXPECT_EQ(+gScenario.turn, +c.endTurn);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, BattleCourseTest,
    ::testing::Values(
        // A new battle whose set-up the player cancels goes no further.
        CourseCase{"NewBattleCancelled", 0, 1, true, true, {"choose"}, 0, 0},
        // A finished PBEM battle only shows its report.
        CourseCase{"PbemBattleScored", 9, 2, true, true, {"report"}, 9, 0},
        // Two humans at one machine: player 2 buys by hand and deploys, and
        // the game is saved for player 1 at the placement.
        CourseCase{"TwoHumansSaveAtPlacement",
                   6,
                   2,
                   true,
                   true,
                   {"buy 1 by hand", "deploy 1", "save 0"},
                   7,
                   0},
        // Player 2 leaving his purchase leaves the battle at turn 100.
        CourseCase{"PurchaseLeft", 6, 2, false, true, {"buy 1 by hand"}, 6, 100},
        // Player 2 failing his password on the deployment menu stops the
        // course before the placement.
        CourseCase{"DeploymentRefused", 6, 2, true, false, {"buy 1 by hand", "deploy 1"}, 10, 0},
        // The computer plays both sides from the placement to the end with
        // nobody asked anything but the report.
        CourseCase{"ComputerPlaysToTheEnd", 7, 3, true, true, {"score"}, 5, 5}),
    [](const ::testing::TestParamInfo<CourseCase>& info) { return std::string(info.param.name); });

} // namespace
