// A generated campaign played on the scripted game as a player plays it,
// with a fixed seed: CAMPAIGNS, GENERATE and the set-up's CONTINUE, the
// core force bought, the first battle's support, the deployment, the turns
// ended until the battle ends, the report, the save screen after it, the
// way back to the main menu from the next battle's purchase (CANCEL
// leaves its campaign mode), the load of
// the saved game (no second report), the rebuild menu and the next battle
// up to its first orders; and a core formation bought for the first battle
// deleted again.
#include "common/testsupport/tempdir.h"
#include "tests/scriptedrun.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using zrtest::EndTurn;
using zrtest::Steps;

// The last points header shown before the log's `input` line.
std::string PointsHeaderBefore(const std::string& log, const std::string& input) {
    const auto at = log.find("input " + input);
    const auto header = log.rfind(" POINTS ", at);
    if (at == std::string::npos || header == std::string::npos) return "";
    return log.substr(header, log.find('\n', header) - header);
}

// The deployment map opened and left, then the first turn's orders.
std::string CampaignDeployAndStart() {
    return Steps({"await HUMAN DEPLOY", "press HUMAN DEPLOY"}) + zrtest::Pause(30) +
           Steps({"key q", "await QUIT DEPLOY", "press QUIT DEPLOY", "await START TURN",
                  "press START TURN"});
}

} // namespace

TEST(CampaignRun, AGeneratedCampaignIsPlayedSavedAndLoadedBetweenTwoBattles) {
    // The set-up screen's CONTINUE with its defaults (Germany for player
    // 1) at the easiest level (whose special battles are rare: none follows
    // this seed's first battle), then the core force: an infantry formation beside the
    // headquarters; the first battle's support: nothing more.
    std::string script =
        Steps({"press CAMPAIGNS", "press GENERATE", "await CONTINUE", "press #401", "press #401",
               "press #401", "press CONTINUE", "await DONE", "press INFANTRY", "press #2",
               "press BUY", "press EXIT", "press DONE", "await DONE", "press DONE"});
    script += CampaignDeployAndStart();
    script += EndTurn("key q", 5);
    for (int turn = 2; turn <= 90; ++turn)
        script += EndTurn("press? #26", 5);
    // The report, its result text, and the save screen: slot 1 (#3) under the
    // offered name and a W.
    script += "await Continue\n" +
              Steps({"press Continue", "press #3", "await #3", "press #3", "key W", "key Enter"});
    // The campaign summary, then the rebuild menu before the next battle,
    // whose purchase is left by EXIT: back to the main menu.
    script += Steps({"await CONTINUE", "press CONTINUE", "await Fix All", "press Continue",
                     "await DONE", "press EXIT"});
    // The saved game loaded: the summary and the rebuild menu again, then
    // the next battle.
    script +=
        Steps({"await CANCEL", "press CANCEL", "await SAVED GAMES", "press SAVED GAMES",
               "press #501", "press START", "await CONTINUE", "press CONTINUE", "await Fix All",
               "press Fix All", "press Continue", "await DONE", "press DONE"});
    script += CampaignDeployAndStart() + "await #26\n" + zrtest::Pause(20) + "quit\n";
    zrtest::TempDir dir;
    zrtest::InstallationCopy game;
    // The campaign's own first purchase points and a map of 40 x 40: a small
    // battle, which the computer plays quickly.
    zrtest::SetPresetPoints(game.folder.path(), 0);
    zrtest::SetPreference(game.folder.path(), "PREF_MAP_WIDTH", 40);
    zrtest::SetPreference(game.folder.path(), "PREF_MAP_HEIGHT", 40);
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5", game.folder.path());
    zrtest::KeepShots(dir, r, "campaign_run.log", std::array<const char*, 0>{});
    const std::string& log = r.log;
    ASSERT_EQ(+r.exitCode, 0) << r.errors << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    // The first battle, scored once and saved at phase 5.
    const auto start = log.find("input press GENERATE");
    const auto scored = log.find("battle phase 5 ", start);
    ASSERT_NE(scored, std::string::npos);
    EXPECT_NE(log.find("View Map", start), std::string::npos) << "the report";
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "saved games" / "ZrSv001.dat"));
    // The load resumes after the scoring: no report before the rebuild menu,
    // then the next battle's deployment.
    const auto load = log.find("input press START", scored);
    ASSERT_NE(load, std::string::npos);
    EXPECT_NE(log.find("battle enters phase 5", load), std::string::npos);
    const auto rebuild = log.find("SELECT UNIT TO REBUILD", load);
    ASSERT_NE(rebuild, std::string::npos);
    EXPECT_EQ(log.substr(load, rebuild - load).find("View Map"), std::string::npos)
        << "a second report";
    EXPECT_NE(log.find("battle phase 1 ", rebuild), std::string::npos);
    EXPECT_NE(log.find("battle phase 3 ", rebuild), std::string::npos);
}

// In a generated campaign's first battle the core force is still being
// chosen: a formation just bought for it is deleted once the player answers
// the question with y, and its points come back.
TEST(CampaignRun, AGeneratedCampaignsFirstCoreFormationIsDeletedOnYes) {
    // The set-up's CONTINUE with its defaults (Germany for player 1), then
    // an infantry formation beside the headquarters: its second line (unit
    // 2) deletes it.
    const std::string script =
        Steps({"press CAMPAIGNS", "press GENERATE", "await CONTINUE", "press CONTINUE",
               "await DONE", "press INFANTRY", "press #2", "press BUY", "press EXIT", "await DONE",
               "press #5002", "key y", "await DONE", "quit"});
    zrtest::TempDir dir;
    zrtest::InstallationCopy game;
    zrtest::SetPresetPoints(game.folder.path(), 0);
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5", game.folder.path());
    const std::string& log = r.log;
    ASSERT_EQ(+r.exitCode, 0) << r.errors << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    const auto deletion = log.find("input press #5002");
    const auto answer = log.find("input key y", deletion);
    ASSERT_NE(answer, std::string::npos);
    const std::string asked = log.substr(deletion, answer - deletion);
    EXPECT_NE(asked.find("Delete existing core formation? Y/N"), std::string::npos) << asked;
    EXPECT_EQ(asked.find("You cannot delete"), std::string::npos) << asked;
    // The formation's lines are gone and the points are those before it was
    // bought.
    const std::string after = log.substr(answer);
    EXPECT_EQ(after.find("button 5002 "), std::string::npos);
    const std::string before = PointsHeaderBefore(log, "press BUY");
    EXPECT_FALSE(before.empty());
    EXPECT_NE(before, PointsHeaderBefore(log, "press #5002"));
    EXPECT_EQ(before, PointsHeaderBefore(log, "quit"));
}
