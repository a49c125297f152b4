// The preferences screen on the scripted back end: the battle points'
// steps and default, typed numbers and a cancelled prompt, the two-player
// lock, TRAINING, and what leaving writes and applies.
#include "shell/screens/preferencesscreen.h"

#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "shell/tests/shelltestsupport.h"

#include <string>

namespace {

constexpr int kHitting0 = 22, kQuality0 = 26, kTraining = 16, kSoundVolume = 17;

class PreferencesScreenTest : public ShellGame {
  protected:
    // Starts the game with the script; `prepare` sets the preferences that
    // the file then holds when the screen opens.
    template <typename Prepare>
    void Open(const std::string& script, int editing, int mapSize, Prepare prepare) {
        Start(script);
        gCompSide = 1;
        gEditorMode = 0;
        prepare();
        SavePreferences();
        // The calling screen polled before: the script paces itself on it.
        PollMenuInput(1);
        PreferencesScreen(editing, mapSize);
    }
    void Open(const std::string& script, int editing = 1, int mapSize = 1) {
        Open(script, editing, mapSize, [] {});
    }
    void TearDown() override {
        gCompSide = 1;
        gEditorMode = 0;
        ShellGame::TearDown();
    }
};

} // namespace

TEST_F(PreferencesScreenTest, BattlePointsStepDownToTheDefaultAndUpBy250) {
    Open("press #137\npress #238\npress #238\npress EXIT\n", 1, 1, [] {
        gPref[kPrefPoint0] = 300;
        gPref[kPrefPoint1] = 0;
    });
    EXPECT_EQ(PrefPoints(0), 0);
    EXPECT_EQ(PrefPoints(1), 500);
    EXPECT_NE(LogAfter("press #137").find("help 137 BATTLE POINTS for USA is at default"),
              std::string::npos);
    EXPECT_NE(LogAfter("press #137").find("XXX"), std::string::npos);
}

TEST_F(PreferencesScreenTest, TypedNumbersClampAndACancelledPromptKeepsTheValue) {
    struct Case {
        const char* keys;
        int stored;
    } cases[] = {
        {"key 2\nkey 0\nkey Enter\n", 30},
        {"key 4\nkey 0\nkey 0\nkey Enter\n", 250},
        {"key 1\nkey 5\nkey 0\nkey Enter\n", 150},
        {"key 5\nkey Esc\n", 120},
    };
    for (const Case& c : cases) {
        Open(std::string("press #1021\n") + c.keys + "press EXIT\n", 1, 1,
             [] { gPref[kHitting0] = 120; });
        EXPECT_EQ(gPref[kHitting0], c.stored) << c.keys;
        EXPECT_NE(Log().find("Hitting % "), std::string::npos);
        TearDown();
    }
    Open("press #1035\nkey 9\nkey 9\nkey Enter\npress #1036\nkey 7\nkey 0\nkey 0\nkey 0\nkey "
         "0\nkey Enter\npress EXIT\n",
         1, 1, [] { gPref[kPrefPoint0] = gPref[kPrefPoint1] = 1000; });
    EXPECT_EQ(PrefPoints(0), 0);
    EXPECT_EQ(PrefPoints(1), 65000);
}

// From inside a two-human battle HITTING and both players' BATTLE POINTS
// (their prompts included) stay as they are while SOUND VOLUME changes; in
// the scenario editor all of them change.
TEST_F(PreferencesScreenTest, TheTwoPlayerLockHoldsEveryButtonOfItsItems) {
    const std::string script = "press #223\npress #1035\nkey 5\nkey 0\nkey 0\nkey Enter\n"
                               "press #237\npress #238\npress #218\npress EXIT\n";
    auto prepare = [] {
        gCompSide = 2;
        gPref[kHitting0] = 100;
        gPref[kPrefPoint0] = gPref[kPrefPoint1] = 1000;
        gPref[kSoundVolume] = 2;
    };
    Open(script, 0, 0, prepare);
    EXPECT_EQ(gPref[kHitting0], 100);
    EXPECT_EQ(PrefPoints(0), 1000);
    EXPECT_EQ(PrefPoints(1), 1000);
    EXPECT_EQ(gPref[kSoundVolume], 3);
    EXPECT_NE(Log().find("help 1035 BATTLE POINTS can not be changed in two player games"),
              std::string::npos);
    EXPECT_NE(Log().find("help 223 HITTING can not be changed in two player games"),
              std::string::npos);
    TearDown();

    Open(script, 0, 0, [&] {
        prepare();
        gEditorMode = 1;
    });
    EXPECT_EQ(gPref[kHitting0], 110);
    EXPECT_EQ(PrefPoints(0), 750);
    EXPECT_EQ(gPref[kSoundVolume], 3);
}

TEST_F(PreferencesScreenTest, TrainingShowsXxxForTroopQualityAndFreezesIt) {
    Open("press #227\npress #127\npress #1025\nkey 9\nkey 0\nkey Enter\npress EXIT\n", 1, 1, [] {
        gPref[kTraining] = 1;
        gPref[kQuality0] = 70;
    });
    EXPECT_EQ(gPref[kQuality0], 70);
    for (const char* id : {"227", "127", "1025"})
        EXPECT_NE(Log().find(std::string("help ") + id + " Disabled, turn off TRAINING to enable"),
                  std::string::npos)
            << id;
    EXPECT_NE(Log().find("XXX"), std::string::npos);
}

TEST_F(PreferencesScreenTest, LeavingWritesTheFileAndAppliesTheMapSize) {
    Open("press #218\npress #234\npress #242\npress #242\npress EXIT\n");
    EXPECT_EQ(gMaxX, 110);
    EXPECT_EQ(gMaxY, 100);
    const std::string file = zrtest::ReadText(Data("Game Preferences.ini"));
    EXPECT_NE(file.find("PREF_SOUND_VOL=3"), std::string::npos) << file;
    EXPECT_NE(file.find("PREF_MAP_WIDTH=110"), std::string::npos);
    EXPECT_NE(file.find("PREF_MAP_HEIGHT=100"), std::string::npos);
    TearDown();
    // Without the map-size flag the sizes are neither shown nor applied.
    Open("press EXIT\n", 1, 0, [] {
        gMaxX = 40;
        gMaxY = 40;
    });
    EXPECT_EQ(gMaxX, 40);
    EXPECT_EQ(Log().find("button 234 "), std::string::npos);
}

TEST_F(PreferencesScreenTest, TheScreenMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "prefs.png";
    Open("shot " + shot.string() + "\npress EXIT\n");
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image,
                                zrtest::SourceDir() / "game/shell/tests/golden/preferences.png");
}
