// The playing back end: a real window through SDL2.
#pragma once

#include "platform/backend.h"

#include <memory>

namespace zr {

struct SdlOptions {
    // The game's log lines (the course of a battle, the orders given) are
    // written to the terminal; off, play keeps the terminal quiet.
    bool logToTerminal = false;
};

// The play program's switches: "--log" writes the log lines to the
// terminal. Other arguments are left alone.
SdlOptions SdlOptionsFromArguments(int argc, char** argv);

std::unique_ptr<PlatformBackend> MakeSdlBackend(const SdlOptions& options = {});

} // namespace zr
