// A user campaign made and played on the scripted game as a player does it,
// with a fixed seed: CAMPAIGNS, a free slot and EDIT CAMPAIGN, the campaign
// named, two nodes linked to the Arras scenario through the scenario list,
// every result of node 0 leading to node 1 and node 1 ending the campaign,
// SAVE; START, the introduction, the core force bought, the first battle's
// support, the deployment and the turns to the report, the result's
// briefing (the generic result text), the save screen, the summary and
// node 1's briefing, which is golden. And the starter campaign, a FIXED
// core, whose core force may not be deleted in its first battle.
#include "campaign/rules/usercampaignedit.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "tests/scriptedrun.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using zrtest::EndTurn;
using zrtest::Steps;

// `text` typed into a prompt and Enter.
std::string Answer(const std::string& text) {
    std::string s;
    for (char c : text)
        s += c == ' ' ? std::string("key Space\n") : "key " + std::string(1, c) + "\n";
    return s + "key Enter\nmove 300 200\n";
}

// A message stands for up to a second: a key closes it.
constexpr const char* kMessageGoesBy = "key Space\nmove 300 200\n";

// The deployment map opened and left, then the first turn's orders.
std::string DeployAndStart() {
    return Steps({"await HUMAN DEPLOY", "press HUMAN DEPLOY"}) + zrtest::Pause(30) +
           Steps({"key q", "await QUIT DEPLOY", "press QUIT DEPLOY", "await START TURN",
                  "press START TURN"});
}

// The campaign editor of slot 5 from the main menu: the name, node 0 and
// node 1 linked to scenario slot 9 (Arras), node 0's links to node 1 and
// node 1's to the end, SAVE and EXIT.
std::string MakeTheCampaign() {
    std::string s =
        Steps({"press CAMPAIGNS", "press #505", "press EDIT CAMPAIGN", "await #1000", "press #3"}) +
        Answer("Arras Twice");
    s += Steps({"press #200", "await #509", "press #509"}) + kMessageGoesBy;
    s += Steps({"await #1001", "press #1001", "press #300", "press #400", "press #700",
                "press #800", "press #900", "press #53"});
    s += Steps({"press #201", "await #509", "press #509"}) + kMessageGoesBy;
    s += Steps({"await #50", "press #50", "press #301", "press #401", "press #701", "press #801",
                "press #901", "press #53", "press #10"}) +
         kMessageGoesBy;
    return s + Steps({"press EXIT"});
}

} // namespace

TEST(UserCampaignRun, ACampaignIsMadeInTheEditorAndPlayedToItsSecondNode) {
    if (ClampLink(5000) != 1000) GTEST_SKIP() << "waits for the campaign editor";
    zrtest::TempDir dir;
    const std::filesystem::path briefingShot = dir.path() / "user_campaign_briefing.png";
    std::string script = MakeTheCampaign();
    // START: the introduction, then the core force: an infantry formation
    // beside the headquarters; the first battle's support: nothing more.
    script += Steps({"await START", "press #505", "press START", "await Start", "press Start",
                     "await DONE", "press INFANTRY", "press #2", "press BUY", "press EXIT",
                     "press DONE", "await DONE", "press DONE"});
    script += DeployAndStart();
    script += EndTurn("key q", 5);
    for (int turn = 2; turn <= 40; ++turn)
        script += EndTurn("press? #26", 5);
    // The report, the result's briefing (the generic text, "Go On" alone),
    // the save screen (slot 1 under the offered name and a W), the summary
    // and node 1's briefing.
    script += "await Continue\n" + Steps({"press Continue", "await Go On", "press Go On",
                                          "press #3", "await #3", "press #3", "key W", "key Enter",
                                          "await CONTINUE", "press CONTINUE", "await Start"});
    script += zrtest::Pause(3) + "shot " + briefingShot.string() + "\n" + Steps({"press Exit"});
    script += zrtest::Pause(20) + "quit\n";
    zrtest::InstallationCopy game;
    zrtest::SetPresetPoints(game.folder.path(), 0);
    std::filesystem::create_directories(game.folder.path() / "campaigns");
    std::ofstream(game.folder.path() / "campaigns" / "U005i000.txt")
        << "Arras, 21 May 1940. Two tank battalions strike south of the town.\n";
    std::ofstream(game.folder.path() / "campaigns" / "U005i001.txt")
        << "The next morning the Germans come again, from the west.\n";
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5", game.folder.path());
    zrtest::KeepShots(dir, r, "user_campaign_run.log",
                      std::array<const char*, 1>{"user_campaign_briefing.png"});
    const std::string& log = r.log;
    ASSERT_EQ(+r.exitCode, 0) << r.errors << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "campaigns" / "ucamp005.dat"));
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "campaigns" / "C005s001.dat"));
    const auto start = log.find("input press START");
    ASSERT_NE(start, std::string::npos);
    EXPECT_NE(log.find("Arras, 21 May 1940.", start), std::string::npos) << "the introduction";
    const auto report = log.find("View Map", start);
    ASSERT_NE(report, std::string::npos) << "the report";
    EXPECT_NE(log.find("battle phase 5 ", report), std::string::npos);
    EXPECT_NE(log.find("The next morning", report), std::string::npos) << "node 1's briefing";
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "saved games" / "ZrSv001.dat"));
    auto image = zr::ReadPng(briefingShot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/tests/golden/user_campaign_briefing.png");
}

// The starter campaign is a FIXED-core campaign: its core force comes with
// its first scenario, and the first battle's support purchase keeps every
// core formation of it.
TEST(UserCampaignRun, AFixedCoreIsKeptInTheFirstBattlesPurchase) {
    // START on slot 000, the introduction, then a line of the rifle
    // platoon (unit 5) in the support purchase.
    const std::string script = Steps({"press CAMPAIGNS", "await START", "press #500", "press START",
                                      "await Start", "press Start", "await DONE", "press #5005"}) +
                               kMessageGoesBy + Steps({"await DONE", "quit"});
    zrtest::TempDir dir;
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5");
    const std::string& log = r.log;
    ASSERT_EQ(+r.exitCode, 0) << r.errors << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    const auto deletion = log.find("input press #5005");
    ASSERT_NE(deletion, std::string::npos);
    const std::string after = log.substr(deletion);
    EXPECT_NE(after.find("You cannot delete an existing core"), std::string::npos);
    EXPECT_EQ(after.find("Delete existing core formation? Y/N"), std::string::npos);
    EXPECT_NE(after.find("button 5005 "), std::string::npos) << "the platoon is still there";
}
