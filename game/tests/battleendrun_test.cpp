// The end of a battle in the scripted game: a saved game at its last turn,
// played by the computer on both sides from the main menu, ends in the
// battle report; the report opens the units and the map and returns, and
// Continue leads to the result text and back to the main menu.
#include "battle/tests/squadbattle.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "game/tests/layoutfaults.h"
#include "game/tests/savedgameslot.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

constexpr const char* kBattleEndTitle = "Last turn at Kursk";

// A copy of the installation with a saved game in slot 5: Germany against
// Russia in July 1943 on a generated 40 x 40 map, six squads a side, two of
// player 1's and three of player 2's already destroyed; the computer plays
// both sides, and the game stands at player 1's turn 6 of 6.
struct InstallationAtTheLastTurn {
    zrtest::TempDir folder;
    InstallationAtTheLastTurn() {
        std::filesystem::copy(zrtest::GameDir(), folder.path(),
                              std::filesystem::copy_options::recursive);
        SetGameFolder(folder.path());
        if (!PoolExists()) PoolCreate(40000000);
        ClearBattleState();
        zrtest::MakeSquadBattle(43);
        // Both forces stand along their edges; two of player 1's squads and
        // three of player 2's are lost.
        int placed[2] = {0, 0};
        for (int u = 0; u < gUnitCount; ++u) {
            const int side = gLoc[u].side, i = placed[side]++;
            gUnit[u].cost = 25;
            gUnit[u].templateSlot = -1;
            gUnit[u].crewLink = gUnit[u].carrier = gUnit[u].passenger = -1;
            gLoc[u].x = int16_t(side == 0 ? 2 : gMaxX - 3);
            gLoc[u].y = int16_t(8 + 4 * i);
            if (i < 2 + side) {
                gUnit[u].status = kStatusDestroyed;
                gUnit[u].men = 0;
                gUnit[u].menLost = 8;
                gLoc[u].x = gLoc[u].y = -1;
            }
        }
        CountUnits(-1);
        gScenario.turn = 6;
        gScenario.gameLength = 6;
        gScenario.preparedScenario = 1;
        gScenario.phase = 3;
        gEmail.compSide = 3;
        gEmail.controlSet = 1;
        gEmail.sideIsComputer[0] = gEmail.sideIsComputer[1] = 1;
        gCompDeploy[0] = gCompDeploy[1] = 1;
        zrtest::WriteSavedGameSlot(5, kBattleEndTitle);
    }
};

std::string RunScripted(const zrtest::TempDir& dir, const std::filesystem::path& game,
                        const std::string& script, int& exitCode) {
    auto scriptFile = dir.Write("script.txt", script);
    auto log = dir.path() / "log.txt";
    const std::string cmd = "cd '" + game.string() + "' && '" + zrtest::BinDir().string() +
                            "/WinZrTevorScripted' --script '" + scriptFile.string() + "' --log '" +
                            log.string() + "' 2>'" + (dir.path() / "stderr.txt").string() + "'";
    const int status = std::system(cmd.c_str());
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return zrtest::ReadText(log);
}

} // namespace

TEST(BattleEndRun, TheLastTurnEndsInTheReportAndItsResultText) {
    InstallationAtTheLastTurn install;
    zrtest::TempDir dir;
    const auto shot = dir.path() / "battle_report_run.png";
    // The computer's turns show the map without asking for input: pointer
    // moves outlast them, so the shot and the presses reach the report.
    std::string script = std::string("press SAVED GAMES\npress ") + kBattleEndTitle +
                         "\npress START\npress Continue\n";
    for (int i = 0; i < 1500; ++i)
        script += "move 1 1\n";
    script += "shot " + shot.string() +
              "\npress Player 1\nkey Esc\npress View Map\nmove 300 200\nmove 300 200\n"
              "move 300 200\nkey q\npress Continue\npress #3\npress EXIT\n";
    int exitCode = -1;
    const std::string log = RunScripted(dir, install.folder.path(), script, exitCode);
    EXPECT_EQ(exitCode, 0) << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
    const auto start = log.find("input press START");
    ASSERT_NE(start, std::string::npos);
    const auto report = log.find("BATTLE REPORT", start);
    ASSERT_NE(report, std::string::npos);
    // Both nations head the report; each sub-screen comes back to it.
    EXPECT_NE(log.find("       Germany               Russia            "), std::string::npos);
    for (const char* text :
         {"input press Player 1", "input press View Map", "help 21 exit viewing the map",
          "input press Continue", "Closing Down"})
        EXPECT_NE(log.find(text, report), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(shot));
    // The report, its units' page and the map review keep their texts in
    // place: the layout check logs no fault.
    EXPECT_EQ(zrtest::LayoutFaults(log), "");
}
