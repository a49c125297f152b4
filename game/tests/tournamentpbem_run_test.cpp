// A starter tournament played by e-mail in the scripted game, each player's
// visit a run of its own in the same installation, as the game file travels
// between two machines: player 1 starts the tournament, sets his password
// and saves the PBEM game; player 2 loads it, is asked for no initial
// password (the starter tournaments hold none), sets his own and saves;
// player 1 proves his password and plays turn 1, player 2 proves his and
// plays his turn 1, and player 1 proves his again at turn 2. Nobody is told
// "wrong password" and nobody is locked out of the game. And the file on
// disk while the game names it to send is the one player 2 opens at a
// machine of his own.
#include "common/pngfile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr std::array kTournamentShots{"tournament_p1_security.png", "tournament_p2_security.png",
                                      "tournament_p1_password.png", "tournament_p2_password.png",
                                      "tournament_p1_turn2.png"};
constexpr const char* kPlayerOnePassword = "abc";
constexpr const char* kPlayerTwoPassword = "xyz";

// A password typed into the entry line and closed with Enter.
std::string Typed(const std::string& word) {
    std::string s;
    for (char c : word)
        s += std::string("key ") + c + "\n";
    return s + "key Enter\n";
}

// The main menu's list of PBEM games, its first game (slot 1) started.
constexpr const char* kLoadPbemGame =
    "press SAVED GAMES\npress PBEM GAMES\npress #501\npress START\n";

// Ends the turn on the map with its question answered and waits for the
// main menu, whose list button then reads TOURNAMENTS.
std::string EndTurn() {
    return "press START TURN\n" + zrtest::Pause(20) + "key q\n" + zrtest::Pause(2) + "key y\n" +
           "await TOURNAMENTS\n";
}

// Checks that the texts appear in the log in this order, and that the run
// met no wrong password and no file it could not load.
void ExpectInOrder(const std::string& log, std::initializer_list<const char*> texts) {
    std::size_t at = 0;
    for (const char* text : texts) {
        const auto found = log.find(text, at);
        EXPECT_NE(found, std::string::npos) << text;
        if (found != std::string::npos) at = found;
    }
    EXPECT_EQ(log.find("wrong password"), std::string::npos);
    EXPECT_EQ(log.find("load-error"), std::string::npos);
}

// One installation that every player's run uses in turn, and the folder of
// the runs' scripts, logs and shots.
class TournamentPbemRun : public testing::Test {
  protected:
    zrtest::InstallationCopy install_;
    zrtest::TempDir dir_;

    std::string Shot(const char* name) const {
        return zrtest::Pause(2) + "shot " + (dir_.path() / name).string() + "\n";
    }
    zrtest::RunResult Run(const std::string& script, int seed) const {
        return zrtest::RunScripted(dir_, script, "--seed " + std::to_string(seed),
                                   install_.folder.path());
    }
    // Player 1 starts the tournament of `row` (the list button's id), sets
    // his password on the security menu and saves the PBEM game of slot 1
    // under the name offered; at the note of the file to send he does
    // `atNote` (by default he closes it, the main menu shows the tournaments
    // again and he leaves).
    zrtest::RunResult StartTournament(
        const char* row, const std::string& shot,
        const std::string& atNote = "key Space\nawait SAVED GAMES\npress EXIT\n") const {
        return Run(std::string("press SAVED GAMES\npress PBEM GAMES\npress TOURNAMENTS\npress ") +
                       row + "\npress START\npress Password\n" + Typed(kPlayerOnePassword) + shot +
                       "press Continue\npress #3\nkey Enter\n" + atNote,
                   1);
    }
    // Player 2's first visit: the game of PBEM slot 1 started from the list,
    // Continue refused without a password of his own, his password set and
    // the main menu reached again.
    std::string PlayerTwoSetsHisPassword(const std::string& shot) const {
        return std::string(kLoadPbemGame) + shot + "press Continue\nkey Space\n" +
               "press Password\n" + Typed(kPlayerTwoPassword) +
               "press Continue\nawait TOURNAMENTS\npress EXIT\n";
    }
};

// Player 2 plays at a machine of his own: a second installation, which has
// only the file player 1 sends.
class TournamentPbemMailed : public TournamentPbemRun {
  protected:
    zrtest::InstallationCopy second_;
};

} // namespace

TEST_F(TournamentPbemRun, EachPlayerSetsAndProvesHisPasswordAndPlaysHisTurn) {
    // Player 1 starts the first starter tournament.
    const zrtest::RunResult one = StartTournament("#501", Shot(kTournamentShots[0]));
    ASSERT_EQ(one.exitCode, 0) << one.errors;
    ExpectInOrder(one.log, {"SECURITY MENU", "Germany Player", "PASSWORD: ***", "PBEM GAME LIST",
                            "battle enters phase 222 turn 0", "battle phase 6 turn 0"});
    ASSERT_TRUE(std::filesystem::exists(install_.folder.path() / "PBEM Games/ZrEml001.dat"));

    // Player 2 goes straight to his security menu; Continue without a
    // password of his own is refused while player 1 has one.
    const zrtest::RunResult two = Run(PlayerTwoSetsHisPassword(Shot(kTournamentShots[1])), 2);
    EXPECT_EQ(two.log.find("INITIAL PASSWORD"), std::string::npos) << "player 2 is locked out";
    ASSERT_EQ(two.exitCode, 0) << two.errors;
    ExpectInOrder(two.log, {"battle enters phase 6 turn 0", "SECURITY MENU", "GB Player",
                            "A Password is Required!", "PASSWORD: ***", "battle phase 2 turn 0"});

    // Player 1 proves his password at his turn 1 and ends it.
    const zrtest::RunResult three = Run(std::string(kLoadPbemGame) + Shot(kTournamentShots[2]) +
                                            Typed(kPlayerOnePassword) + EndTurn() + "press EXIT\n",
                                        3);
    ASSERT_EQ(three.exitCode, 0) << three.errors;
    ExpectInOrder(three.log, {"battle enters phase 2 turn 0", "Germany player enter your password",
                              "PASSWORD: ***", " Turn 1 ", "Do you want to end your turn now? Y/N",
                              "battle phase 4 turn 1", "PBEM GAME LIST"});

    // Player 2 proves his at his turn 1 and ends it.
    const zrtest::RunResult four = Run(std::string(kLoadPbemGame) + Shot(kTournamentShots[3]) +
                                           Typed(kPlayerTwoPassword) + EndTurn() + "press EXIT\n",
                                       4);
    ASSERT_EQ(four.exitCode, 0) << four.errors;
    ExpectInOrder(four.log, {"battle enters phase 4 turn 1", "GB player enter your password",
                             "PASSWORD: ***", " Turn 1 ", "Do you want to end your turn now? Y/N",
                             "battle phase 3 turn 1", "PBEM GAME LIST"});

    // Player 1 proves his again, and his turn 2 opens on the map.
    const zrtest::RunResult five =
        Run(std::string(kLoadPbemGame) + Typed(kPlayerOnePassword) + "press START TURN\n" +
                zrtest::Pause(20) + Shot(kTournamentShots[4]) + "quit\n",
            5);
    zrtest::KeepShots(dir_, five, "tournament_log.txt", kTournamentShots);
    ASSERT_EQ(five.exitCode, 0) << five.errors;
    ExpectInOrder(five.log, {"battle enters phase 3 turn 2", "Germany player enter your password",
                             "PASSWORD: ***", " Turn 2 "});

    for (const char* name : kTournamentShots)
        EXPECT_TRUE(zr::ReadPng(dir_.path() / name).has_value()) << name;
}

// Player 1 closes the window at the note that names the file to send, as a
// player who mails it at once may: the file on disk is the one player 2's
// machine opens, at his security menu and not at "Security - Wrong Savegame
// Slot!".
TEST_F(TournamentPbemMailed, TheFileOnDiskAtTheNoteOpensOnPlayerTwosMachine) {
    const zrtest::RunResult one = StartTournament("#501", "", "quit\n");
    ASSERT_EQ(one.exitCode, 0) << one.errors;
    ExpectInOrder(one.log, {"PBEM GAME LIST", "battle enters phase 222 turn 0",
                            "Send the file ZrEml001.dat", "the window was closed"});

    const std::filesystem::path file = "PBEM Games/ZrEml001.dat";
    std::filesystem::create_directories(second_.folder.path() / file.parent_path());
    std::filesystem::copy_file(install_.folder.path() / file, second_.folder.path() / file);
    const zrtest::RunResult two =
        zrtest::RunScripted(dir_, PlayerTwoSetsHisPassword(""), "--seed 2", second_.folder.path());
    const std::size_t refused = two.log.find("Security - ");
    EXPECT_EQ(refused, std::string::npos)
        << "refused: " << two.log.substr(std::min(refused, two.log.size()), 40);
    ASSERT_EQ(two.exitCode, 0) << two.errors;
    ExpectInOrder(two.log, {"battle enters phase 6 turn 0", "SECURITY MENU", "GB Player",
                            "A Password is Required!", "PASSWORD: ***", "battle phase 2 turn 0"});
}
