// WinZrTevor: the game in a window.
#include "entry.h"
#include "sdl_backend.h"

int main() {
    zr::SetBackend(zr::MakeSdlBackend());
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
