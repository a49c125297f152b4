/*
 * Checks the waits for battle messages, fire lines and popups, first as numbers worked out from
 * the delay preference and gDelayAdjust, then as time passing on a scripted backend's clock. Those
 * settings and the battle view are globals, so the fixture puts them back after each test.
 */
#include "combat/rules/messagedelay.h"

#include "battle/screens/mapbattleview.h"
#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/preferences.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"
#include "platform/sal.h"
#include "platform/settings.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/waits.h"

#include <gtest/gtest.h>

namespace {

struct DelayCase {
    int16_t delay;
    int32_t adjust;
    int32_t message, fireLine;
};

class MessageDelay : public ::testing::Test {
  protected:
    void TearDown() override {
        InstallSilentBattleView();
        gPref[kPrefDelay] = 0;
        gDelayAdjust = 0;
    }
};

} // namespace

// The message wait is 250 ms times the preference plus one, then the adjustment, with a floor of
// 20: preference 4 with -1240 gives 10, raised to 20. Preferences 7 and -1 fall back to 500. The
// fire line ignores the adjustment and takes 500 * (preference + 1) / 3, so 4 gives 833.
TEST_F(MessageDelay, WaitsFollowThePreferenceAndTheAdjustment) {
    const DelayCase cases[] = {
        {0, 0, 250, 166},    {1, 0, 500, 333},   {2, 0, 750, 500},  {3, 0, 1000, 666},
        {4, 0, 1250, 833},   {7, 0, 500, 1333},  {-1, 0, 500, 166}, {0, -1000, 20, 166},
        {4, -1240, 20, 833}, {2, 100, 850, 500},
    };
    for (const DelayCase& c : cases) {
        gPref[kPrefDelay] = c.delay;
        gDelayAdjust = c.adjust;
        EXPECT_EQ(MessageDelayMs(), c.message) << c.delay << " " << c.adjust;
        EXPECT_EQ(FireLineDelayMs(), c.fireLine) << c.delay << " " << c.adjust;
    }
}

TEST_F(MessageDelay, PopupWaitIsTheSixteenBitProductPlusOne) {
    gPref[kPrefDelay] = 3;
    EXPECT_EQ(PopupDelayMs(500), 1501);
    gPref[kPrefDelay] = 0;
    EXPECT_EQ(PopupDelayMs(500), 1);
    gPref[kPrefDelay] = 100;
    // 100 * 500 = 50000 wraps to -15536 in sixteen bits, and the one is added after the wrap,
    // giving -15535.
    EXPECT_EQ(PopupDelayMs(500), int16_t(50000) + 1);
}

TEST_F(MessageDelay, TheWaitsPassOnTheScriptedClock) {
    zrtest::TempDir dir;
    ResetPlatformState();
    ResetButtonMenus();
    zr::ScriptedOptions o;
    o.log = dir.path() / "log.txt";
    zr::SetBackend(zr::MakeScriptedBackend(o));
    ASSERT_EQ(SalStart("t", nullptr), 1);
    InstallMapBattleView();
    gDisplayDelays = 1;
    gPref[kPrefDelay] = 2;
    uint32_t before = zr::Backend().NowMs();
    WaitMessageDelay();
    EXPECT_GE(zr::Backend().NowMs() - before, 750u);
    WaitFireLineDelay();
    // With the display delays off nothing waits.
    gDisplayDelays = 0;
    before = zr::Backend().NowMs();
    WaitMessageDelay();
    WaitFireLineDelay();
    EXPECT_EQ(zr::Backend().NowMs(), before);
    const std::string log = zrtest::ReadText(dir.path() / "log.txt");
    EXPECT_NE(log.find("wait 750\n"), std::string::npos) << log;
    EXPECT_NE(log.find("wait 500\n"), std::string::npos) << log;
    // Searching from the 500 ms wait onwards would find a second message wait logged while the
    // delays were off.
    EXPECT_EQ(log.find("wait 750\n", log.find("wait 500\n")), std::string::npos) << log;
    // TearDown does not restore this flag, so the test does.
    gDisplayDelays = 1;
    SalShutdown();
    zr::SetBackend(nullptr);
}
