// A long campaign played on the scripted game as a player plays it, with a
// fixed seed: CAMPAIGNS, LONG CAMPAIGN, Germany's flag and CONTINUE, CHOOSE
// FRONT, the core force, the first battle to its report, the save screen
// after it, CHOOSE FRONT for the next battle and the way back to the main
// menu from its purchase, the load of the saved game (no second report) and
// CHOOSE FRONT again.
#include "common/testsupport/tempdir.h"
#include "tests/scriptedrun.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using zrtest::EndTurn;
using zrtest::Steps;

// CHOOSE FRONT's Europe, from the screen before it, and its CONTINUE.
std::string LongRunChooseFront(const std::string& shot) {
    return Steps({"await Europe", "shot " + shot, "press CONTINUE"});
}

} // namespace

TEST(LongCampaignRun, ALongCampaignIsPlayedSavedAndLoadedBetweenTwoBattles) {
    zrtest::TempDir dir;
    const std::string setupShot = (dir.path() / "long_setup.png").string();
    // The set-up: Germany's flag (from 9/39), the easiest level, CONTINUE;
    // CHOOSE FRONT; the core force: an infantry formation beside the
    // headquarters; the first battle's support: nothing more.
    std::string script =
        Steps({"press CAMPAIGNS", "press LONG CAMPAIGN", "await CONTINUE", "press #2", "press #401",
               "press #401", "press #401", "shot " + setupShot, "press CONTINUE"});
    script += LongRunChooseFront((dir.path() / "front_first.png").string());
    script += Steps({"await DONE", "press INFANTRY", "press #2", "press BUY", "press EXIT",
                     "press DONE", "await DONE", "press DONE"});
    script += Steps({"await HUMAN DEPLOY", "press HUMAN DEPLOY"}) + zrtest::Pause(30) +
              Steps({"key q", "await QUIT DEPLOY", "press QUIT DEPLOY", "await START TURN",
                     "press START TURN"});
    script += EndTurn("key q", 5);
    for (int turn = 2; turn <= 90; ++turn)
        script += EndTurn("press? #26", 5);
    // The report and the save screen: slot 1 (#3) under the offered name and
    // a W; the summary; CHOOSE FRONT for the next battle, its rebuild menu,
    // and its purchase left by EXIT: back to the main menu.
    script +=
        "await Continue\n" + Steps({"press Continue", "press #3", "await #3", "press #3", "key W",
                                    "key Enter", "await CONTINUE", "press CONTINUE"});
    script += LongRunChooseFront((dir.path() / "front_second.png").string());
    script += Steps({"await Fix All", "press Continue", "await DONE", "press EXIT"});
    // The saved game loaded: the summary, then CHOOSE FRONT again.
    script += Steps({"await CANCEL", "press CANCEL", "await SAVED GAMES", "press SAVED GAMES",
                     "press #501", "press START", "await CONTINUE", "press CONTINUE"});
    script += LongRunChooseFront((dir.path() / "front_loaded.png").string());
    script += Steps({"await Fix All", "press Continue", "await DONE"}) + "quit\n";
    zrtest::InstallationCopy game;
    // The campaign's own first purchase points and a map of 40 x 40: a small
    // battle, which the computer plays quickly.
    zrtest::SetPresetPoints(game.folder.path(), 0);
    zrtest::SetPreference(game.folder.path(), "PREF_MAP_WIDTH", 40);
    zrtest::SetPreference(game.folder.path(), "PREF_MAP_HEIGHT", 40);
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5", game.folder.path());
    zrtest::KeepShots(
        dir, r, "long_campaign_run.log",
        std::array{"long_setup.png", "front_first.png", "front_second.png", "front_loaded.png"});
    const std::string& log = r.log;
    ASSERT_EQ(+r.exitCode, 0) << r.errors << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    const auto start = log.find("input press LONG CAMPAIGN");
    ASSERT_NE(start, std::string::npos);
    EXPECT_NE(log.find("Tevor LONG CAMPAIGN SETUP", start), std::string::npos);
    // CHOOSE FRONT before the first battle, then the battle scored once and
    // saved at phase 5.
    const auto front = log.find("CHOOSE FRONT", start);
    ASSERT_NE(front, std::string::npos);
    const auto scored = log.find("battle phase 5 ", front);
    ASSERT_NE(scored, std::string::npos);
    EXPECT_NE(log.find("View Map", front), std::string::npos) << "the report";
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "saved games" / "ZrSv001.dat"));
    EXPECT_NE(log.find("CHOOSE FRONT", scored), std::string::npos) << "the next battle's front";
    // The load resumes after the scoring: no report, CHOOSE FRONT again and
    // the rebuild menu.
    const auto load = log.find("input press START", scored);
    ASSERT_NE(load, std::string::npos);
    EXPECT_NE(log.find("battle enters phase 5", load), std::string::npos);
    const auto again = log.find("CHOOSE FRONT", load);
    ASSERT_NE(again, std::string::npos);
    EXPECT_EQ(log.substr(load, again - load).find("View Map"), std::string::npos)
        << "a second report";
    EXPECT_NE(log.find("SELECT UNIT TO REBUILD", again), std::string::npos);
}
