/*
 * Checks how SOUNDS.INI decides what the game plays: music tracks in rotation, effects by number,
 * and a unit's own sound with its movement sound as fallback. The fixture starts the scripted back
 * end with music and effects on; a test writes WAV files and a list into its temporary game
 * folder, calls the game and reads the names played from the log. A list stays in memory once
 * read, so a rewritten one needs ClearBattleState or another folder. The last tests check the
 * starter installation's own files.
 */
#include "shell/core/soundlist.h"

#include "common/ini.h"
#include "common/wavfile.h"
#include "data/battlestate.h"
#include "data/unitrecord.h"
#include "platform/gamefolder.h"
#include "platform/installedsounds.h"
#include "platform/sound.h"
#include "shell/tests/shelltestsupport.h"

#include <string>
#include <vector>

namespace {

// A WAV of `ms` milliseconds at 1000 samples a second.
std::string Wav(int ms) {
    // One sample lasts a millisecond at this rate, so Wav(100) holds 100 samples and ends after
    // 100 ms. The byte 0x80 is the middle level of unsigned 8-bit sound, which is silence.
    return zr::EncodeWav8(std::string(std::size_t(ms), '\x80'), 1000);
}

class SoundList : public ShellPlatform {
  protected:
    void SetUp() override {
        ShellPlatform::SetUp();
        // The base set-up fills gPref with zeros, so the switches must be set after it or they
        // would be lost.
        gPref[0] = 1; // music on
        gPref[2] = 1; // sound effects on
        gPref[17] = 4;
        gMusicTrack = 1;
        InitSoundChannels();
        InstallSoundListHooks();
    }
    void TearDown() override {
        ShellPlatform::TearDown();
        InstallSoundServices({});
        gBattleMusicOn = 0;
    }
    void WriteList(const std::string& list) { dir_.Write("game data/sounds/SOUNDS.INI", list); }
    void Advance(uint32_t ms) {
        zr::Backend().SleepMs(ms);
        SalServeQueue();
        SalServeQueue();
    }
    // The files played so far, in order, from the back end's log.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        const std::string log = zrtest::ReadText(dir_.path() / "log.txt");
        std::size_t at = 0;
        while ((at = log.find("sound ", at)) != std::string::npos) {
            // A log line has the word sound, one more word, then the file name: the search skips
            // the six characters of the first word and its space, then takes what stands between
            // the next two spaces.
            std::size_t name = log.find(' ', at + 6) + 1;
            out.push_back(log.substr(name, log.find(' ', name) - name));
            at = name;
        }
        return out;
    }
};

} // namespace

TEST_F(SoundList, MusicRotatesThroughTheListedTracksOnly) {
    dir_.Write("game data/sounds/one.wav", Wav(100));
    dir_.Write("game data/sounds/three.wav", Wav(100));
    WriteList("[soundtracks]\ntrack01=one.wav\ntrack03=three.wav\n");
    gBattleMusicOn = 1;
    UpdateMusic();
    // Track 2 isn't listed, so the search goes from 1 to 3, and from 3 past 10 back to 1.
    // UpdateMusic starts the first file and three waits, each a file long, start three more, which
    // leaves track 3 playing.
    for (int i = 0; i < 3; ++i)
        Advance(100); // each ending track starts the next
    EXPECT_EQ(Played(), (std::vector<std::string>{"one.wav", "three.wav", "one.wav", "three.wav"}));
    EXPECT_EQ(gMusicTrack, 3);
    // Leaving the battle stops the music.
    gBattleMusicOn = 0;
    UpdateMusic();
    EXPECT_EQ(gMusicChannel, -1);
}

TEST_F(SoundList, TrackNumbersWrapAndAnEmptyListTriesTwelve) {
    dir_.Write("game data/sounds/nine.wav", Wav(100));
    dir_.Write("game data/sounds/ten.wav", Wav(100));
    WriteList("[soundtracks]\ntrack09=nine.wav\ntrack10=ten.wav\n");
    gMusicTrack = 8;
    NextMusicTrack();
    EXPECT_EQ(gMusicTrack, 9);
    Advance(100);
    EXPECT_EQ(gMusicTrack, 10);
    EXPECT_EQ(Played(), (std::vector<std::string>{"nine.wav", "ten.wav"}));

    WriteList("[soundtracks]\n");
    ClearBattleState(); // the next battle reads the list again
    // ten.wav has only just started, so its channel is given up first; the -1 below then shows
    // that the search started nothing.
    StopMusic();
    gMusicTrack = 4;
    NextMusicTrack(); // 5..10, then 1..6: twelve numbers
    EXPECT_EQ(gMusicTrack, 6);
    EXPECT_EQ(gMusicChannel, -1);
}

// The list is read once; a list changed on disk counts from the next battle
// or in another installation folder.
TEST_F(SoundList, AChangedListCountsFromTheNextBattleOrFolder) {
    struct Case {
        const char* name;
        void (*change)(const std::filesystem::path& other);
        const char* expected;
    } cases[] = {
        {"a battle starting", [](const std::filesystem::path&) { ClearBattleState(); }, "new.wav"},
        {"another folder", [](const std::filesystem::path& other) { SetGameFolder(other); },
         "other.wav"},
    };
    zrtest::TempDir other;
    other.Write("game data/sounds/SOUNDS.INI", "[soundeffects]\nsound004=other.wav\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGameFolder(dir_.path());
        WriteList("[soundeffects]\nsound004=old.wav\n");
        ClearBattleState();
        // This reading puts the old list in memory. Without it the new list would be read for the
        // first time below, and the test would prove nothing about rereading.
        EXPECT_EQ(SoundEffectFile(4), "old.wav");
        WriteList("[soundeffects]\nsound004=new.wav\nsound005=\n");
        c.change(other.path());
        EXPECT_EQ(SoundEffectFile(4), c.expected);
        // The new list has the key sound005 with no file name, which still counts as listed; the
        // other folder's list lacks the key.
        EXPECT_EQ(SoundEffectExists(5), std::string(c.expected) == "new.wav");
    }
}

TEST_F(SoundList, EffectsPlayOnlyWhenListedAndSwitchedOn) {
    dir_.Write("game data/sounds/click.wav", Wav(50));
    WriteList("[soundeffects]\nsound255=click.wav\nsound007=missing.wav\n");
    EXPECT_FALSE(PlaySoundEffect(256));
    EXPECT_FALSE(PlaySoundEffect(3));
    EXPECT_TRUE(PlaySoundEffect(255));
    EXPECT_TRUE(PlaySoundEffect(7)); // listed: handed on, though the file is missing
    EXPECT_TRUE(SoundEffectExists(7));
    EXPECT_FALSE(SoundEffectExists(8));
    gPref[2] = 0;
    EXPECT_FALSE(PlaySoundEffect(255));
    EXPECT_TRUE(SoundEffectExists(255));
    // Two calls returned true but one file was played: the missing file leaves no line in the log,
    // and the second try at 255 came with effects off.
    EXPECT_EQ(Played(), (std::vector<std::string>{"click.wav"}));
}

TEST_F(SoundList, AUnitsOwnListedSoundPlaysAlone) {
    dir_.Write("game data/sounds/own.wav", Wav(50));
    dir_.Write("game data/sounds/tracks.wav", Wav(50));
    WriteList("[soundeffects]\nsound040=own.wav\nsound036=tracks.wav\nsound042=\n");
    gUnit[5] = UnitRecord{};
    gUnit[5].carrier = -1;
    // Movement class 0 leads to sound 36, tracks.wav, when the unit's own sound isn't listed.
    gUnit[5].moveClass = 0;
    gUnit[5].unitSound = 40;
    PlayUnitSound(5);
    gUnit[5].unitSound = 41; // not listed: the movement sound instead
    PlayUnitSound(5);
    // Listed without a file: the unit is silent, no movement sound instead.
    gUnit[5].unitSound = 42;
    EXPECT_TRUE(SoundEffectExists(42));
    PlayUnitSound(5);
    EXPECT_EQ(Played(), (std::vector<std::string>{"own.wav", "tracks.wav"}));
    gUnit[5] = UnitRecord{};
}

// The class can settle the sound before the movement kind does: with kind 7, class 44 gives 84
// where class 10 gives 203 or 202. Otherwise the kind decides, split by size or speed: kind 3
// gives 31 at size 3 and 33 at size 4, kind 7 changes at speed 80 and kind 2 at speed 7.
TEST(UnitMovementSound, ClassComesBeforeMovementKind) {
    struct Case {
        int unitClass, moveKind, size, speed, sound;
    } cases[] = {
        {44, 7, 0, 9, 84},   {62, 0, 0, 8, 7},    {3, 7, 0, 0, 17},    {188, 0, 0, 0, 16},
        {10, 0, 0, 0, 36},   {10, 5, 0, 0, 38},   {10, 3, 4, 0, 33},   {10, 3, 3, 0, 31},
        {47, 7, 0, 0, 83},   {255, 7, 0, 0, 83},  {60, 7, 0, 90, 203}, {53, 7, 0, 0, 133},
        {10, 7, 0, 79, 203}, {10, 7, 0, 80, 202}, {10, 2, 0, 6, 222},  {10, 2, 0, 7, 34},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitMovementSound(c.unitClass, c.moveKind, c.size, c.speed), c.sound)
            << c.unitClass << " " << c.moveKind;
}

TEST(StarterInstallation, ListsTheClickShotExplosionAndAMusicTrack) {
    SetGameFolder(zrtest::GameDir());
    for (int effect : {1, 4, 255})
        EXPECT_TRUE(SoundEffectExists(effect)) << effect;
    const zr::IniDocument list = zr::IniLoad(zrtest::GameDir() / "game data/sounds/SOUNDS.INI");
    // SoundEffectExists answers from the list alone, so the files are checked here. A missing key
    // becomes the name ?, and an empty value gives the folder itself; neither is a regular file,
    // so both fail.
    for (const char* key : {"sound001", "sound004", "sound255"})
        EXPECT_TRUE(std::filesystem::is_regular_file(zrtest::GameDir() / "game data/sounds" /
                                                     list.Get("soundeffects", key).value_or("?")))
            << key;
    EXPECT_TRUE(std::filesystem::is_regular_file(zrtest::GameDir() / "game data/sounds" /
                                                 list.Get("soundtracks", "track01").value_or("?")));
}

TEST(StarterInstallation, HasTheHelpTopicsClosingQuotesAndResultTexts) {
    const auto game = zrtest::GameDir();
    for (int topic = 0; topic < 6; ++topic) {
        char name[32];
        // Topics 0 to 5 give help000.txt to help005.txt. file_size throws when a file is missing,
        // which fails the test as well.
        std::snprintf(name, sizeof name, "game data/text/help%.3hhu.txt", (unsigned char)topic);
        EXPECT_GT(std::filesystem::file_size(game / name), 200u) << name;
    }
    for (int q = 1; q <= 100; ++q)
        EXPECT_FALSE(
            zrtest::ReadText(game / ("game data/text/endquote" + std::to_string(q) + ".txt"))
                .empty())
            << q;
    for (const char* name : {"scendd", "scenmd", "scendrw", "scenmv", "scendv"})
        EXPECT_FALSE(zrtest::ReadText(game / "scenarios" / (std::string(name) + ".txt")).empty())
            << name;
}
