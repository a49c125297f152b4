/*
 * Runs InitGame over a test installation and checks what it leaves in the globals and on disk.
 * Each fixture test prepares files or flags first, because InitGame reads them as it runs, and
 * then compares the result. A test that starts the game twice calls ReleaseStartupResources
 * between the starts. The map size bounds are checked without a start, straight from gPref.
 */
#include "shell/core/initgame.h"

#include "common/ini.h"
#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/pbemstore.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/sound.h"
#include "shell/core/soundlist.h"
#include "shell/tests/shelltestsupport.h"

#include <string>

namespace {

class InitGameTest : public ShellInstallation {
  protected:
    // Writes the preferences file and not gPref, so the value counts from the next InitGame. A
    // failed ASSERT_TRUE leaves only this helper; the calling test goes on, marked as failed.
    void SetPreference(const char* key, int value) {
        ASSERT_TRUE(zr::IniWriteInt(Data("Game Preferences.ini"), kPreferencesSection, key, value));
    }
    // Finds the key through the game's own table, so the tests name a preference by its slot.
    const char* KeyOf(int slot) {
        for (const PrefKey& k : kPrefKeys)
            if (k.slot == slot) return k.key;
        return "";
    }
};

} // namespace

TEST(MapSize, SlotsOutsideTheirBoundsGiveTheLargestMap) {
    // Each side is judged alone, with inclusive bounds of 20 to 160 for the width and 20 to 200
    // for the height. A value that is too small also gives the maximum: height 19 gives 200, not
    // 20.
    struct Case {
        int16_t width, height;
        int32_t wantX, wantY;
    } cases[] = {
        {19, 201, 160, 200}, {20, 20, 20, 20},  {160, 200, 160, 200},
        {161, 19, 160, 200}, {-5, 0, 160, 200}, {80, 120, 80, 120},
    };
    for (const Case& c : cases) {
        gPref[kPrefMapWidth] = c.width;
        gPref[kPrefMapHeight] = c.height;
        EXPECT_EQ(PreferredMapWidth(), +c.wantX) << c.width;
        EXPECT_EQ(PreferredMapHeight(), +c.wantY) << c.height;
    }
}

TEST_F(InitGameTest, TheMapTakesThePreferredSize) {
    // The preferences file holds its own bounds: 19 reads as 20, 201 as 200.
    struct Case {
        int width, height, wantX, wantY;
    } cases[] = {{80, 120, 80, 120}, {19, 201, 20, 200}};
    for (const Case& c : cases) {
        SetPreference(KeyOf(kPrefMapWidth), c.width);
        SetPreference(KeyOf(kPrefMapHeight), c.height);
        InitGame();
        EXPECT_EQ(gMaxX, +c.wantX) << c.width;
        EXPECT_EQ(gMaxY, +c.wantY) << c.height;
        ReleaseStartupResources();
    }
}

TEST_F(InitGameTest, TheSettingsNameTheNationsAndDateOfTheNextBattle) {
    zr::IniWriteInt(Data("QUILLGAME.INI"), "game", "ZRQPlayer0", 3);
    zr::IniWriteInt(Data("QUILLGAME.INI"), "game", "ZRQPlayer1", 4);
    zr::IniWriteInt(Data("QUILLGAME.INI"), "game", "ZRQScenarioMonth", 2);
    zr::IniWriteInt(Data("QUILLGAME.INI"), "game", "ZRQScenarioYear", 44);
    InitGame();
    // The unary plus passes a temporary copy, so EXPECT_EQ binds no reference to the field, and a
    // byte-sized field would print as a number.
    EXPECT_EQ(+gScenario.nation[0], 3);
    EXPECT_EQ(+gScenario.nation[1], 4);
    EXPECT_EQ(+gScenario.month, 2);
    EXPECT_EQ(+gScenario.year, 44);
    // The rest of the idle state.
    EXPECT_EQ(+gScenario.season, 1);
    EXPECT_EQ(gTimeOfDay, 5);
    EXPECT_EQ(gUrbanisation, -1);
    EXPECT_EQ(gBogDivisor, 60);
    EXPECT_EQ(gUnitCount, 0);
    EXPECT_EQ(+gLoc[0].x, -1);
    // The sound list now serves the channels' completion events.
    EXPECT_EQ(InstalledSoundServices().nextMusicTrack, &NextMusicTrack);
}

TEST_F(InitGameTest, ASecondStartKeepsTheIntegrityStoreRecords) {
    const auto store = dir_.path() / kPbemSecurityFile;
    // With no store on disk, the first InitGame has to create one.
    std::filesystem::remove(store);
    InitGame();
    ASSERT_TRUE(std::filesystem::exists(store));
    ReleaseStartupResources();
    // A record of a game in progress.
    std::string bytes = zrtest::ReadText(store);
    // Stops the test on a wrong size, since the loop below writes into bytes by index.
    ASSERT_EQ(bytes.size(), std::size_t(kPbemSlots) * kSecurityRecordSize);
    // Fills the record at index 7 with bytes that step by 31 and wrap, so a cleared or shifted
    // record would not compare equal.
    for (std::size_t i = 7 * kSecurityRecordSize; i < 8 * kSecurityRecordSize; ++i)
        bytes[i] = char(i * 31);
    dir_.Write(kPbemSecurityFile, bytes);
    InitGame();
    EXPECT_EQ(zrtest::ReadText(store), bytes);
    // Only its file time is set again: 2005.
    auto time = std::filesystem::last_write_time(store);
    // Both times come from the file clock, so no calendar conversion is needed. A past time gives
    // a negative count; below -31,536,000 seconds means more than 365 days ago.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        time - std::filesystem::file_time_type::clock::now());
    EXPECT_LT(seconds.count(), -24 * 3600 * 365);
}

TEST_F(InitGameTest, AMissingOrderOfBattleDoesNotStopTheStart) {
    std::filesystem::remove_all(Data("oobs"));
    InitGame();
    EXPECT_EQ(gOobNation, -1);
    EXPECT_EQ(+gScenario.nation[0], 12);
}

TEST_F(InitGameTest, TheDebugFileStartsWhenItIsSwitchedOn) {
    gDebugFileOn = 1;
    InitGame();
    // The flag is global, so it is put back before the check and later tests start without it.
    gDebugFileOn = 0;
    EXPECT_EQ(zrtest::ReadText(dir_.path() / "debug.txt"), "Debug run started\n\n");
}

// The diagnostic file and the integrity store are the game's own files: a
// link planted in their place leads nowhere. Each is made anew in the
// link's place; what the link led to keeps its bytes and its time.
TEST_F(InitGameTest, LinksPlantedForItsOwnFilesAreNotFollowed) {
    const auto victim = dir_.Write("victim.txt", "kept");
    const auto before = std::filesystem::last_write_time(victim);
    for (const char* name : {"debug.txt", kPbemSecurityFile}) {
        // create_symlink fails on a name that exists, so the name is cleared first; remove accepts
        // a missing file.
        std::filesystem::remove(dir_.path() / name);
        std::filesystem::create_symlink(victim, dir_.path() / name);
    }
    gDebugFileOn = 1;
    InitGame();
    gDebugFileOn = 0;
    EXPECT_EQ(zrtest::ReadText(victim), "kept");
    EXPECT_EQ(std::filesystem::last_write_time(victim), before);
    // symlink_status looks at the entry itself. Following a leftover link would find the regular
    // file victim.txt and pass wrongly.
    for (const char* name : {"debug.txt", kPbemSecurityFile})
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(dir_.path() / name)))
            << name;
    EXPECT_EQ(zrtest::ReadText(dir_.path() / "debug.txt"), "Debug run started\n\n");
    EXPECT_EQ(std::filesystem::file_size(dir_.path() / kPbemSecurityFile),
              std::size_t(kPbemSlots) * kSecurityRecordSize);
}
