// The intro picture: a still picture shown full screen for at most ten
// seconds before the main window procedure is installed; Enter, Esc, Space or
// closing the window end it at once.
#include "common/pngfile.h"
#include "platform/backend.h"
#include "platform/entry.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/sal.h"
#include "platform/sound.h"
#include "platform/sysmsg.h"

#include <string>

namespace {

constexpr uint32_t kIntroLimitMs = 9999;
bool gIntroRunning = false;

intptr_t IntroWindowProc(uint32_t message, uintptr_t wparam, intptr_t /*lparam*/) {
    if (message == zr::WM_CLOSE ||
        (message == zr::WM_KEYDOWN && (wparam == 13 || wparam == 27 || wparam == 32)))
        gIntroRunning = false;
    return 0;
}

// The still pictures are named as the videos were; the installation ships
// each as an 8-bit PNG beside that name.
std::optional<zr::IndexedImage> LoadStill(const char* path) {
    std::string p = path;
    const std::size_t dot = p.rfind('.');
    if (dot != std::string::npos) p = p.substr(0, dot);
    return zr::ReadPng(GamePath(p + ".png"));
}

} // namespace

int PlayCutscene(const char* path) {
    if (!gComReady || !path || !zr::HasBackend() || !gBackBufferWindow) return 0;
    auto still = LoadStill(path);
    if (!still) return 0;
    // The picture centred on a black screen through its own palette.
    GfxWindow* screen = GfxCreateWindow(gBackBufferWindow->width, gBackBufferWindow->height);
    if (!screen) return 0;
    const int32_t ox = (screen->width - still->width) / 2,
                  oy = (screen->height - still->height) / 2;
    for (int32_t y = 0; y < still->height; ++y)
        for (int32_t x = 0; x < still->width; ++x) {
            const int32_t sx = ox + x, sy = oy + y;
            if (sx >= 0 && sy >= 0 && sx < screen->width && sy < screen->height)
                screen->pixels[std::size_t(sy) * screen->width + sx] =
                    still->pixels[std::size_t(y) * still->width + x];
        }
    zr::PaletteEntry saved[256];
    std::copy(gGfxPalette, gGfxPalette + 256, saved);
    std::copy(still->palette.begin(), still->palette.begin() + 256, gGfxPalette);
    gIntroRunning = true;
    SalInstallWindowProc(IntroWindowProc);
    zr::PlatformBackend& be = zr::Backend();
    const uint32_t start = be.NowMs();
    while (gIntroRunning && SalIsStarted()) {
        if (be.NowMs() - start > kIntroLimitMs) break;
        GfxPresent(screen);
        be.SleepMs(5);
        SalServeQueue();
    }
    gIntroRunning = false;
    SalInstallWindowProc(nullptr);
    std::copy(saved, saved + 256, gGfxPalette);
    GfxDestroyWindow(screen);
    return 1;
}
