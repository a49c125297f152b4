// WinZrTevor: the game in a window.
#include "entry.h"
#include "startup.h"
#include "sdl_backend.h"

int main() {
    zr::SetBackend(zr::MakeSdlBackend());
    // Game initialisation proper arrives with the game shell; until then the
    // start-up resources are what initialisation loads.
    gGameHooks.initGame = InitStartupResources;
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
