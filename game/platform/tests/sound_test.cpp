/*
 * Plays sounds and a still picture through the platform layer and checks which channel is taken,
 * when it comes free and how long the picture stays. A scripted back end supplies the time, so the
 * tests step to the exact millisecond at which a sound ends. The end of a sound reaches its
 * channel through the message queue, which therefore has to be served before the channel state is
 * read. The channels, the music channel and the back end are global state, set up and put back
 * around each test that uses them.
 */
#include "common/pngfile.h"
#include "common/testsupport/tempdir.h"
#include "common/wavfile.h"
#include "platform/backend.h"
#include "platform/backends/null_backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/input.h"
#include "platform/sal.h"
#include "platform/settings.h"
#include "platform/sound.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// `ms` milliseconds of silent 8-bit mono sound at 1000 samples a second.
std::string Wav(int ms) {
    // Unsigned 8-bit samples are silent at their midpoint, 0x80. At 1000 samples a second one
    // sample lasts one millisecond, so Wav(500) holds 500 samples.
    return zr::EncodeWav8(std::string(std::size_t(ms), '\x80'), 1000);
}

class Sound : public ::testing::Test {
  protected:
    // The back end must be in place before the platform layer starts and the window is made. The
    // channels are initialised last, once their services are installed.
    void SetUp() override {
        ResetPlatformState();
        dir_.Write("game data/sounds/bang.wav", Wav(500));
        dir_.Write("game data/sounds/tune.wav", Wav(2000));
        SetGameFolder(dir_.path());
        zr::ScriptedOptions o;
        o.log = dir_.path() / "log.txt";
        zr::SetBackend(zr::MakeScriptedBackend(o));
        ASSERT_EQ(SalStart("t", nullptr), 1);
        ASSERT_NE(SalCreateMainWindow("t", 640, 480), 0u);
        SalInstallWindowProc(MainWindowProc);
        gComReady = 1;
        SoundServices services;
        services.volumeLevel = [] { return int32_t(4); };
        InstallSoundServices(services);
        InitSoundChannels();
    }
    // The channels are released while the back end still exists; it is taken away only after the
    // platform layer has shut down.
    void TearDown() override {
        ReleaseAllSoundChannels();
        SalShutdown();
        zr::SetBackend(nullptr);
        gComReady = 0;
    }
    void Advance(uint32_t ms) {
        zr::Backend().SleepMs(ms);
        SalServeQueue(); // the back end's events become channel messages
        SalServeQueue(); // and the messages are served
    }
    zrtest::TempDir dir_;
};

} // namespace

// The channels are numbered 0 to 20, and 21 sounds of 500 ms fill them all at time 0. At 499 ms
// none is free; one millisecond later the search finds channel 0 again.
TEST_F(Sound, TheTwentySecondSoundIsSkippedUntilAChannelCompletes) {
    for (int i = 0; i < 21; ++i)
        PlaySoundFile("bang.wav", false);
    EXPECT_EQ(FindFreeSoundChannel(), -1);
    PlaySoundFile("tune.wav", true); // no channel: skipped, no music
    EXPECT_EQ(gMusicChannel, -1);
    Advance(499);
    EXPECT_EQ(FindFreeSoundChannel(), -1);
    Advance(1);
    EXPECT_EQ(FindFreeSoundChannel(), 0);
    PlaySoundFile("tune.wav", true);
    EXPECT_EQ(gMusicChannel, 0);
    const std::string log = zrtest::ReadText(dir_.path() / "log.txt");
    EXPECT_NE(log.find("sound 20 bang.wav 0 500"), std::string::npos);
    EXPECT_EQ(log.find("sound 21"), std::string::npos);
}

TEST_F(Sound, MissingFilesLeaveTheChannelFree) {
    PlaySoundFile("none.wav", true);
    EXPECT_EQ(gSoundChannelState[0], kChannelFree);
    EXPECT_EQ(gMusicChannel, -1);
    ReleaseSoundChannel(0); // releasing a free channel keeps it free
    // 21 is one past the last channel, so this call must leave the channel states alone.
    ReleaseSoundChannel(21);
    EXPECT_EQ(gSoundChannelState[0], kChannelFree);
}

// The tune would end at 2000 ms and its replacement, started at 1000, ends at 1500. Only the end
// at 1500 asks for a new track, because only that channel is the music channel then.
TEST_F(Sound, MusicEndingStartsTheNextTrackButAReplacedOneDoesNot) {
    static int nextTracks;
    nextTracks = 0;
    SoundServices services;
    services.volumeLevel = [] { return int32_t(4); };
    services.nextMusicTrack = [] { ++nextTracks; };
    InstallSoundServices(services);
    PlaySoundFile("tune.wav", true); // channel 0, 2000 ms
    Advance(1000);
    PlaySoundFile("bang.wav", true); // channel 1 becomes the music, 500 ms
    EXPECT_EQ(gMusicChannel, 1);
    Advance(500);
    EXPECT_EQ(nextTracks, 1);
    EXPECT_EQ(gMusicChannel, -1);
    Advance(500); // the old track ends: released, no new track
    EXPECT_EQ(gSoundChannelState[0], kChannelFree);
    EXPECT_EQ(nextTracks, 1);
    InstallSoundServices({});
}

// Level 4 leaves the base as it is, and each level below takes off 450: level 0 gives -500 - 4 *
// 450 = -2300. Levels outside the range, such as -1 and 9, also leave the base unchanged.
TEST(SoundVolume, LevelsLowerTheBaseInStepsOf450) {
    EXPECT_EQ(SoundVolume(0, -500), -2300);
    EXPECT_EQ(SoundVolume(3, 0), -450);
    EXPECT_EQ(SoundVolume(4, -500), -500);
    EXPECT_EQ(SoundVolume(-1, -500), -500);
    EXPECT_EQ(SoundVolume(9, 0), 0);
}

TEST(SoundFailure, ASoundThatCannotPlayGivesItsChannelBack) {
    zrtest::TempDir dir;
    dir.Write("game data/sounds/bang.wav", "not a sound");
    SetGameFolder(dir.path());
    zr::SetBackend(std::make_unique<zr::NullBackend>());
    gComReady = 1;
    InitSoundChannels();
    // Thirty attempts are more than the 21 channels, so a channel kept after a failed play would
    // show up as none being free.
    for (int i = 0; i < 30; ++i)
        PlaySoundFile("bang.wav", true);
    EXPECT_EQ(FindFreeSoundChannel(), 0);
    EXPECT_EQ(gMusicChannel, -1);
    gComReady = 0;
    zr::SetBackend(nullptr);
}

namespace {

// Plays the still picture under the given input script and returns the back end's milliseconds
// spent in it; the cutscene's own return value goes out through result.
uint32_t RunIntro(const std::string& script, int& result) {
    zrtest::TempDir dir;
    zr::IndexedImage still{4, 2, std::vector<uint8_t>(8, 7), std::vector<zr::PaletteEntry>(256)};
    std::filesystem::create_directories(dir.path() / "game data/pictures/interface");
    zr::WritePng(dir.path() / "game data/pictures/interface/splash.png", still);
    SetGameFolder(dir.path());
    ResetPlatformState();
    zr::ScriptedOptions o;
    o.script = dir.Write("s.txt", script);
    zr::SetBackend(zr::MakeScriptedBackend(o));
    SalStart("t", nullptr);
    SalCreateMainWindow("t", 640, 480);
    CreateBackBuffer(640, 480);
    gComReady = 1;
    const uint32_t before = zr::Backend().NowMs();
    // The name asks for a .jpg with backslashes while the folder holds a .png, so the player has
    // to find the picture under its other form.
    result = PlayCutscene("game data\\pictures\\interface\\splash.jpg");
    const uint32_t spent = zr::Backend().NowMs() - before;
    SalShutdown();
    DestroyBackBuffer();
    zr::SetBackend(nullptr);
    gComReady = 0;
    return spent;
}

} // namespace

TEST(Intro, AStillPictureShowsForTenSecondsUnlessAKeyEndsIt) {
    int result = 0;
    const uint32_t whole = RunIntro("", result);
    EXPECT_EQ(result, 1);
    EXPECT_GE(whole, 9999u);
    EXPECT_LT(whole, 10100u);
    EXPECT_LT(RunIntro("wait 300\nkey Space\n", result), 1000u);
    EXPECT_LT(RunIntro("key Enter\n", result), 1000u);
    EXPECT_GE(RunIntro("key a\nkey b\n", result), 9999u); // other keys do not end it
}
