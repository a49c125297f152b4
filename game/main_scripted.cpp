// WinZrTevorScripted: the game on the scripted back end, run in the current
// folder. See the README for the options and the script format.
#include "gameservices.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Usage() {
    std::fputs("usage: WinZrTevorScripted [--script FILE] [--log FILE] [--seed N]\n"
               "                          [--idle-limit MS] [--taskbar-autohide]\n"
               "                          [--desktop WxH]\n",
               stderr);
}

bool ParseNumber(const char* s, uint32_t& out) {
    char* end = nullptr;
    unsigned long v = std::strtoul(s, &end, 10);
    if (!*s || *end) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    zr::ScriptedOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--taskbar-autohide") {
            options.taskbarAutoHide = true;
            continue;
        }
        if (!value) {
            Usage();
            return 2;
        }
        ++i;
        if (a == "--script")
            options.script = value;
        else if (a == "--log")
            options.log = value;
        else if (a == "--seed" && ParseNumber(value, options.seed)) {
        } else if (a == "--idle-limit" && ParseNumber(value, options.idleLimitMs)) {
        } else if (a == "--desktop" && std::sscanf(value, "%dx%d", &options.desktopWidth,
                                                   &options.desktopHeight) == 2) {
        } else {
            Usage();
            return 2;
        }
    }
    zr::SetBackend(zr::MakeScriptedBackend(options));
    InstallGameServices();
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
