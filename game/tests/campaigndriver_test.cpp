// The generated campaign's driver where it decides alone, played headless
// in this process with the computer on both sides: a special battle raised
// at the battle limit, a campaign whose start is its end, a lost force
// headquarters, a finished campaign loaded again, points preset in the
// preferences, the game files of each turn, and a game saved after the
// scoring and loaded again.
#include "battle/rules/battleopening.h"
#include "battle/rules/corerebuild.h"
#include "campaign/rules/campaigndate.h"
#include "common/savecontainer.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "headlesscampaignrun.h"
#include "purchase/rules/artillerylimit.h"
#include "tests/campaigndriveranswers.h"
#include "tests/scriptedrun.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// What the driver did, step by step.
struct DriverScored {
    int battle, month, year, special;
};
struct DriverCourse {
    std::vector<DriverScored> scored;
    std::vector<int> summaries;
    int rebuilds = 0, lostShown = 0;
    int corePoints = -1;
    std::vector<int> presetAtBattlePurchase;
    int specialAfterBattle = 0; // the battle count after which a special battle is raised
    bool headquartersLost = false;
    bool leaveThePurchase = false; // player 1 leaves the first battle's purchase
};
DriverCourse gDriverCourse;
// The headless answers, with what the driver did recorded and the lost
// headquarters and the special battle forced as the test asks.
int DriverAnswer(const CampaignStep& step) {
    switch (step.need) {
    case CampaignNeed::ScoreBattle:
        gDriverCourse.scored.push_back(
            {gScenario.battlesFought + 1, gScenario.month, gScenario.year, gSpecialBattle});
        AnswerCampaignStepByRule(step);
        if (gDriverCourse.headquartersLost) zrtest::LoseForceHeadquarters();
        return 1;
    case CampaignNeed::Summary:
        gDriverCourse.summaries.push_back(step.value);
        break;
    case CampaignNeed::Rebuild:
        ++gDriverCourse.rebuilds;
        break;
    case CampaignNeed::ShowHeadquartersLost:
        ++gDriverCourse.lostShown;
        break;
    case CampaignNeed::CorePurchase:
        gDriverCourse.corePoints = gAllowed;
        break;
    case CampaignNeed::BattlePurchase:
        gDriverCourse.presetAtBattlePurchase.push_back(gPref[kPrefPoint0]);
        if (gDriverCourse.leaveThePurchase) return 0;
        break;
    default:
        break;
    }
    const int special = zrtest::AnswerSpecialBattleRoll(gDriverCourse.specialAfterBattle, step);
    return special >= 0 ? special : AnswerCampaignStepByRule(step);
}

class CampaignDriver : public ::testing::Test {
  protected:
    zrtest::InstallationCopy game;
    zrtest::InFolder in{game.folder.path()};
    HeadlessCampaign campaign;
    void SetUp() override {
        gDriverCourse = DriverCourse{};
        campaign.nation[0] = 12; // USA against Germany
        campaign.nation[1] = campaign.nation[2] = campaign.nation[3] = 16;
        campaign.width = campaign.height = 30;
        campaign.battles = 1;
        // Small forces keep the battles short.
        zrtest::SetPresetPoints(game.folder.path(), 1500);
    }
    int Run() { return RunHeadlessCampaign(campaign, DriverAnswer); }
};

TEST_F(CampaignDriver, ASpecialBattleRaisedAtTheLimitIsFoughtAndEndsTheCampaign) {
    gDriverCourse.specialAfterBattle = 1;
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(gDriverCourse.scored.size(), 2u);
    EXPECT_EQ(gDriverCourse.scored[1].special, 1);
    // The special battle keeps the date of the battle that raised it.
    EXPECT_EQ(gDriverCourse.scored[1].month, gDriverCourse.scored[0].month);
    EXPECT_EQ(gDriverCourse.scored[1].year, gDriverCourse.scored[0].year);
    EXPECT_EQ(gScenario.battlesFought, 2);
    EXPECT_EQ(gDriverCourse.rebuilds, 0); // a special battle has no rebuild before it
    EXPECT_EQ(gDriverCourse.summaries, (std::vector<int>{0, 0, 1}));
}

TEST_F(CampaignDriver, ACampaignWhoseStartIsItsEndEndsByItsBattleLimit) {
    campaign.startMonth = campaign.endMonth = 6;
    campaign.startYear = campaign.endYear = 44;
    campaign.battles = 2;
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(gDriverCourse.scored.size(), 2u);
    for (const DriverScored& s : gDriverCourse.scored) {
        EXPECT_EQ(s.month, 6);
        EXPECT_EQ(s.year, 44);
    }
    EXPECT_EQ(gScenario.dateStep, 0);
    EXPECT_EQ(gScenario.year, kCampaignOverYear);
    EXPECT_EQ(gDriverCourse.rebuilds, 1);
    EXPECT_EQ(gDriverCourse.summaries, (std::vector<int>{0, 0, 1}));
}

// The battle that lost the headquarters has no between-battle steps, but
// the final summary counts it among the battles and in the tallies, as its
// losses count in the campaign's.
TEST_F(CampaignDriver, ALostHeadquartersSkipsToTheFinalSummary) {
    gDriverCourse.headquartersLost = true;
    campaign.battles = 3;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(gDriverCourse.scored.size(), 1u);
    EXPECT_EQ(gDriverCourse.lostShown, 1);
    EXPECT_EQ(gDriverCourse.summaries, (std::vector<int>{1}));
    EXPECT_EQ(gDriverCourse.rebuilds, 0);
    EXPECT_EQ(gScenario.battlesFought, 1);
    const ScenarioHeader& s = gScenario;
    const int tallies[5] = {s.decisiveDefeats[0], s.marginalDefeats[0], s.draws[0],
                            s.marginalVictories[0], s.decisiveVictories[0]};
    for (int level = -2; level <= 2; ++level)
        EXPECT_EQ(tallies[level + 2], level == s.resultLevel[0] ? 1 : 0) << level;
    EXPECT_EQ(gScenario.year, kCampaignOverYear);
}

// The final file of a campaign that ended, at its battle limit or at a lost
// headquarters, loaded again shows the final summary and fights no battle.
TEST_F(CampaignDriver, AFinishedCampaignLoadedPlaysNothing) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "headquarters lost" : "battle limit");
        gDriverCourse = DriverCourse{};
        gDriverCourse.headquartersLost = lost;
        campaign.out = "done.sav";
        ASSERT_EQ(Run(), 0);
        ASSERT_EQ(gScenario.year, kCampaignOverYear);
        const int fought = gScenario.battlesFought;
        gDriverCourse = DriverCourse{};
        HeadlessCampaign resumed;
        resumed.resume = "done.sav";
        resumed.out = "again.sav";
        ASSERT_EQ(RunHeadlessCampaign(resumed, DriverAnswer), 0);
        EXPECT_TRUE(gDriverCourse.scored.empty());
        EXPECT_EQ(gDriverCourse.summaries, (std::vector<int>{1}));
        EXPECT_EQ(gScenario.battlesFought, fought);
    }
}

// Points preset in the preferences buy the core force; the battles' own
// purchases never see them. Without them the start year gives the points
// (1944: 350..599).
TEST_F(CampaignDriver, PresetPointsBuyTheCoreForceOnly) {
    struct Case {
        int preset, least, most;
    } cases[] = {{1500, 1500, 1500}, {0, 350, 599}};
    campaign.startMonth = campaign.endMonth = 6;
    campaign.startYear = campaign.endYear = 44;
    campaign.battles = 2;
    for (const Case& k : cases) {
        gDriverCourse = DriverCourse{};
        zrtest::SetPresetPoints(game.folder.path(), k.preset);
        ASSERT_EQ(Run(), 0) << k.preset;
        EXPECT_GE(gDriverCourse.corePoints, k.least) << k.preset;
        EXPECT_LE(gDriverCourse.corePoints, k.most) << k.preset;
        EXPECT_EQ(gDriverCourse.presetAtBattlePurchase, (std::vector<int>{0, 0})) << k.preset;
    }
}

// A game saved on the save screen after the scoring (phase 5) goes on with
// the steps between the battles: the battle is not scored a second time.
TEST_F(CampaignDriver, AGameSavedAfterTheScoringShowsNoSecondReport) {
    campaign.battles = 2;
    campaign.saveDir = "saves";
    std::filesystem::create_directory("saves");
    ASSERT_EQ(Run(), 0);
    const std::string scoredSave = zrtest::FirstScoredSave("saves");
    ASSERT_FALSE(scoredSave.empty());
    gDriverCourse = DriverCourse{};
    HeadlessCampaign resumed;
    resumed.resume = scoredSave;
    resumed.width = resumed.height = 30;
    ASSERT_EQ(RunHeadlessCampaign(resumed, DriverAnswer), 0);
    ASSERT_EQ(gDriverCourse.scored.size(), 1u);
    EXPECT_EQ(gDriverCourse.scored[0].battle, 2);
    EXPECT_EQ(gDriverCourse.rebuilds, 1);
    EXPECT_EQ(gDriverCourse.summaries, (std::vector<int>{0, 0, 1}));
}

// The rebuild menu's figures each time it opens: the force value and the
// rebuild points it shows.
std::vector<std::pair<int, int>> gRebuildFigures;
int WatchRebuildFigures(const CampaignStep& step) {
    if (step.need == CampaignNeed::Rebuild) {
        const int32_t before = gMoney;
        AwardRebuildPoints(0);
        gRebuildFigures.push_back({SideCostTotal(0), int(gMoney)});
        gMoney = before; // the rebuild awards them
    }
    return DriverAnswer(step);
}

// A game saved after a battle's scoring and loaded in another sitting (the
// dice elsewhere) shows the rebuild menu the same force value and rebuild
// points as the game that went on from the save: the steps between the
// battles (experience, promotions, refits) roll the same dice.
TEST_F(CampaignDriver, AGameSavedAfterTheScoringShowsTheSameRebuildFiguresLoaded) {
    campaign.battles = 2;
    campaign.saveDir = "saves";
    std::filesystem::create_directory("saves");
    gRebuildFigures.clear();
    ASSERT_EQ(RunHeadlessCampaign(campaign, WatchRebuildFigures), 0);
    ASSERT_EQ(gRebuildFigures.size(), 1u);
    const std::pair<int, int> wentOn = gRebuildFigures[0];
    ASSERT_TRUE(std::filesystem::exists("saves/b001-t000-p0.sav"));
    const std::string scoredSave = zrtest::FirstScoredSave("saves");
    ASSERT_FALSE(scoredSave.empty());
    for (uint32_t seed : {1u, 7u, 12345u}) {
        SCOPED_TRACE(seed);
        gDriverCourse = DriverCourse{};
        gRebuildFigures.clear();
        HeadlessCampaign resumed;
        resumed.resume = scoredSave;
        resumed.width = resumed.height = 30;
        resumed.seed = seed;
        ASSERT_EQ(RunHeadlessCampaign(resumed, WatchRebuildFigures), 0);
        ASSERT_EQ(gRebuildFigures.size(), 1u);
        EXPECT_EQ(gRebuildFigures[0].first, wentOn.first) << "force value";
        EXPECT_EQ(gRebuildFigures[0].second, wentOn.second) << "rebuild points";
    }
}

// The game files of a campaign with a save folder, as the computer's part
// of each turn starts: the files of player 1's part of that turn that are
// missing.
int gComputerParts = 0;
std::vector<std::string> gMissingTurnFiles;
void CheckTurnFile(const char* what, int value) {
    if (std::string(what) != "phase" || value != 4) return;
    ++gComputerParts;
    // The first turn's file is the one before the opening.
    const int turn = gScenario.turn == 1 ? 0 : gScenario.turn;
    char name[48];
    std::snprintf(name, sizeof name, "saves/b%03d-t%03d-p3.sav", gScenario.battlesFought + 1, turn);
    if (!std::filesystem::exists(name)) gMissingTurnFiles.push_back(name);
}

// The file of player 1's part of a turn stands where his own save would: it
// is written before that turn is played (so a resume goes on from there,
// not with a turn played already), and a later battle's first file is at
// turn 0.
TEST_F(CampaignDriver, EachTurnsFileStandsBeforeThatTurnIsPlayed) {
    campaign.battles = 2;
    campaign.saveDir = "saves";
    std::filesystem::create_directory("saves");
    gComputerParts = 0;
    gMissingTurnFiles.clear();
    const BattleCourseWatcher before = SetBattleCourseWatcher(CheckTurnFile);
    const int code = Run();
    SetBattleCourseWatcher(before);
    ASSERT_EQ(code, 0);
    EXPECT_GT(gComputerParts, 2);
    EXPECT_TRUE(gMissingTurnFiles.empty()) << gMissingTurnFiles.front();
    EXPECT_TRUE(std::filesystem::exists("saves/b002-t000-p0.sav"));
    EXPECT_FALSE(std::filesystem::exists("saves/b002-t099-p0.sav"));
}

// The header a game file holds (chunk 37), read without loading the file.
ScenarioHeader HeaderOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    std::vector<StagedChunk> staged;
    EXPECT_EQ(StageGameFileImage(image, gSaveChunkTable, MakeChunkList({37}), staged),
              GameFileReadError::None);
    ScenarioHeader header{};
    const StagedChunk* chunk = FindStagedChunk(staged, 37);
    EXPECT_NE(chunk, nullptr);
    if (chunk) std::memcpy(&header, chunk->bytes.data(), sizeof header);
    return header;
}

// Every game file of a campaign holds two different map edges, the first
// battle's file of phase 0 (written before its set-up decides them) too,
// where both once were 0.
TEST_F(CampaignDriver, EveryFileHoldsTwoDifferentMapEdges) {
    campaign.saveDir = "saves";
    std::filesystem::create_directory("saves");
    ASSERT_EQ(Run(), 0);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator("saves")) {
        const ScenarioHeader h = HeaderOfFile(e.path());
        EXPECT_NE(h.mapEdge[0], h.mapEdge[1]) << e.path();
        ++files;
    }
    EXPECT_GT(files, 3);
}

// A player who leaves the purchase before a battle is back at the main menu:
// nothing is scored or summed up, and the campaign goes on only from a
// saved game (the headless run counts the missing final summary).
TEST_F(CampaignDriver, LeavingABattlesPurchaseGoesBackToTheMainMenu) {
    gDriverCourse.leaveThePurchase = true;
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(gDriverCourse.scored.empty());
    EXPECT_TRUE(gDriverCourse.summaries.empty());
    EXPECT_EQ(gScenario.campaignRunning, 1);
    EXPECT_EQ(gScenario.battlesFought, 0);
}

// What one campaign leaves in the game's globals must not change the next
// one played in the same process with the same seed.
TEST_F(CampaignDriver, TheSameCampaignTwiceInOneProcessWritesTheSameFile) {
    campaign.battles = 2;
    campaign.out = "first.sav";
    ASSERT_EQ(RunHeadlessCampaign(campaign), 0);
    campaign.out = "second.sav";
    ASSERT_EQ(RunHeadlessCampaign(campaign), 0);
    const std::string first = zrtest::ReadText("first.sav");
    EXPECT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == zrtest::ReadText("second.sav"))
        << "the second campaign's game file differs from the first's";
}

} // namespace
