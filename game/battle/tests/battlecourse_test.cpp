// The single battle's course driven step by step with answers given by rule,
// no screen answering: what the course asks at each stop, the phase and turn
// it leaves the battle at, and that a person's refusal ends the course where
// it stands.
#include "battle/rules/battlecourse.h"

#include "battle/rules/preparebattle.h"
#include "battle/tests/squadbattle.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/gamefilekinds.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/gamefolder.h"
#include "shell/tests/shelltestsupport.h"

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The stop as the tables name it.
std::string Named(const BattleStep& step) {
    const std::string side = std::to_string(step.value);
    switch (step.need) {
    case BattleNeed::Nothing:
        return "nothing";
    case BattleNeed::CloseMenus:
        return "close menus";
    case BattleNeed::ChooseNewBattle:
        return "choose";
    case BattleNeed::LoadChosenMap:
        return "load map";
    case BattleNeed::BuyForce:
        return "buy " + side + (step.byHand ? " by hand" : " by script");
    case BattleNeed::DeployOnMenu:
        return "deploy " + side;
    case BattleNeed::StartTurnOnMenu:
        return "turn " + side;
    case BattleNeed::SetPassword:
        return "password " + side;
    case BattleNeed::SaveForOtherPlayer:
        return "save " + side;
    case BattleNeed::TellFileToSend:
        return "send " + side;
    case BattleNeed::ScoreAndReport:
        return "score";
    case BattleNeed::ShowReport:
        return "report";
    }
    return "?";
}

struct CourseCase {
    const char* name;
    uint8_t phase;
    int compSide;
    // The stop the person refuses (its first time), none when empty. The
    // battle's set-up is always refused: no screen chooses it.
    std::string refused;
    std::vector<std::string> asked;
    uint8_t endPhase, endTurn;
    // Player 2 plays by e-mail (his password set), his turn ended.
    bool pbem = false;
};

void PrintTo(const CourseCase& c, std::ostream* os) {
    *os << c.name;
}

class BattleCourseTest : public ShellGame, public ::testing::WithParamInterface<CourseCase> {};

// A three-turn battle of six squads a side at `phase`, nobody with a
// password, both sides deployed and bought by the computer.
void MakeCourseBattle(const CourseCase& c) {
    zrtest::MakeSquadBattle(44);
    gScenario.turn = 0;
    gScenario.gameLength = 3;
    gScenario.preparedScenario = 1;
    gScenario.phase = c.phase;
    gCompSide = uint16_t(c.compSide);
    gCompDeploy[0] = gCompDeploy[1] = 1;
    gCompBuy[0] = gCompBuy[1] = 1;
    ClearPbemPassword(0);
    ClearPbemPassword(1);
    if (c.pbem) {
        ASSERT_TRUE(SetPbemPassword(1, "second"));
        gTurnEnded = 1;
    }
    gTournamentGame = 0;
    gGameSlot = 3;
    PrepareBattleUnits();
}

// The records a refusal must leave as they were.
struct Records {
    ScenarioHeader scenario;
    std::vector<UnitRecord> units;
};

Records TakeRecords() {
    return Records{gScenario, std::vector<UnitRecord>(std::begin(gUnit), std::end(gUnit))};
}

bool SameBytes(const void* a, const void* b, std::size_t size) {
    return std::memcmp(a, b, size) == 0;
}

TEST_P(BattleCourseTest, AsksThePlayersAndLeavesTheBattleAtItsPhase) {
    const CourseCase& c = GetParam();
    Start("");
    MakeCourseBattle(c);
    std::string pbemSlot;
    ASSERT_TRUE(MakeGameFilePath(pbemSlot, kSaveKindPbemGame, gGameSlot));
    const std::filesystem::path pbemFile = GamePath(pbemSlot);
    const bool pbemFileBefore = std::filesystem::exists(pbemFile);

    std::vector<std::string> asked;
    bool refusedOnce = false;
    BattleCourse course;
    for (BattleStep step = course.Start(); step.need != BattleNeed::Nothing;) {
        const std::string name = Named(step);
        asked.push_back(name);
        ASSERT_LT(asked.size(), 100u) << "the course never ends";
        const bool refuse = step.need == BattleNeed::ChooseNewBattle ||
                            (!refusedOnce && !c.refused.empty() && name == c.refused);
        if (!refuse) {
            step = course.Answer(true);
            continue;
        }
        refusedOnce = true;
        // A refusal ends the course at once and changes nothing further;
        // only a purchase left marks the turn.
        Records before = TakeRecords();
        if (step.need == BattleNeed::BuyForce) before.scenario.turn = 100;
        step = course.Answer(false);
        EXPECT_EQ(step.need, BattleNeed::Nothing) << "after refusing " << name;
        EXPECT_TRUE(SameBytes(&gScenario, &before.scenario, sizeof gScenario))
            << "the scenario changed after refusing " << name;
        EXPECT_TRUE(SameBytes(gUnit, before.units.data(), sizeof gUnit))
            << "the units changed after refusing " << name;
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(+gScenario.phase, +c.endPhase);
    EXPECT_EQ(+gScenario.turn, +c.endTurn);
    // Only a course that hands the game to a player by e-mail writes its
    // PBEM file.
    const bool sent = c.pbem || c.phase == kPhaseTournamentStart;
    EXPECT_EQ(std::filesystem::exists(pbemFile), pbemFileBefore || sent);
    // The answered course stays over.
    EXPECT_EQ(course.Answer(true).need, BattleNeed::Nothing);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, BattleCourseTest,
    ::testing::Values(
        // A new battle whose set-up the player cancels goes no further.
        CourseCase{"NewBattleCancelled", 0, 1, "", {"close menus", "choose"}, 0, 0},
        // A finished PBEM battle only shows its report.
        CourseCase{"PbemBattleScored", 9, 2, "", {"close menus", "report"}, 9, 0},
        // Two humans at one machine: player 2 buys by hand and deploys, and
        // the game is saved for player 1 at the placement.
        CourseCase{"TwoHumansSaveAtPlacement",
                   6,
                   2,
                   "",
                   {"close menus", "buy 1 by hand", "deploy 1", "save 0"},
                   7,
                   0},
        // Player 2 leaving his purchase leaves the battle at turn 100.
        CourseCase{"PurchaseLeft", 6, 2, "buy 1 by hand", {"close menus", "buy 1 by hand"}, 6, 100},
        // Player 2 failing his password on the deployment menu stops the
        // course before the placement.
        CourseCase{"DeploymentRefused",
                   6,
                   2,
                   "deploy 1",
                   {"close menus", "buy 1 by hand", "deploy 1"},
                   10,
                   0},
        // The computer plays both sides from the placement to the end with
        // nobody asked anything but the report.
        CourseCase{"ComputerPlaysToTheEnd", 7, 3, "", {"close menus", "score"}, 5, 5},
        // Player 2 against the computer: his force bought by script, his
        // password, and each of his turns started on his menu.
        CourseCase{
            "PlayerTwoPlaysToTheEnd",
            6,
            0,
            "",
            {"close menus", "buy 1 by script", "password 1", "turn 1", "turn 1", "turn 1", "score"},
            5,
            5},
        // Player 2 leaving the game on the security menu stops the course
        // at the placement, before any force is placed.
        CourseCase{"PasswordRefused",
                   6,
                   0,
                   "password 1",
                   {"close menus", "buy 1 by script", "password 1"},
                   7,
                   0},
        // Player 1 failing his password on his first turn's menu: the
        // opening is made, the turn is not played.
        CourseCase{"FirstTurnRefused", 7, 1, "turn 0", {"close menus", "turn 0"}, 3, 1},
        // Player 2 failing his password after player 1's first turn.
        CourseCase{"SecondTurnRefused", 7, 0, "turn 1", {"close menus", "turn 1"}, 4, 1},
        // A tournament scenario's first exchange: saved for player 2 at his
        // purchase, and the player told which file to send.
        CourseCase{"TournamentFirstExchange",
                   kPhaseTournamentStart,
                   2,
                   "",
                   {"close menus", "send 3"},
                   6,
                   0},
        // Player 1's turn by e-mail: played, ended and handed to player 2 in
        // his turn file.
        CourseCase{"PbemTurnHandedOver", 3, 2, "", {"close menus", "turn 0"}, 4, 1, true}),
    [](const ::testing::TestParamInfo<CourseCase>& info) { return std::string(info.param.name); });

} // namespace
