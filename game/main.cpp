// WinZrTevor: the game in a window.
#include "gameservices.h"
#include "platform/backends/sdl_backend.h"
#include "platform/entry.h"

// Puts the SDL back end, set from the command line, in place before WinMain runs, then removes it.
int main(int argc, char** argv) {
    zr::SetBackend(zr::MakeSdlBackend(zr::SdlOptionsFromArguments(argc, argv)));
    InstallGameServices();
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
