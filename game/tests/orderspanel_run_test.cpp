// The orders panel's buttons answer after a screen opened from the orders
// screen closes. Two faults are shown here:
// - the orders screen draws its status line after it polls its buttons, and
//   that drawing serves the window's messages, so a click (and the
//   pointer's next move onto the map) could come in between the poll and
//   the map's turn; just after the op fire filter closed, such a click on
//   the panel went to the map under the moved pointer and moved the unit;
// - the unit information screen (Space) builds its own buttons in the
//   menu the orders screen shares, and the orders screen did not build its
//   panel again, so every panel button was dead after it;
// - a key typed while the status line was drawn after the poll went to the
//   screen's own keys without its button being looked for: "/" (EXIT GAME)
//   after the artillery planner in a loaded battle did nothing, and the "y"
//   meant to answer it opened the range menu.
#include "common/testsupport/tempdir.h"
#include "tests/scriptedrun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using zrtest::Steps;

// A battle from the set-up with one formation bought, on the orders screen.
std::string ToTheOrdersScreen() {
    return Steps(zrtest::kToTheOrdersScreen);
}

int Count(const std::string& log, const std::string& text) {
    int n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++n;
    return n;
}

zrtest::RunResult RunWithSeed7(const zrtest::TempDir& dir, const std::string& script) {
    zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 7");
    zrtest::KeepShots(dir, r, "orderspanel_log.txt", std::vector<const char*>{});
    return r;
}

} // namespace

TEST(OrdersPanelRun, TheHelpButtonAnswersAtEveryFrameAfterTheOpFireFilterCloses) {
    // The filter opened and closed (Esc), then the help button (#2 on the
    // orders panel) clicked after 0 to 5 frames, its help left by EXIT when
    // it opened; each pointer move shows one frame, and the move after the
    // click goes onto the map.
    constexpr int kLatestFrame = 5;
    std::string script = ToTheOrdersScreen();
    for (int frames = 0; frames <= kLatestFrame; ++frames)
        script += zrtest::Pause(3) + "key 0\n" + zrtest::Pause(3) + "press #9999\n" +
                  zrtest::Pause(frames) + "await #219\npress #2\n" + zrtest::Pause(3) +
                  "press? EXIT\n";
    zrtest::TempDir dir;
    const zrtest::RunResult r = RunWithSeed7(dir, script + zrtest::Pause(3) + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Every click opened the help, and none moved a unit.
    EXPECT_EQ(Count(r.log, "help 701 Show more text"), kLatestFrame + 1);
    EXPECT_EQ(r.log.find("orders move"), std::string::npos);
}

TEST(OrdersPanelRun, ThePanelAnswersAfterTheUnitInformationScreen) {
    // Space opens the current unit's information, Continue closes it, and
    // the panel's HQ menu button (#6) opens the HQ menu, left by EXIT.
    const std::string script = ToTheOrdersScreen() + zrtest::Pause(3) + "key Space\n" +
                               zrtest::Pause(3) + "press Continue\n" + zrtest::Pause(3) +
                               "press? #6\n" + zrtest::Pause(3) + "press? EXIT\n" +
                               zrtest::Pause(3) + "quit\n";
    zrtest::TempDir dir;
    const zrtest::RunResult r = RunWithSeed7(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto info = r.log.find("help 9999 Exit this screen.");
    ASSERT_NE(info, std::string::npos);
    EXPECT_NE(r.log.find("help 6 Go to the Headquarters menu", info), std::string::npos)
        << "the orders panel was not built again";
    EXPECT_NE(r.log.find("help 1000 Set Movement Way-Points", info), std::string::npos)
        << "the HQ menu did not open";
}

TEST(OrdersPanelRun, EndingTheGameAfterThePlannerInALoadedBattleIsAsked) {
    // A game saved on the orders screen (slot 1), the battle left with "/"
    // answered y, the game loaded from the main menu's list; on its orders
    // screen the planner opened and closed, then "/" answered n.
    const std::string script = ToTheOrdersScreen() + Steps(zrtest::kSaveLeaveAndChooseTheSave) +
                               Steps({"press START", "await Continue", "press Continue",
                                      "await START TURN", "press START TURN", "press #7",
                                      "press #9999", "await #219", "key /", "key n", "quit"});
    zrtest::TempDir dir;
    const zrtest::RunResult r = RunWithSeed7(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto loaded = r.log.find("battle enters phase 3 turn 1");
    ASSERT_NE(loaded, std::string::npos);
    EXPECT_NE(r.log.find("Do you really want to end the game", loaded), std::string::npos)
        << "the \"/\" was lost";
}
