// The play back end's log lines: the course of a battle and the orders
// given reach the terminal only when the player asked with "--log".
#include "platform/backends/sdl_backend.h"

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

} // namespace
