// The scripted back end: the game without a window, for tests and
// automation. Input comes from a script, time from a fake clock, frames are
// written as PNG on request, and a log records what the screens offer.
#pragma once

#include <cstdio>

#include "platform/backend.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zr {

struct ScriptedOptions {
    std::filesystem::path script; // empty: no input at all
    std::filesystem::path log;    // empty: no log
    uint32_t seed = 1;            // what "seed from the clock" gives
    uint32_t idleLimitMs = 60000; // fake time to wait for input once the script ran out
    bool taskbarAutoHide = false;
    int desktopWidth = 1280;
    int desktopHeight = 1024;
};

// Exit codes of the runner itself (the game's own codes pass through).
constexpr int kExitScriptRanOut = 124;
constexpr int kExitScriptError = 123;

std::unique_ptr<PlatformBackend> MakeScriptedBackend(const ScriptedOptions& options);

// The runner's command line (--script, --log, --seed, --idle-limit,
// --taskbar-autohide, --desktop); false on an unknown option or a bad value.
bool ParseScriptedOptions(int argc, char** argv, ScriptedOptions& options);
// The runner's usage on standard error, under the program's name.
// "--help" or "-h" anywhere among the arguments.
bool AsksForHelp(int argc, char** argv);
void PrintScriptedUsage(const char* program, std::FILE* out = stderr);

} // namespace zr
