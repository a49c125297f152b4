/*
 * Tests how settings pass between gPref and an ini file in a temporary game folder, and how a
 * loaded game's settings merge with the player's own. The file tests put a small ini in place or
 * leave it out, call LoadPreferences and check the slots. gPref is global, so each test loads or
 * fills it before checking it.
 */
#include "common/testsupport/tempdir.h"
#include "data/pbempassword.h"
#include "data/preferences.h"
#include "data/tests/gamefiletestsupport.h"

#include <cstring>

using Preferences = GameFilesTest;

TEST_F(Preferences, MissingFileGivesDefaultsAndWritesAll42Keys) {
    LoadPreferences();
    for (const PrefKey& k : kPrefKeys)
        EXPECT_EQ(gPref[k.slot], k.defaultValue) << k.key;
    EXPECT_EQ(PrefPoints(0), 10000);
    ASSERT_TRUE(SavePreferences());
    std::string text = zrtest::ReadText(dir_.path() / "game data" / "Game Preferences.ini");
    int keys = 0;
    for (const PrefKey& k : kPrefKeys)
        keys += text.find(std::string(k.key) + "=") != std::string::npos;
    EXPECT_EQ(keys, 42);
    // Written in the game's order: hidden fire first, then slots 0-34, then the rest.
    EXPECT_LT(text.find("PREF_HIDDEN_FIRE"), text.find("PREF_MUSIC"));
    EXPECT_LT(text.find("PREF_FAST_ART"), text.find("PREF_POINT0"));
    EXPECT_LT(text.find("PREF_AITKHVY"), text.find("PREF_MAP_HEIGHT"));
}

TEST_F(Preferences, ReadRules) {
    struct Case {
        const char* key;
        const char* value;
        int slot;
        int expect;
    };
    // A negative point value ends at the cap instead of wrapping: in 16 bits -1000 would be 64536
    // and -65000 would be 536, yet both must give 65000. For PREF_DELAY, 65539 is 65536 + 3 and
    // must give 3, so the cut to 16 bits comes before the limit of 4.
    const Case cases[] = {
        {"PREF_DELAY", "9", 19, 4},          {"PREF_SOUND_VOL", "-3", 17, 0},
        {"PREF_HIT0", "0", 22, 1},           {"PREF_MUSIC", "2", 0, 0},
        {"PREF_POINT0", "70000", 80, 65000}, {"PREF_MAP_WIDTH", "500", 33, 160},
        {"PREF_AIR1", "-7", 39, -1},         {"PREF_AIR0", "70", 38, 50},
        {"PREF_MAP_HEIGHT", "5", 41, 20},    {"PREF_SPOT1", "-40", 21, 1},
        {"PREF_ID_TAG", "1", 3, 1},          {"PREF_POINT1", "64000", 81, 64000},
        {"PREF_POINT0", "-1000", 80, 65000}, {"PREF_POINT1", "-65000", 81, 65000},
        {"PREF_POINT1", "-1", 81, 65000},    {"PREF_MUSIC", "", 0, 1},
        {"PREF_DELAY", "65539", 19, 3},
    };
    for (const Case& c : cases) {
        dir_.Write("game data/Game Preferences.ini",
                   std::string("[PREFERENCES]\n") + c.key + "=" + c.value + "\n");
        LoadPreferences();
        // Points above 32767 are negative in the signed slot (64000 is held as -1536), so they are
        // read through PrefPoints.
        int got = c.slot >= 80 ? PrefPoints(c.slot - 80) : gPref[c.slot];
        EXPECT_EQ(got, c.expect) << c.key << "=" << c.value;
    }
    gPrefPointsCap = 50000; // the map editor's cap
    dir_.Write("game data/Game Preferences.ini",
               "[PREFERENCES]\nPREF_POINT0=60000\nPREF_POINT1=-1000\n");
    LoadPreferences();
    EXPECT_EQ(PrefPoints(0), 50000);
    EXPECT_EQ(PrefPoints(1), 50000);
    // The cap is global and outlives this test, so later tests need it put back.
    gPrefPointsCap = 65000;
}

TEST_F(Preferences, PointsWrittenUnsignedAndReadBack) {
    LoadPreferences();
    // 65000 is held as -536 in the signed slot; the file must show the unsigned number.
    gPref[kPrefPoint0] = static_cast<int16_t>(static_cast<uint16_t>(65000));
    ASSERT_TRUE(SavePreferences());
    std::string text = zrtest::ReadText(dir_.path() / "game data" / "Game Preferences.ini");
    EXPECT_NE(text.find("PREF_POINT0=65000"), std::string::npos);
    gPref[kPrefPoint0] = 0;
    LoadPreferences();
    EXPECT_EQ(PrefPoints(0), 65000);
}

TEST_F(Preferences, NothingIsReadWhileAPasswordIsSet) {
    LoadPreferences();
    SetPbemPassword(1, "secret");
    dir_.Write("game data/Game Preferences.ini", "[PREFERENCES]\nPREF_DELAY=3\n");
    LoadPreferences();
    EXPECT_EQ(gPref[kPrefDelay], 0);
    ClearPbemPassword(1);
    LoadPreferences();
    EXPECT_EQ(gPref[kPrefDelay], 3);
}

TEST(PreferenceMerge, BattleSlotsComeFromTheGameOnlyBetweenHumans) {
    int16_t own[kPrefSlots];
    for (int s = 0; s < kPrefSlots; ++s)
        own[s] = static_cast<int16_t>(1000 + s);
    for (bool twoHumans : {true, false}) {
        // The merge overwrites gPref, so each pass fills it again. Values from 1000 up mark the
        // player's own slots.
        for (int s = 0; s < kPrefSlots; ++s)
            gPref[s] = static_cast<int16_t>(s); // as loaded
        MergeLoadedPreferences(own, twoHumans);
        for (int s = 0; s < kPrefSlots; ++s) {
            bool loaded = twoHumans && IsBattlePrefSlot(s);
            EXPECT_EQ(gPref[s], loaded ? s : 1000 + s)
                << "slot " << s << " two humans " << twoHumans;
        }
    }
    // The loop above takes its expectation from IsBattlePrefSlot itself, so these lists pin that
    // function, including edges such as 16 and 17.
    for (int s : {9, 16, 20, 33, 35, 38, 39, 41, 80, 81})
        EXPECT_TRUE(IsBattlePrefSlot(s)) << s;
    for (int s : {0, 8, 17, 19, 34, 36, 40, 42, 79, 82})
        EXPECT_FALSE(IsBattlePrefSlot(s)) << s;
}
