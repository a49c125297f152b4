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

TEST_F(SilentBattleView, RecordsAUnitsActionForTheReplayWhenAnimationsAreOn) {
    InstallRecorder(RecorderService{nullptr, RecordValues});
    gPref[kPrefAnimations] = 1;
    view::SetShotSound(9);
    view::AnimateUnitAction(1, 2, 3, 4, 1, 1513, 7);
    EXPECT_EQ(gRecorded, (std::vector<int32_t>{kEventUnitAction, 1, 2, 3, 4, 1, 1513, 7, 9}));
    // With animations off the map view neither shows nor records it.
    gRecorded.clear();
    gPref[kPrefAnimations] = 0;
    view::AnimateUnitAction(1, 2, 3, 4, 1, 1513, 7);
    EXPECT_TRUE(gRecorded.empty());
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
