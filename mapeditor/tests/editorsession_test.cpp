/*
 * Feeds the editor settings files, preferences, arrow ids and random seeds, and checks that the
 * results stay within bounds or wrap round. Most results are read back from globals such as
 * gScenario, gMaxX and gScrollSpeed, which outlive a case and a test, so each case sets its inputs
 * before the call under test. The photo picks draw on a seeded random sequence, so a failure can
 * be repeated.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapeditor/editor/editorsession.h"
#include "mapeditor/editor/menuchoices.h"
#include "platform/gamefolder.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "shell/screens/setdatescreen.h"

namespace {

TEST(EditorSession, NationsAndDateOfTheSettingsFileWithinTheirBounds) {
    struct Case {
        const char* keys; // lines of the [game] section
        // If the values were cut to bytes, 286 would become a valid 30 and -4 would become 252 and
        // end at month 12; the row expects 46 and 1.
        int month, year, nation0, nation1;
        int scrollBand = 10, scrollPause = 100; // the editor's own defaults
    } cases[] = {
        {"ZRQScenarioYear=25\nZRQScenarioMonth=0\n", 1, 30, 7, 11},
        {"ZRQScenarioYear=50\nZRQScenarioMonth=13\n", 12, 46, 7, 11},
        {"ZRQScenarioYear=41\nZRQScenarioMonth=7\nZRQPlayer0=16\nZRQPlayer1=12\n", 7, 41, 16, 12},
        {"", 5, 46, 7, 11}, // the defaults: year 70 becomes 46
        // Whole numbers, not bytes: -4 is below January.
        {"ZRQScenarioMonth=-4\nZRQScenarioYear=286\n", 1, 46, 7, 11},
        // The game's ScrollSpeed is not the editor's pause.
        {"ScrollSpeed=250\nScrollSensitivity=8\n", 5, 46, 7, 11, 8, 100},
        {"ScrollSpeed=250\ngScrollSpeed=40\n", 5, 46, 7, 11, 10, 40},
    };
    // The order of the cases matters: the row with no keys follows one that set nations 16 and 12,
    // so it also shows that a read puts 7 and 11 back instead of keeping old values.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        zrtest::TempDir dir;
        dir.Write("game data/QUILLGAME.INI", std::string("[game]\n") + c.keys);
        SetGameFolder(dir.path());
        ReadEditorGameSettings();
        EXPECT_EQ(+gScenario.month, c.month);
        EXPECT_EQ(+gScenario.year, c.year);
        EXPECT_EQ(+gScenario.nation[0], c.nation0);
        EXPECT_EQ(+gScenario.nation[1], c.nation1);
        EXPECT_EQ(gScrollSensitivity, c.scrollBand);
        EXPECT_EQ(gScrollSpeed, c.scrollPause);
    }
}

// A size that is too small also becomes the largest, not the smallest: height 20 stays, 19 gives
// 200. Each side is judged alone.
TEST(EditorSession, MapSizeOfThePreferencesOutsideItsBoundsIsTheLargest) {
    struct Case {
        int width, height, wantWidth, wantHeight;
    } cases[] = {{10, 250, 160, 200},
                 {80, 60, 80, 60},
                 {20, 20, 20, 20},
                 {161, 201, 160, 200},
                 {-5, 19, 160, 200}};
    for (const Case& c : cases) {
        gPref[kEditorMapWidthPref] = int16_t(c.width);
        gPref[kEditorMapHeightPref] = int16_t(c.height);
        SetEditorMapSizeFromPreferences();
        EXPECT_EQ(gMaxX, c.wantWidth) << c.width;
        EXPECT_EQ(gMaxY, c.wantHeight) << c.height;
    }
}

TEST(EditorMainMenu, ClimateMonthAndYearStepRound) {
    int climate = 1;               // "Summer"
    const int shown[] = {0, 2, 1}; // "Desert", "Winter", "Summer"
    for (int want : shown)
        EXPECT_EQ(climate = NextClimateChoice(climate), want);

    // The month and year arrows of the menu: ids 201/202 month, 237/238
    // decade, 239/240 year.
    struct Step {
        // A step past either end lands on the opposite bound and drops the remainder: a decade up
        // from 41 gives 30, while 36 reaches 46 exactly. The month wraps without carrying into the
        // year.
        int month, year, id, wantMonth, wantYear;
    } steps[] = {{6, 30, 239, 6, 46}, {6, 30, 237, 6, 46}, {6, 46, 240, 6, 30},
                 {6, 41, 238, 6, 30}, {6, 36, 238, 6, 46}, {1, 40, 201, 12, 40},
                 {12, 40, 202, 1, 40}};
    for (const Step& s : steps) {
        gScenario.month = uint8_t(s.month);
        gScenario.year = uint8_t(s.year);
        EXPECT_TRUE(StepBattleDate(s.id));
        EXPECT_EQ(+gScenario.month, s.wantMonth) << s.id;
        EXPECT_EQ(+gScenario.year, s.wantYear) << s.id;
    }
}

TEST(EditorMainMenu, TheTwoPhotoRowsDifferAndCoverTheTable) {
    for (uint32_t seed = 1; seed <= 500; ++seed) {
        SetRandomSeed(seed);
        // Equal starting values make the check below fail if the call leaves both untouched.
        int first = -1, second = -1;
        PickPhotoRows(first, second);
        ASSERT_NE(first, second) << "seed " << seed;
    }
    std::set<int> seen;
    SetRandomSeed(77);
    for (int k = 0; k < 500; ++k) {
        int first = -1, second = -1;
        PickPhotoRows(first, second);
        ASSERT_TRUE(first >= 0 && first < kPhotoRows && second >= 0 && second < kPhotoRows);
        seen.insert(first);
        seen.insert(second);
    }
    // Every row seen was checked to be in range, so a full count means that none was missed.
    EXPECT_EQ(seen.size(), size_t(kPhotoRows));
    EXPECT_EQ(PhotoRow(21)[2], 400);
    EXPECT_EQ(PhotoRow(22)[0], 24000);
    EXPECT_EQ(PhotoRow(32)[2], 24032);
}

} // namespace
