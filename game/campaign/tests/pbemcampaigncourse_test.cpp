// The course of a PBEM campaign's session answered by rule, with no screen:
// a player who leaves at the first stop of his session saves nothing and
// leaves the phase as it was, and a new campaign left during its set-up
// gives both sides' air support of single battles back.
#include "campaign/rules/pbemcampaigncourse.h"

#include "battle/rules/battleopening.h"
#include "campaign/rules/pbemcampaignrules.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> gCourseLog;

void LogStep(const char* what, int value) {
    gCourseLog.push_back(std::string(what) + " " + std::to_string(value));
}
class PbemCourseTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
        watcher_ = SetBattleCourseWatcher(LogStep);
        gCourseLog.clear();
        gCampNum = uint8_t(kPbemCampaignKind);
    }
    void TearDown() override {
        gCampNum = 0;
        gAirControl[0] = gAirControl[1] = 0;
        SetBattleCourseWatcher(watcher_);
        zr::SetBackend(nullptr);
        BattleTest::TearDown();
    }
    BattleCourseWatcher watcher_ = nullptr;
};

} // namespace

TEST_F(PbemCourseTest, APlayerWhoLeavesAtHisFirstStopSavesNothing) {
    const struct {
        const char* what;
        int phase, turn;
        PbemNeed need;
        int side;
    } cases[] = {
        {"a new battle's password", kPbemNewBattle, 0, PbemNeed::PasswordGate, 0},
        {"player 2's security menu", kPbemSecondCore, 0, PbemNeed::SecurityMenu, 1},
        {"player 2's password before he buys", kPbemSecondBuys, 0, PbemNeed::PasswordGate, 1},
        {"the opening's password", kPbemFirstTurn, 0, PbemNeed::PasswordGate, 0},
        {"player 1's turn", kPbemFirstTurn, 2, PbemNeed::Turn, 0},
        {"player 2's turn", kPbemSecondTurn, 2, PbemNeed::Turn, 1},
    };
    for (const auto& c : cases) {
        gCourseLog.clear();
        gScenario.campaignRunning = 1;
        gScenario.phase = uint8_t(c.phase);
        gScenario.turn = uint8_t(c.turn);
        PbemCampaignCourse course;
        const PbemStep first = course.Start();
        EXPECT_EQ(first.need, c.need) << c.what;
        EXPECT_EQ(first.value, c.side) << c.what;
        EXPECT_EQ(course.Answer(false).need, PbemNeed::Nothing) << c.what;
        EXPECT_EQ(int(gScenario.phase), c.phase) << c.what;
        EXPECT_EQ(int(gScenario.turn), c.turn) << c.what;
        EXPECT_EQ(gCourseLog, std::vector<std::string>{"enters phase " + std::to_string(c.phase)})
            << c.what;
    }
}

// A file whose phase no session writes is neither played nor saved.
TEST_F(PbemCourseTest, APhaseNoSessionWritesDoesNothing) {
    gScenario.campaignRunning = 1;
    gScenario.phase = 7;
    PbemCampaignCourse course;
    EXPECT_EQ(course.Start().need, PbemNeed::Nothing);
    EXPECT_EQ(int(gScenario.phase), 7);
}

// Both sides' air support is set aside while the campaign is set up and
// comes back when the player leaves the set-up.
TEST_F(PbemCourseTest, LeavingTheSetUpGivesTheAirSupportBack) {
    gScenario.campaignRunning = 0;
    gAirControl[0] = 3;
    gAirControl[1] = 5;
    PbemCampaignCourse course;
    ASSERT_EQ(course.Start().need, PbemNeed::SetUp);
    EXPECT_EQ(+gAirControl[0], 0);
    EXPECT_EQ(+gAirControl[1], 0);
    EXPECT_EQ(course.Answer(false).need, PbemNeed::Nothing);
    EXPECT_EQ(+gAirControl[0], 3);
    EXPECT_EQ(+gAirControl[1], 5);
    EXPECT_EQ(+gScenario.campaignRunning, 0);
}
