#include "platform/framebuffer.h"

GfxWindow* gBackBufferWindow = nullptr;
GfxPane* gScreenPane = nullptr;
GfxWindow* gDisplayWindow = nullptr;
GfxPane* gDisplayPane = nullptr;
GfxWindow* gMiniMapWindow = nullptr;
GfxPane* gMiniMapPane = nullptr;

void CreateBackBuffer(int width, int height) {
    DestroyBackBuffer();
    gBackBufferWindow = GfxCreateWindow(width, height);
    gScreenPane = GfxCreatePane(gBackBufferWindow, 0, 0, width - 1, height - 1);
    gDisplayWindow = GfxCreateWindow(width, height);
    gDisplayPane = GfxCreatePane(gDisplayWindow, 0, 0, width - 1, height - 1);
}

void DestroyBackBuffer() {
    GfxDestroyPane(gScreenPane);
    GfxDestroyPane(gDisplayPane);
    GfxDestroyWindow(gBackBufferWindow);
    GfxDestroyWindow(gDisplayWindow);
    gScreenPane = gDisplayPane = nullptr;
    gBackBufferWindow = gDisplayWindow = nullptr;
}

void PresentBackBuffer() {
    if (!gDisplayWindow || !gScreenPane) return;
    // A step that fails skips the steps after it.
    try {
        GfxLockWindow(gDisplayWindow, 1);
        GfxCopy(gScreenPane, 0, 0, gDisplayPane, 0, 0, -1);
        GfxUnlockWindow(gDisplayWindow, 1);
    } catch (...) {
    }
}
