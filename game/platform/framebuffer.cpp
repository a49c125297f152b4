#include "platform/framebuffer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

namespace {

// With ZR_PRESENT_CHECK set, each present also copies what was drawn into
// the display window, as every present once did, and stops the program at
// the first pixel where the back buffer differs from it: a pixel written
// without marking its part drawn, which a back end would show otherwise
// than before.
const bool gPresentChecked = std::getenv("ZR_PRESENT_CHECK") != nullptr;

void CheckShownAsDrawn(const std::vector<zr::ScreenBox>& boxes) {
    GfxLockWindow(gDisplayWindow, 1);
    for (const zr::ScreenBox& b : boxes) {
        const GfxPane from{gBackBufferWindow, b.x0, b.y0, b.x1 - 1, b.y1 - 1};
        const GfxPane to{gDisplayWindow, b.x0, b.y0, b.x1 - 1, b.y1 - 1};
        GfxCopy(&from, 0, 0, &to, 0, 0, -1);
    }
    GfxUnlockWindow(gDisplayWindow, 0);
    const std::vector<uint8_t>& drawn = gBackBufferWindow->pixels;
    const std::vector<uint8_t>& shown = gDisplayWindow->pixels;
    const auto at = std::mismatch(drawn.begin(), drawn.end(), shown.begin(), shown.end());
    if (at.first == drawn.end()) return;
    const std::size_t i = std::size_t(at.first - drawn.begin());
    std::fprintf(stderr, "back buffer pixel (%zu, %zu) drawn unmarked: %d, shown %d\n",
                 i % std::size_t(gBackBufferWindow->width),
                 i / std::size_t(gBackBufferWindow->width), *at.first, *at.second);
    std::abort();
}

} // namespace

void PresentBackBuffer() {
    if (!gDisplayWindow || !gScreenPane) return;
    // A step that fails skips the steps after it.
    try {
        // Only what was drawn since the last present is shown; the back end
        // keeps the picture it shows and takes just those boxes from the
        // back buffer. The list keeps its room, as a turn presents thousands
        // of times.
        static std::vector<zr::ScreenBox> boxes;
        GfxTakeDrawnBoxes(gBackBufferWindow, boxes);
        if (gPresentChecked) CheckShownAsDrawn(boxes);
        // Shown even when nothing was drawn: the colours may have changed,
        // and a present paces the scripted input.
        GfxPresentBoxes(gBackBufferWindow, boxes);
    } catch (...) {
    }
}
