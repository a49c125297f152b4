// A starter tournament played by e-mail in the scripted game, each player's
// visit a run of its own in the same installation, as the game file travels
// between two machines: player 1 starts the tournament, sets his password
// and saves the PBEM game; player 2 loads it, is asked for no initial
// password (the starter tournaments hold none), sets his own and saves;
// player 1 proves his password and plays turn 1, player 2 proves his and
// plays his turn 1, and player 1 proves his again at turn 2. Nobody is told
// "wrong password" and nobody is locked out of the game.
#include "common/pngfile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/scriptedrun.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr std::array kShots{"tournament_p1_security.png", "tournament_p2_security.png",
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

} // namespace

TEST(TournamentPbemRun, EachPlayerSetsAndProvesHisPasswordAndPlaysHisTurn) {
    zrtest::InstallationCopy install;
    zrtest::TempDir dir;
    const auto shot = [&](const char* name) {
        return zrtest::Pause(2) + "shot " + (dir.path() / name).string() + "\n";
    };
    const auto run = [&](const std::string& script, int seed) {
        return zrtest::RunScripted(dir, script, "--seed " + std::to_string(seed),
                                   install.folder.path());
    };
    const auto expectInOrder = [](const std::string& log,
                                  std::initializer_list<const char*> texts) {
        std::size_t at = 0;
        for (const char* text : texts) {
            const auto found = log.find(text, at);
            EXPECT_NE(found, std::string::npos) << text;
            if (found != std::string::npos) at = found;
        }
        EXPECT_EQ(log.find("wrong password"), std::string::npos);
        EXPECT_EQ(log.find("load-error"), std::string::npos);
    };

    // Player 1: TOURNAMENTS, the first starter tournament, his password on
    // the security menu, Continue and the PBEM game of slot 1 under the
    // name offered; the main menu shows the tournaments again.
    const zrtest::RunResult one =
        run("press SAVED GAMES\npress PBEM GAMES\npress TOURNAMENTS\npress #501\npress START\n"
            "press Password\n" +
                Typed(kPlayerOnePassword) + shot(kShots[0]) +
                "press Continue\npress #3\nkey Enter\nawait SAVED GAMES\npress EXIT\n",
            1);
    ASSERT_EQ(one.exitCode, 0) << one.errors;
    expectInOrder(one.log, {"SECURITY MENU", "Germany Player", "PASSWORD: ***", "PBEM GAME LIST",
                            "battle enters phase 222 turn 0", "battle phase 6 turn 0"});
    ASSERT_TRUE(std::filesystem::exists(install.folder.path() / "PBEM Games/ZrEml001.dat"));

    // Player 2 goes straight to his security menu; Continue without a
    // password of his own is refused while player 1 has one.
    const zrtest::RunResult two =
        run(std::string(kLoadPbemGame) + shot(kShots[1]) + "press Continue\nkey Space\n" +
                "press Password\n" + Typed(kPlayerTwoPassword) +
                "press Continue\nawait TOURNAMENTS\npress EXIT\n",
            2);
    EXPECT_EQ(two.log.find("INITIAL PASSWORD"), std::string::npos) << "player 2 is locked out";
    ASSERT_EQ(two.exitCode, 0) << two.errors;
    expectInOrder(two.log, {"battle enters phase 6 turn 0", "SECURITY MENU", "GB Player",
                            "A Password is Required!", "PASSWORD: ***", "battle phase 2 turn 0"});

    // Player 1 proves his password at his turn 1 and ends it.
    const zrtest::RunResult three = run(std::string(kLoadPbemGame) + shot(kShots[2]) +
                                            Typed(kPlayerOnePassword) + EndTurn() + "press EXIT\n",
                                        3);
    ASSERT_EQ(three.exitCode, 0) << three.errors;
    expectInOrder(three.log, {"battle enters phase 2 turn 0", "Germany player enter your password",
                              "PASSWORD: ***", " Turn 1 ", "Do you want to end your turn now? Y/N",
                              "battle phase 4 turn 1", "PBEM GAME LIST"});

    // Player 2 proves his at his turn 1 and ends it.
    const zrtest::RunResult four = run(std::string(kLoadPbemGame) + shot(kShots[3]) +
                                           Typed(kPlayerTwoPassword) + EndTurn() + "press EXIT\n",
                                       4);
    ASSERT_EQ(four.exitCode, 0) << four.errors;
    expectInOrder(four.log, {"battle enters phase 4 turn 1", "GB player enter your password",
                             "PASSWORD: ***", " Turn 1 ", "Do you want to end your turn now? Y/N",
                             "battle phase 3 turn 1", "PBEM GAME LIST"});

    // Player 1 proves his again, and his turn 2 opens on the map.
    const zrtest::RunResult five =
        run(std::string(kLoadPbemGame) + Typed(kPlayerOnePassword) + "press START TURN\n" +
                zrtest::Pause(20) + shot(kShots[4]) + "quit\n",
            5);
    zrtest::KeepShots(dir, five, "tournament_log.txt", kShots);
    ASSERT_EQ(five.exitCode, 0) << five.errors;
    expectInOrder(five.log, {"battle enters phase 3 turn 2", "Germany player enter your password",
                             "PASSWORD: ***", " Turn 2 "});

    for (const char* name : kShots)
        EXPECT_TRUE(zr::ReadPng(dir.path() / name).has_value()) << name;
}
