// The play back end's log lines: the course of a battle and the orders
// given reach the terminal only when the player asked with "--log"; a
// machine without a sound device gets one line of the game's about it.
#include "platform/backends/sdl_backend.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(SdlBackendLog, LinesReachTheTerminalOnlyWhenAsked) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char program[] = "WinZrTevor", log[] = "--log", other[] = "--other";
    struct Case {
        std::vector<char*> arguments;
        bool shown;
    } cases[] = {
        {{program}, false},
        {{program, other}, false},
        {{program, log}, true},
        {{program, other, log}, true},
    };
    for (Case& c : cases) {
        const zr::SdlOptions options =
            zr::SdlOptionsFromArguments(int(c.arguments.size()), c.arguments.data());
        EXPECT_EQ(options.logToTerminal, c.shown) << c.arguments.size();
        auto backend = zr::MakeSdlBackend(options);
        testing::internal::CaptureStderr();
        backend->LogLine("battle phase 3 turn 4");
        backend->LogLine("orders move 1 17 6");
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(terminal, c.shown ? "battle phase 3 turn 4\norders move 1 17 6\n" : "")
            << c.arguments.size();
    }
}

// The sound driver finds no device (a machine without a sound card; here
// ALSA's, which writes eight lines of its own when it finds none): the
// terminal gets at most the game's one line, once, however many sounds the
// game goes on to play. A machine that has a device plays them silently.
TEST(SdlBackendLog, WithoutASoundDeviceTheTerminalGetsOneLineOnce) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // ALSA without its configuration finds no device, sound card or none.
    setenv("ALSA_CONFIG_PATH", "/dev/null/none", 1);
    {
        auto backend = zr::MakeSdlBackend({});
        testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i)
            backend->PlaySound(1, "no such sound.wav", 0);
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_LE(std::count(terminal.begin(), terminal.end(), '\n'), 1) << terminal;
        EXPECT_EQ(terminal.find("ALSA lib"), std::string::npos) << terminal;
    }
    unsetenv("ALSA_CONFIG_PATH");
    if (before)
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
