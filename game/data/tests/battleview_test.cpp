// The silent battle view of the headless battle and the rules' tests: it
// neither waits nor moves the clock, yet keeps what the rules and the replay
// take from a shown rule (the cursor's hex, a unit's recorded action); a view
// installed with empty fields keeps the silent operations for them.
#include "data/battleview.h"

#include "common/testsupport/tempdir.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/preferences.h"
#include "platform/backends/scripted_backend.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int32_t> gRecorded;

void RecordValues(int type, const int32_t* values, int count) {
    gRecorded.push_back(type);
    gRecorded.insert(gRecorded.end(), values, values + count);
}

int gWaits = 0;
int32_t CountWait(int32_t ms) {
    ++gWaits;
    return ms;
}

class SilentBattleView : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallSilentBattleView();
        gRecorded.clear();
        gWaits = 0;
        animations_ = gPref[kPrefAnimations];
    }
    void TearDown() override {
        InstallRecorder(RecorderService{});
        InstallSilentBattleView();
        gPref[kPrefAnimations] = animations_;
        zr::SetBackend(nullptr);
    }

  private:
    int16_t animations_ = 0;
};

} // namespace

TEST_F(SilentBattleView, WaitsForNothingAndLogsNoWait) {
    zrtest::TempDir dir;
    zr::ScriptedOptions options;
    options.log = dir.path() / "log.txt";
    zr::SetBackend(zr::MakeScriptedBackend(options));
    const uint32_t before = zr::Backend().NowMs();
    view::ClearMessages();
    view::ShowText(16, 12, "%s has no spotter", "Rifle Squad");
    view::Refresh();
    EXPECT_EQ(view::Wait(1000), 0);
    view::WaitForInput(500);
    view::AnimateExplosionAtHex(5, 5, 6415, 6, 2, 1);
    EXPECT_EQ(zr::Backend().NowMs(), before);
    zr::SetBackend(nullptr);
    const std::string log = zrtest::ReadText(dir.path() / "log.txt");
    EXPECT_EQ(log.find("wait"), std::string::npos) << log;
}

TEST_F(SilentBattleView, RecordsAUnitsActionForTheReplayWithAnimationsOnOrOff) {
    InstallRecorder(RecorderService{nullptr, RecordValues});
    for (int16_t animations : {1, 0}) {
        gRecorded.clear();
        gPref[kPrefAnimations] = animations;
        view::SetShotSound(9);
        view::AnimateUnitAction(1, 2, 3, 4, 1, 1513, 7);
        EXPECT_EQ(gRecorded, (std::vector<int32_t>{kEventUnitAction, 1, 2, 3, 4, 1, 1513, 7, 9}))
            << "animations " << animations;
    }
}

// What a rule's show puts in the turn's recording does not depend on the
// view: the hexes brought into view always, and while texts are recorded
// (fire orders, charges, surrenders) the pane fills, refreshes and waits the
// rule asks for (these last two only with the display delays on).
struct RecordedShowCase {
    const char* name;
    bool takesTexts;
    int displayDelays;
    std::vector<int32_t> recorded;
};

TEST_F(SilentBattleView, RecordsWhatTheMapViewRecordsOfARulesShow) {
    static bool takesTexts = false;
    static std::vector<int32_t>* events = &gRecorded;
    RecorderService recorder{[](int type, int32_t value) {
                                 events->insert(events->end(), {type, value});
                                 return 0;
                             },
                             RecordValues, nullptr, [] { return takesTexts; }};
    InstallRecorder(recorder);
    const RecordedShowCase cases[] = {
        {"shown hexes",
         false,
         1,
         {kEventShowHex, 5, 6, 0, kEventShowHex, 12, 7, 0, kEventShowHex, 8, 9, 1}},
        {"surrender message",
         true,
         1,
         {kEventShowHex,
          5,
          6,
          0,
          kEventShowHex,
          12,
          7,
          0,
          kEventShowHex,
          8,
          9,
          1,
          kEventFill,
          3,
          0,
          kEventFill,
          2,
          5,
          kEventRefresh,
          3,
          kEventRefresh,
          4,
          kEventDelay,
          700}},
        {"fast artillery", true, 0, {kEventFill, 3, 0, kEventFill, 2, 5}},
    };
    for (const RecordedShowCase& c : cases) {
        InstallSilentBattleView();
        gRecorded.clear();
        takesTexts = c.takesTexts;
        view::SetDisplayDelays(c.displayDelays);
        view::ShowHex(5, 6);
        view::PutCursorOn(12, 7);
        view::ShowCursorHex();
        view::CentreMapOn(8, 9, 1, 0);
        view::ClearMessages();
        view::FillPane(2, 5);
        view::Refresh();
        view::RefreshPane(4);
        EXPECT_EQ(view::Wait(700), 0);
        EXPECT_EQ(gRecorded, c.recorded) << c.name;
    }
    takesTexts = false;
}

TEST_F(SilentBattleView, PutsTheCursorOnTheHexTheDeploymentRulesRead) {
    view::PutCursorOn(12, 7);
    EXPECT_EQ(gCursorX, 12);
    EXPECT_EQ(gCursorY, 7);
}

TEST_F(SilentBattleView, KeepsTheSettingsTheRulesHandBack) {
    EXPECT_EQ(view::SetDisplayDelays(0), 1);
    EXPECT_EQ(view::SetDisplayDelays(-1), 0);
    EXPECT_EQ(view::SetDisplayDelays(1), 0);
    EXPECT_EQ(view::SetCursorHidden(1), 0);
    EXPECT_EQ(view::SetCursorHidden(0), 1);
}

TEST_F(SilentBattleView, AViewWithEmptyFieldsKeepsTheSilentOnes) {
    BattleView partial;
    partial.wait = CountWait;
    InstallBattleView(partial);
    EXPECT_FALSE(BattleViewIsSilent());
    view::ClearMessages();
    view::Refresh();
    view::ShowCursorHex();
    EXPECT_EQ(view::Wait(250), 250);
    EXPECT_EQ(gWaits, 1);
    InstallSilentBattleView();
    EXPECT_TRUE(BattleViewIsSilent());
    EXPECT_EQ(view::Wait(250), 0);
    EXPECT_EQ(gWaits, 1);
}
