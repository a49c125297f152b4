// WinZrTevor: the game in a window.
#include "gameservices.h"
#include "platform/backends/sdl_backend.h"
#include "platform/entry.h"

int main() {
    zr::SetBackend(zr::MakeSdlBackend());
    InstallGameServices();
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
