// A user campaign played headless by the scripted runner with the computer
// on both sides, as a tester runs it: from node 0 along the links its
// results take to an end, with a sound state and a save that loads back to
// the same bytes at every step, for seeds that take different branches; a
// game saved at a phase plays on from its file; a lost force headquarters
// ends the campaign for good; bad input writes nothing.
//
// The seeds play the starter installation's campaign (slot 0); the saves
// and the refusals use a small fixture of starter scenarios made here as
// the campaign editor makes one (slot 7).
#include "campaign/rules/campaignmerge.h"
#include "campaign/tests/usercampaignfixture.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "headlesscampaignrun.h"
#include "shell/tests/shelltestsupport.h"
#include "tests/campaigndriveranswers.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kUserDriverSlot = 7;
constexpr int kArras = 9, kAlamein = 7; // Britain against Germany

// The nodes the battle lines name, each with the node its result led to.
struct Step {
    int node, next;
};
std::vector<Step> NodePath(const std::string& out) {
    std::vector<Step> path;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("battle ", 0) != 0) continue;
        const size_t at = line.rfind("  node ");
        if (at == std::string::npos) continue;
        Step s{};
        if (std::sscanf(line.c_str() + at, "  node %d -> %d", &s.node, &s.next) == 2)
            path.push_back(s);
    }
    return path;
}

std::string PathText(const std::vector<Step>& path) {
    std::string t;
    for (const Step& s : path)
        t += std::to_string(s.node) + ">" + std::to_string(s.next) + " ";
    return t;
}

class UserCampaignDriver : public ShellGame {
  protected:
    // Node 0 (Arras) leads to node 1 (Arras again) after a victory or a
    // draw and to node 2 (Alamein) after a loss; both end the campaign. The
    // game is started in this process only to make the campaign's files:
    // the preferences it reads are put back, for the tests that follow.
    void SetUp() override {
        std::memcpy(keptPrefs_, gPref, sizeof keptPrefs_);
        Start("");
        ASSERT_TRUE(zrtest::MakeFixtureCampaign(kUserDriverSlot,
                                                {{0, kArras, {2, 2, 1, 1, 1}},
                                                 {1, kArras, {1000, 1000, 1000, 1000, 1000}},
                                                 {2, kAlamein, {1000, 1000, 1000, 1000, 1000}}},
                                                0, -600));
        // Without the merge player 2 has no force and every seed wins alike.
        merges_ = MergeCampaignCoreForce(kUserDriverSlot, 0, 1) != 0;
        // The core force is bought with node 0's 600 points.
        zrtest::SetPresetPoints(dir_.path(), 0);
        ShellGame::TearDown();
        std::memcpy(gPref, keptPrefs_, sizeof keptPrefs_);
    }
    void TearDown() override {}
    zrtest::BattleRun Run(const std::string& options) {
        const std::filesystem::path out = dir_.path() / "out.txt", err = dir_.path() / "err.txt";
        std::filesystem::remove(out);
        const int code = zrtest::RunBattleInto(dir_.path(), options, out, err);
        return {code, zrtest::ReadText(out), zrtest::ReadText(err)};
    }
    bool merges_ = false;
    int16_t keptPrefs_[kPrefSlots] = {};
    std::vector<std::string> Saves() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path() / "saves"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

// The starter campaign: each run starts at node 0, goes where each
// result's link leads and ends at a link of 1000 (or with the force
// headquarters lost) with the final summary; the three seeds take three
// different branches.
TEST_F(UserCampaignDriver, SeedsPlayTheStarterCampaignAlongTheLinksOfTheirResults) {
    if (!merges_) GTEST_SKIP() << "waits for the merge of a battle file with the core force";
    if (!std::filesystem::exists(dir_.path() / "campaigns" / "ucamp000.dat"))
        GTEST_SKIP() << "waits for the starter campaign in the installation";
    std::set<std::string> paths;
    for (int seed : {1, 2, 4}) {
        const zrtest::BattleRun r =
            Run("--campaign user --slot 0 --check --seed " + std::to_string(seed));
        EXPECT_EQ(r.exitCode, 0) << r.errors << zrtest::FirstFindings(r.out);
        const std::vector<Step> path = NodePath(r.out);
        ASSERT_FALSE(path.empty()) << r.out;
        EXPECT_EQ(path.front().node, 0);
        for (size_t i = 1; i < path.size(); ++i)
            EXPECT_EQ(path[i].node, path[i - 1].next) << r.out;
        if (r.out.find("force headquarters is lost") == std::string::npos) {
            EXPECT_GE(path.back().next, 999) << r.out;
        }
        EXPECT_NE(r.out.find("briefing campaigns/U000i000.txt"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("final summary\nBattles fought"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("state checks: 0 finding(s)"), std::string::npos) << r.out;
        paths.insert(PathText(path));
    }
    EXPECT_EQ(paths.size(), 3u) << "the seeds took the same branch";
}

// A game file at every phase; one saved after a battle's scoring goes on
// at the node its result chose, one saved in a battle plays that battle on.
TEST_F(UserCampaignDriver, AGameSavedAtAPhasePlaysOnFromItsFile) {
    std::filesystem::create_directory(dir_.path() / "saves");
    const zrtest::BattleRun r = Run("--campaign user --slot 7 --seed 2 --save-dir saves");
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.out;
    const std::vector<Step> path = NodePath(r.out);
    ASSERT_GE(path.size(), 2u) << r.out;
    const std::vector<std::string> files = Saves();
    struct Resume {
        const char* phase;
        int firstNode; // the node of the first battle line after the resume
    } resumes[] = {{"-p1.sav", path[0].node}, {"-p3.sav", path[0].node}, {"-p5.sav", path[1].node}};
    for (const Resume& k : resumes) {
        const auto f = std::find_if(files.begin(), files.end(), [&](const std::string& name) {
            return name.rfind("b001-", 0) == 0 && name.find(k.phase) != std::string::npos;
        });
        ASSERT_NE(f, files.end()) << k.phase;
        const zrtest::BattleRun again = Run("--campaign user --check --resume saves/" + *f);
        EXPECT_EQ(again.exitCode, 0) << *f << again.errors << zrtest::FirstFindings(again.out);
        const std::vector<Step> resumed = NodePath(again.out);
        ASSERT_FALSE(resumed.empty()) << *f << again.out;
        EXPECT_EQ(resumed.front().node, k.firstNode) << *f;
        EXPECT_GE(resumed.back().next, 999) << *f;
        EXPECT_NE(again.out.find("final summary"), std::string::npos) << *f;
    }
}

// The force headquarters lost in every battle, and the battles scored.
int gUserBattlesScored = 0;
int LoseTheHeadquarters(const CampaignStep& step) {
    const int answer = AnswerCampaignStepByRule(step);
    if (step.need == CampaignNeed::ScoreBattle) {
        ++gUserBattlesScored;
        zrtest::LoseForceHeadquarters();
    }
    return answer;
}

// The battle that lost the force headquarters ends the campaign and still
// counts among the battles and in the tallies; the final file, loaded
// again, shows the final summary and fights no battle.
TEST_F(UserCampaignDriver, ALostHeadquartersEndsTheCampaignForGood) {
    if (!merges_) GTEST_SKIP() << "waits for the merge of a battle file with the core force";
    const zrtest::InFolder in{dir_.path()};
    HeadlessCampaign campaign;
    campaign.userCampaign = true;
    campaign.slot = kUserDriverSlot;
    campaign.stopAfter = kMostCampaignBattles;
    campaign.seed = 2;
    campaign.out = "lost.sav";
    gUserBattlesScored = 0;
    ASSERT_EQ(RunHeadlessCampaign(campaign, LoseTheHeadquarters), 0);
    EXPECT_EQ(gUserBattlesScored, 1);
    EXPECT_EQ(gScenario.battlesFought, 1);
    const ScenarioHeader& s = gScenario;
    EXPECT_EQ(s.decisiveDefeats[0] + s.marginalDefeats[0] + s.draws[0] + s.marginalVictories[0] +
                  s.decisiveVictories[0],
              1);

    HeadlessCampaign resumed;
    resumed.userCampaign = true;
    resumed.stopAfter = kMostCampaignBattles;
    resumed.resume = "lost.sav";
    resumed.out = "again.sav";
    gUserBattlesScored = 0;
    ASSERT_EQ(RunHeadlessCampaign(resumed, LoseTheHeadquarters), 0);
    EXPECT_EQ(gUserBattlesScored, 0);
    EXPECT_EQ(gScenario.battlesFought, 1);
}

TEST_F(UserCampaignDriver, BadInputWritesNothing) {
    // The campaign of slot 7 with its first battle dated 1999.
    std::ifstream in(dir_.path() / "campaigns/ucamp007.dat", std::ios::binary);
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(file.size(), std::size_t(kUserCampaignSize));
    file[46] = 99;
    file[47] = 0;
    std::ofstream(dir_.path() / "campaigns/ucamp009.dat", std::ios::binary)
        .write(file.data(), std::streamsize(file.size()));
    struct Refusal {
        const char* options;
        const char* error;
    } cases[] = {
        {"--campaign user", "--slot N is missing"},
        {"--campaign user --slot 1001", "--slot wants a user campaign slot"},
        {"--campaign user --slot 8", "ucamp008.dat does not load"},
        {"--campaign user --slot 9",
         "ucamp009.dat does not load: the campaign file is damaged: node 0: year is 99, outside "
         "30..46"},
        {"--campaign user --slot 7 --map 30x30", "--map is not an option of a user campaign"},
        {"--campaign user --slot 7 --nations USA,Germany,Germany,Germany",
         "--nations is an option of a generated campaign"},
        {"--campaign user --resume nothing.sav", "does not load"},
    };
    for (const Refusal& c : cases) {
        const zrtest::BattleRun r = Run(c.options);
        EXPECT_EQ(r.exitCode, 2) << c.options;
        EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.options << ": " << r.errors;
        EXPECT_FALSE(std::filesystem::exists(dir_.path() / "campaign.sav")) << c.options;
    }
}
