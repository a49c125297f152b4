// WinZrTevorScripted: the game on the scripted back end, run in the current
// folder. See the README for the options and the script format.
#include "gameservices.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"

int main(int argc, char** argv) {
    zr::ScriptedOptions options;
    if (!zr::ParseScriptedOptions(argc, argv, options)) {
        zr::PrintScriptedUsage("WinZrTevorScripted");
        return 2;
    }
    zr::SetBackend(zr::MakeScriptedBackend(options));
    InstallGameServices();
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
