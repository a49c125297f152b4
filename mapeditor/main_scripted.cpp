// TerravellScripted: the map editor on the scripted back end, run in the
// current folder, with the options and script of the game's scripted runner.
#include "mapeditor/editorservices.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"

int main(int argc, char** argv) {
    if (zr::AsksForHelp(argc, argv)) {
        zr::PrintScriptedUsage("TerravellScripted", stdout);
        return 0;
    }
    zr::ScriptedOptions options;
    if (!zr::ParseScriptedOptions(argc, argv, options)) {
        zr::PrintScriptedUsage("TerravellScripted");
        return 2;
    }
    zr::SetBackend(zr::MakeScriptedBackend(options));
    InstallEditorServices();
    const int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
