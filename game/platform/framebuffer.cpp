#include "platform/framebuffer.h"

#include <vector>

GfxWindow* gBackBufferWindow = nullptr;
GfxPane* gScreenPane = nullptr;
GfxWindow* gDisplayWindow = nullptr;
GfxPane* gDisplayPane = nullptr;
GfxWindow* gMiniMapWindow = nullptr;
GfxPane* gMiniMapPane = nullptr;

void CreateBackBuffer(int width, int height) {
    DestroyBackBuffer();
    gBackBufferWindow = GfxCreateWindow(width, height);
    GfxKeepDrawnParts(gBackBufferWindow);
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
        // Only what was drawn since the last present is copied and shown;
        // the list keeps its room, as a turn presents thousands of times.
        static std::vector<zr::ScreenBox> boxes;
        GfxTakeDrawnBoxes(gBackBufferWindow, boxes);
        if (!boxes.empty()) {
            GfxLockWindow(gDisplayWindow, 1);
            for (const zr::ScreenBox& b : boxes) {
                const GfxPane from{gBackBufferWindow, b.x0, b.y0, b.x1 - 1, b.y1 - 1};
                const GfxPane to{gDisplayWindow, b.x0, b.y0, b.x1 - 1, b.y1 - 1};
                GfxCopy(&from, 0, 0, &to, 0, 0, -1);
            }
            GfxUnlockWindow(gDisplayWindow, 0);
        }
        // Shown even when nothing was drawn: the colours may have changed,
        // and a present paces the scripted input.
        GfxPresentBoxes(gDisplayWindow, boxes);
    } catch (...) {
    }
}
