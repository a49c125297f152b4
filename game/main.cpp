// WinZrTevor: the game in a window.
#include "entry.h"
#include "initgame.h"
#include "mainmenu.h"
#include "sdl_backend.h"

int main() {
    zr::SetBackend(zr::MakeSdlBackend());
    gGameHooks.initGame = InitGame;
    gGameHooks.mainMenu = MainMenu;
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
