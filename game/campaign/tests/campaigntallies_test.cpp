// What the campaign summary makes of the tallies: the campaign score with a
// user campaign's points, the names of the results, a user campaign's
// verdict, and the one-battle map options cleared after it.
#include "campaign/rules/campaigntallies.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "mapgen/rules/mapgenstate.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Holds the rules' inputs in globals, so both SetUp and TearDown clear them: a tally or divisor
// left by one test would otherwise change the next test's score. Campaign 1 is the starting point
// because its score leaves out the points; a test that wants them sets another number.
class CampaignTallies : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        ClearUserCampaign();
        gCampNum = 1;
        gMoney = 0;
    }
    void TearDown() override {
        ClearBattleState();
        ClearUserCampaign();
        gCampNum = 0;
        gMoney = 0;
    }
};

struct ScoreCase {
    const char* name;
    int campaign;
    int draws, marginal, decisive;
    // Kept as int so that a row can hold -1; the test narrows it to 16 bits when storing it.
    int divisor;
    int32_t points;
    int score;
    // The divisor expected in the campaign record after the call, since scoring can write a
    // clamped value back.
    int divisorAfter;
};

// A draw counts 1, a marginal victory 2, a decisive one 3; campaign 3 adds points / divisor,
// rounded down. So 2 * 2 + 3 = 7, and 250 / 100 adds 2 to make 9. A divisor of 0 adds nothing.
// 20000 is cut to 9999, so 19998 adds 2 to the one draw; uncut it would add 0.
const ScoreCase kScores[] = {
    {"NoBattleFought", 1, 0, 0, 0, 0, 0, 0, 0},
    {"TwoMarginalOneDecisive", 1, 0, 2, 1, 0, 0, 7, 0},
    {"EachResultItsWeight", 1, 4, 3, 2, 0, 0, 4 + 6 + 6, 0},
    {"GeneratedCampaignIgnoresThePoints", 1, 0, 2, 1, 100, 250, 7, 100},
    {"UserCampaignDivisor100Points250", 3, 0, 2, 1, 100, 250, 9, 100},
    {"UserCampaignWithoutDivisor", 3, 0, 2, 1, 0, 250, 7, 0},
    {"DivisorClampedTo9999", 3, 1, 0, 0, 20000, 19998, 3, 9999},
    {"DivisorReadUnsigned", 3, 0, 0, 0, -1, 30000, 3, 9999},
    {"Divisor9999Kept", 3, 0, 0, 0, 9999, 9998, 0, 9999},
};

class CampaignScores : public CampaignTallies, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(CampaignScores, CountsTheTalliesAndAUserCampaignsPoints) {
    const ScoreCase& c = GetParam();
    gCampNum = uint8_t(c.campaign);
    gScenario.draws[0] = int16_t(c.draws);
    gScenario.marginalVictories[0] = int16_t(c.marginal);
    gScenario.decisiveVictories[0] = int16_t(c.decisive);
    // Player 2's tallies and the defeats count for nothing.
    gScenario.decisiveVictories[1] = 5;
    gScenario.decisiveDefeats[0] = 3;
    gScenario.marginalDefeats[0] = 2;
    // The cast turns -1 into 65535, which must then be clamped to 9999: 30000 / 9999 gives 3.
    gUserCampaign.buyPointDivisor = uint16_t(c.divisor);
    gMoney = c.points;
    EXPECT_EQ(CampaignScore(), c.score);
    // Must follow the CampaignScore call, which is what changes the divisor.
    EXPECT_EQ(gUserCampaign.buyPointDivisor, uint16_t(c.divisorAfter));
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, CampaignScores, ::testing::ValuesIn(kScores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CampaignTallies, NamesTheLastResultAndADrawForAnyOtherValue) {
    EXPECT_STREQ(ResultLevelName(-2), "Decisive defeat");
    EXPECT_STREQ(ResultLevelName(-1), "Marginal defeat");
    EXPECT_STREQ(ResultLevelName(0), "Draw");
    EXPECT_STREQ(ResultLevelName(1), "Marginal victory");
    EXPECT_STREQ(ResultLevelName(2), "Decisive victory");
    EXPECT_STREQ(ResultLevelName(3), "Draw");
    EXPECT_STREQ(ResultLevelName(-3), "Draw");
}

// The verdict is the first threshold the score lies below; at or above the
// last, a decisive victory.
TEST_F(CampaignTallies, AUserCampaignsVerdictFollowsItsThresholds) {
    const uint16_t levels[4] = {5, 10, 15, 20};
    std::memcpy(gUserCampaign.levels, levels, sizeof levels);
    // Scores on both sides of each threshold, such as 4 and 5, pin that a score equal to a
    // threshold already earns the next verdict.
    const struct {
        int score;
        const char* verdict;
    } cases[] = {{0, "Decisively beaten"}, {4, "Decisively beaten"}, {5, "Marginally beaten"},
                 {9, "Marginally beaten"}, {10, "A draw"},           {14, "A draw"},
                 {15, "Marginal win"},     {19, "Marginal win"},     {20, "Decisive victory"},
                 {500, "Decisive victory"}};
    for (const auto& c : cases)
        EXPECT_STREQ(UserCampaignVerdict(c.score), c.verdict) << c.score;
}

TEST_F(CampaignTallies, ClearsTheOneBattleMapOptions) {
    // Every option starts away from its cleared value, so one that the reset misses fails the
    // test.
    gWideRiver = 1;
    gBeach = 1;
    gUrbanisation = 3;
    gWideRiverRequest = 1;
    gClimateCode = 99;
    gBeachRequest = 1;
    ResetOneBattleMapOptions();
    EXPECT_EQ(+gWideRiver, 0);
    EXPECT_EQ(+gBeach, 0);
    // Urbanisation clears to -1, unlike the other five, which go to 0.
    EXPECT_EQ(gUrbanisation, -1);
    EXPECT_EQ(gWideRiverRequest, 0);
    EXPECT_EQ(gClimateCode, 0);
    EXPECT_EQ(+gBeachRequest, 0);
}

} // namespace
