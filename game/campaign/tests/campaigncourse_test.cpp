// The course of a generated, long or user campaign answered by rule, with no
// screen: the stops it makes, and a player who leaves at one of them leaves
// no campaign started, gives both sides' air support of single battles back
// and leaves the stored phase as it was.
#include "campaign/rules/campaigncourse.h"

#include "battle/rules/battleopening.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/generatedcourse.h"
#include "campaign/rules/longcourse.h"
#include "campaign/rules/usercourse.h"
#include "data/battleoptions.h"
#include "data/campaigntables.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"

#include <string>
#include <vector>

namespace {

class CampaignCourseTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
        gAirControl[0] = 3;
        gAirControl[1] = 2;
        gCompSide = 1;
    }
    void TearDown() override {
        gCampNum = 0;
        gCamp = 0;
        gAirControl[0] = gAirControl[1] = 0;
        zr::SetBackend(nullptr);
        BattleTest::TearDown();
    }
};

// The needs of the course, each answered by `answers` in turn (1 once they
// run out), until the course is over.
std::vector<CampaignNeed> Play(CampaignCourse& course, const std::vector<int>& answers) {
    std::vector<CampaignNeed> needs;
    size_t next = 0;
    for (CampaignStep step = course.Start();
         step.need != CampaignNeed::Nothing && needs.size() < 50; ++next) {
        needs.push_back(step.need);
        step = course.Answer(next < answers.size() ? answers[next] : 1);
    }
    return needs;
}

} // namespace

// A new campaign left on its set-up screen or at its first purchase: nothing
// runs, and the air support chosen for single battles is back.
TEST_F(CampaignCourseTest, ANewCampaignLeftBeforeItsFirstBattleStartsNothing) {
    using N = CampaignNeed;
    const struct {
        const char* what;
        int kind;
        std::vector<int> answers;
        std::vector<CampaignNeed> needs;
    } cases[] = {
        {"generated, set-up left", kGeneratedCampaign, {1, 0}, {N::EnterCampaign, N::SetUp}},
        {"generated, core purchase left",
         kGeneratedCampaign,
         {1, 1, 0},
         {N::EnterCampaign, N::SetUp, N::CorePurchase}},
        {"long, set-up left", kLongCampaign, {1, 0}, {N::EnterCampaign, N::SetUpLong}},
    };
    for (const auto& c : cases) {
        gScenario.year = 44;
        gScenario.month = 6;
        for (int i = 0; i < 4; ++i)
            gScenario.campaignChoice[i] = i == 0 ? 12 : 16;
        CampaignCourse course(c.kind, CampaignEntry::New);
        EXPECT_EQ(Play(course, c.answers), c.needs) << c.what;
        EXPECT_EQ(gScenario.campaignRunning, 0) << c.what;
        EXPECT_EQ(gAirControl[0], 3) << c.what;
        EXPECT_EQ(gAirControl[1], 2) << c.what;
    }
}

// A campaign in play at its deployment: player 1 whose password fails on
// the deployment menu leaves the battle; the phase stays for the next
// sitting. The computer playing both sides deploys for him and asks nothing.
TEST_F(CampaignCourseTest, APasswordFailedOnTheDeploymentLeavesTheBattle) {
    using N = CampaignNeed;
    for (int kind : {kGeneratedCampaign, kLongCampaign}) {
        gScenario.campaignRunning = 1;
        gScenario.phase = kCampaignPlayerDeploys;
        gScenario.year = 44;
        gScenario.turn = 5;
        gCampNum = uint8_t(kind);
        CampaignCourse course(kind, CampaignEntry::Resume);
        EXPECT_EQ(Play(course, {1, 1, 0}),
                  (std::vector<CampaignNeed>{N::EnterCampaign, N::StartBattle, N::DeployPlayerOne}))
            << kind;
        EXPECT_EQ(gScenario.phase, kCampaignPlayerDeploys) << kind;
        EXPECT_TRUE(CampaignBattleLeft()) << kind;
    }
}

// A user campaign whose file cannot be read names the file and plays
// nothing.
TEST_F(CampaignCourseTest, AnUnreadableUserCampaignIsNamed) {
    CampaignCourse course(kUserCampaign, CampaignEntry::New, 42);
    CampaignStep step = course.Start();
    ASSERT_EQ(step.need, CampaignNeed::EnterCampaign);
    step = course.Answer(1);
    ASSERT_EQ(step.need, CampaignNeed::CampaignUnreadable);
    EXPECT_NE(step.path.find("ucamp042.dat"), std::string::npos) << step.path;
    EXPECT_EQ(course.Answer(1).need, CampaignNeed::Nothing);
    EXPECT_EQ(gScenario.campaignRunning, 0);
}
