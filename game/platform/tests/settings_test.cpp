/*
 * Writes short INI texts into a temporary game folder, loads them, and compares the resulting
 * globals with the expected values. The loaders return nothing to check, so the tests read the
 * settings' globals and the scenario's nations and date. The scenario values are filled by a
 * second step, which has to run after the settings are read. One test runs without the file to pin
 * down the defaults, and the others give a few keys each.
 */
#include "common/testsupport/tempdir.h"
#include "data/scenario.h"
#include "platform/gamefolder.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

namespace {

// Loads the settings from a file with the given text in a fresh installation.
class SettingsTest : public ::testing::Test {
  protected:
    // The folder must be set before the settings are read from it, and the scenario takes its
    // defaults last. Repeated calls write the same path, so one fixture can serve a whole table of
    // cases.
    void Load(const std::string& text) {
        dir_.Write("game data/QUILLGAME.INI", text);
        SetGameFolder(dir_.path());
        LoadDisplaySettings();
        SetBattleDefaultsFromSettings();
    }
    zrtest::TempDir dir_;
};

} // namespace

TEST_F(SettingsTest, MissingFileGivesEveryDefault) {
    SetGameFolder(dir_.path());
    LoadDisplaySettings();
    SetBattleDefaultsFromSettings();
    EXPECT_EQ(gScreenWidth, 640);
    EXPECT_EQ(gDesktopMode, 0);
    EXPECT_EQ(gFullScreen, 0);
    EXPECT_EQ(gWindowScale, 0); // the largest enlargement that fits
    EXPECT_EQ(gShowIntro, 0);
    EXPECT_EQ(gUnitMoveDelay, 50);
    EXPECT_EQ(gBattleSoundsLevel, -600);
    EXPECT_EQ(gScrollSpeed, 500);
    EXPECT_EQ(gInterfaceClick, 1);
    EXPECT_EQ(gScenario.nation[0], 7);
    EXPECT_EQ(gScenario.nation[1], 11);
    EXPECT_EQ(gScenario.month, 5);
    EXPECT_EQ(gScenario.year, 46); // the default 70 is clamped
}

// The rows fix the order of conversion and clamping. A delay of 3 is raised to 5, but -2 becomes
// 65536 - 2 = 65534 in an unsigned 16-bit value and so passes the lower bound.
TEST_F(SettingsTest, ReadingRules) {
    struct Case {
        const char* text;
        // Called only after the load, so it sees the new value; widening to int32_t lets globals
        // of different types share one table.
        int32_t (*read)();
        int32_t expected;
    } cases[] = {
        {"[screen]\nScreenWidth=9000\n", [] { return gDesktopMode; }, 0},
        {"[screen]\nScreenWidth=9001\n", [] { return gDesktopMode; }, 2},
        {"[screen]\nScreenWidth=9001\n", [] { return gScreenWidth; }, 9001},
        {"[Screen]\nScreenWidth=800\n", [] { return gScreenWidth; }, 800},
        {"[game]\nZRQScenarioYear=29\n", [] { return int32_t(gScenario.year); }, 30},
        {"[game]\nZRQScenarioYear=47\n", [] { return int32_t(gScenario.year); }, 46},
        {"[game]\nZRQScenarioYear=42\n", [] { return int32_t(gScenario.year); }, 42},
        {"[game]\nZRQScenarioMonth=0\n", [] { return int32_t(gScenario.month); }, 1},
        {"[game]\nZRQScenarioMonth=13\n", [] { return int32_t(gScenario.month); }, 12},
        // The date is read into bytes before it is held to its bounds: -1
        // is 255 (December), 286 is 30.
        {"[game]\nZRQScenarioMonth=-1\n", [] { return int32_t(gScenario.month); }, 12},
        {"[game]\nZRQScenarioYear=286\n", [] { return int32_t(gScenario.year); }, 30},
        {"[graphics]\nUnitMoveDelay=3\n", [] { return int32_t(gUnitMoveDelay); }, 5},
        {"[graphics]\nUnitMoveDelay=-2\n", [] { return int32_t(gUnitMoveDelay); }, 65534},
        {"[screen]\nLaunchInFullScreen=2\n", [] { return int32_t(gFullScreen); }, 0},
        {"[screen]\nLaunchInFullScreen=1\n", [] { return int32_t(gFullScreen); }, 1},
        {"[Screen]\nWindowScale=3\n", [] { return gWindowScale; }, 3},
        {"[screen]\nWindowScale=12\n", [] { return gWindowScale; }, 8},
        {"[screen]\nWindowScale=-1\n", [] { return gWindowScale; }, 0},
        {"[debug]\nFLAGDebugFileOn=1\n", [] { return int32_t(gDebugFileOn); }, 1},
        {"[game]\nAIAdjustPercent=-5\n", [] { return int32_t(gAIAdjustPercent); }, 0},
        {"[game]\nZRQPlayer0=16\nZRQPlayer1=12\n", [] { return int32_t(gScenario.nation[0]); }, 16},
        {"[graphics]\nBattleSoundsLevel=abc\n", [] { return gBattleSoundsLevel; }, 0},
    };
    for (const Case& c : cases) {
        Load(c.text);
        EXPECT_EQ(c.read(), c.expected) << c.text;
    }
}

// Each key stands under a different spelling of the section name, and both must take effect from
// the same file.
TEST_F(SettingsTest, ScreenAndScreenAreOneSection) {
    Load("[Screen]\nShowIntro=1\n[screen]\nUseLargeFont=1\n");
    EXPECT_EQ(gShowIntro, 1);
    EXPECT_EQ(gUseLargeFont, 1);
}
