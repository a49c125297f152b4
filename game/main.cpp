// WinZrTevor: the game in a window.
#include "entry.h"
#include "initgame.h"
#include "sdl_backend.h"

int main() {
    zr::SetBackend(zr::MakeSdlBackend());
    gGameHooks.initGame = InitGame;
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
