// The long campaign's driver where it differs from the generated one,
// played headless in this process with the computer on both sides: the
// first battle set up once, a pick's air control reaching its battle only,
// a landing dropping a pending special battle, the end after the end date
// or at a lost headquarters with the final report, an opening that leaves
// the road-avoidance options alone, a finished campaign loaded again, and a
// saved campaign resumed with a fresh pick.
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "data/aitables.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "headlesscampaignrun.h"
#include "mapgen/rules/mapgenstate.h"
#include "tests/campaigndriveranswers.h"
#include "tests/scriptedrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Scored {
    int battle, month, year, special;
};
struct Bought {
    int location;
    std::string place;
    int air[2];
};
// What the driver did, step by step, and what the test makes happen.
struct Course {
    std::vector<Scored> scored;
    std::vector<int> summaries;
    std::vector<Bought> bought; // at the core purchase, then at each battle's
    std::vector<int> frontsAt;  // battles fought at each CHOOSE FRONT
    std::vector<int> biasAtFront;
    int finalReports = 0;
    int overrideOnFirstPick = -1; // player 1's air control the first pick asks for
    int specialAfterBattle = 0;   // the battle count after which a special battle is raised
    bool landing = false;         // the first battle is a landing
    bool headquartersLost = false;
    bool leaveTheCorePurchase = false;
    std::vector<int> roadOptions; // both sides' road-avoidance options at each scoring
    // How player 1's start-of-turn menu of the first battle ends it: 0 it is
    // not shown, 1 END GAME, 2 EXIT in the orders phase.
    int firstTurnMenu = 0;
};
Course gCourse;
Bought Now() {
    return Bought{gScenario.location, gScenario.locationName, {gAirControl[0], gAirControl[1]}};
}
// No roll of the road-avoidance options gives 2.
constexpr uint8_t kUnrolledRoads = 2;

// The headless answers, with the course recorded and the test's choices
// made.
int Watch(const CampaignStep& step) {
    switch (step.need) {
    case CampaignNeed::ChooseFront:
        gCourse.frontsAt.push_back(gScenario.battlesFought);
        gCourse.biasAtFront.push_back(gMissionBias);
        if (gScenario.battlesFought == 0 && gCourse.overrideOnFirstPick >= 0)
            gAirControlOverride[0] = int16_t(gCourse.overrideOnFirstPick);
        break;
    case CampaignNeed::CorePurchase:
        gCourse.bought.push_back(Now());
        gMech[0] = gMech[1] = kUnrolledRoads;
        if (gCourse.leaveTheCorePurchase) return 0;
        break;
    case CampaignNeed::BattlePurchase:
        gCourse.bought.push_back(Now());
        // A key pressed during the computer's moves opens player 1's menu.
        if (gCourse.firstTurnMenu != 0 && gScenario.battlesFought == 0) gMenuRequested = 1;
        break;
    // END GAME ends the battle where it stands; EXIT leaves it.
    case CampaignNeed::TurnMenu:
        gMenuRequested = 0;
        gScenario.turn = 99;
        if (gCourse.firstTurnMenu == 1) gGameAbandoned = 1;
        if (gCourse.firstTurnMenu == 2) gQuitBattle = 1;
        return 1;
    case CampaignNeed::ScoreBattle:
        gCourse.scored.push_back(
            {gScenario.battlesFought + 1, gScenario.month, gScenario.year, gSpecialBattle});
        if (gCourse.landing && gScenario.battlesFought == 0) gBeach = 1;
        gCourse.roadOptions.push_back(gMech[0] * 10 + gMech[1]);
        AnswerCampaignStepByRule(step);
        if (gCourse.headquartersLost) zrtest::LoseForceHeadquarters();
        return 1;
    case CampaignNeed::Summary:
        gCourse.summaries.push_back(step.value);
        break;
    case CampaignNeed::FinalReport:
        ++gCourse.finalReports;
        return 1;
    default:
        break;
    }
    const int special = zrtest::AnswerSpecialBattleRoll(gCourse.specialAfterBattle, step);
    return special >= 0 ? special : AnswerCampaignStepByRule(step);
}

class LongCampaignDriver : public ::testing::Test {
  protected:
    zrtest::InstallationCopy game;
    zrtest::InFolder in{game.folder.path()};
    HeadlessCampaign campaign;
    void SetUp() override {
        gCourse = Course{};
        campaign.longCampaign = true;
        campaign.nation[0] = kGermany;
        campaign.startMonth = 9;
        campaign.startYear = 39;
        campaign.endMonth = 5;
        campaign.endYear = 45;
        campaign.battles = 60;
        campaign.stopAfter = 2;
        campaign.width = campaign.height = 30;
        zrtest::SetPresetPoints(game.folder.path(), 0);
    }
    int Run() { return RunHeadlessCampaign(campaign, Watch); }
};

// The first battle is fought where its core force was bought for, under the
// pick's place: its conditions are not drawn a second time.
TEST_F(LongCampaignDriver, TheFirstBattleIsSetUpOnce) {
    campaign.nation[0] = kPoland; // whose September 1939 has many places
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        gCourse = Course{};
        campaign.seed = seed;
        campaign.stopAfter = 1;
        ASSERT_EQ(Run(), 0) << seed;
        ASSERT_EQ(gCourse.bought.size(), 2u) << seed;
        EXPECT_EQ(gCourse.bought[1].location, gCourse.bought[0].location) << seed;
        EXPECT_EQ(gCourse.bought[1].place, gCourse.bought[0].place) << seed;
        EXPECT_EQ(gCourse.frontsAt, (std::vector<int>{0})) << seed;
    }
}

// A pick's air control goes to the battle after it, the other side's to 0;
// a campaign left at its first purchase leaves no override behind.
TEST_F(LongCampaignDriver, APicksAirControlReachesItsBattleOnly) {
    gCourse.overrideOnFirstPick = 5;
    ASSERT_EQ(Run(), 0);
    ASSERT_GE(gCourse.bought.size(), 2u);
    EXPECT_EQ(gCourse.bought[1].air[0], 5);
    EXPECT_EQ(gCourse.bought[1].air[1], 0);
    EXPECT_EQ(gAirControlOverride[0], -1);

    gCourse = Course{};
    gCourse.overrideOnFirstPick = 5;
    gCourse.leaveTheCorePurchase = true;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(gAirControlOverride[0], -1);
    EXPECT_EQ(gAirControlOverride[1], -1);
}

// A special battle raised after a battle keeps the date and skips the pick,
// unless the battle was a landing: then the special battle is dropped and
// the next battle is picked.
TEST_F(LongCampaignDriver, ALandingDropsThePendingSpecialBattle) {
    struct Case {
        bool landing;
        int secondSpecial;
        std::vector<int> frontsAt;
    } cases[] = {{false, 1, {0}}, {true, 0, {0, 1}}};
    for (const Case& c : cases) {
        gCourse = Course{};
        gCourse.specialAfterBattle = 1;
        gCourse.landing = c.landing;
        ASSERT_EQ(Run(), 0) << c.landing;
        ASSERT_EQ(gCourse.scored.size(), 2u) << c.landing;
        EXPECT_EQ(gCourse.scored[1].special, c.secondSpecial) << c.landing;
        EXPECT_EQ(gCourse.frontsAt, c.frontsAt) << c.landing;
    }
}

// The campaign ends once the date passes the nation's end date (not at its
// battle count), or at a lost headquarters; both show the final summary and
// the BATTLE REPORT once more.
TEST_F(LongCampaignDriver, TheCampaignEndsAfterTheEndDateWithTheFinalReport) {
    campaign.nation[0] = kItaly; // the war ends in 9/43
    campaign.startMonth = 8;
    campaign.startYear = 43;
    campaign.battles = 1;
    campaign.stopAfter = 0;
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(gCourse.scored.size(), 2u);
    EXPECT_EQ(gCourse.scored[1].month, 9);
    EXPECT_EQ(gScenario.year, kLongCampaignOverYear);
    EXPECT_EQ(gCourse.summaries, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(gCourse.finalReports, 1);

    gCourse = Course{};
    gCourse.headquartersLost = true;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(gCourse.scored.size(), 1u);
    EXPECT_EQ(gScenario.year, kLongCampaignOverYear);
    EXPECT_EQ(gCourse.summaries, (std::vector<int>{1}));
    EXPECT_EQ(gCourse.finalReports, 1);
}

// A battle that player 1 ends on his start-of-turn menu (END GAME) is over:
// it counts as fought and the campaign goes on to the next. Only EXIT in the
// orders phase leaves the campaign, with nothing scored.
TEST_F(LongCampaignDriver, OnlyExitLeavesABattleEndedOnTheMenu) {
    const struct {
        int menu;
        std::size_t scored;
        std::vector<int> summaries;
    } cases[] = {{1, 2, {0, 0, 1}}, {2, 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        gCourse = Course{};
        gCourse.firstTurnMenu = c.menu;
        Run();
        EXPECT_EQ(gCourse.scored.size(), c.scored);
        EXPECT_EQ(gCourse.summaries, c.summaries);
    }
}

// The opening of a long campaign's battle leaves the road-avoidance options
// as they are.
TEST_F(LongCampaignDriver, TheOpeningRollsNoRoadAvoidance) {
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(gCourse.scored.size(), 2u);
    EXPECT_EQ(gCourse.roadOptions, (std::vector<int>{22, 22}));
}

// The final file of a campaign that ended, at its end or at a lost
// headquarters, loaded again shows the final summary and the report and
// fights no battle.
TEST_F(LongCampaignDriver, AFinishedCampaignLoadedPlaysNothing) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "headquarters lost" : "stopped");
        gCourse = Course{};
        gCourse.headquartersLost = lost;
        campaign.stopAfter = 1;
        campaign.out = "done.sav";
        ASSERT_EQ(Run(), 0);
        ASSERT_EQ(gScenario.year, kLongCampaignOverYear);
        gCourse = Course{};
        HeadlessCampaign resumed;
        resumed.longCampaign = true;
        resumed.resume = "done.sav";
        resumed.out = "again.sav";
        ASSERT_EQ(RunHeadlessCampaign(resumed, Watch), 0);
        EXPECT_TRUE(gCourse.scored.empty());
        EXPECT_TRUE(gCourse.frontsAt.empty());
        EXPECT_EQ(gCourse.summaries, (std::vector<int>{1}));
        EXPECT_EQ(gCourse.finalReports, 1);
    }
}

// A game saved after the scoring goes on with a new pick after CHOOSE
// FRONT, from no bias.
TEST_F(LongCampaignDriver, AResumedCampaignPicksItsNextBattleFromNoBias) {
    campaign.saveDir = "saves";
    std::filesystem::create_directory("saves");
    ASSERT_EQ(Run(), 0);
    const std::string scoredSave = zrtest::FirstScoredSave("saves");
    ASSERT_FALSE(scoredSave.empty());
    gCourse = Course{};
    gMissionBias = 40;
    HeadlessCampaign resumed;
    resumed.longCampaign = true;
    resumed.resume = scoredSave;
    resumed.stopAfter = 2;
    ASSERT_EQ(RunHeadlessCampaign(resumed, Watch), 0);
    ASSERT_EQ(gCourse.scored.size(), 1u);
    EXPECT_EQ(gCourse.scored[0].battle, 2);
    EXPECT_EQ(gCourse.frontsAt, (std::vector<int>{1}));
    EXPECT_EQ(gCourse.biasAtFront, (std::vector<int>{0}));
}

} // namespace
