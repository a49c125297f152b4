/*
 * Turns the requested size into the actual screen size, cuts the screen into seven regions and
 * keeps the numbered panes lying over them. SetDisplayMode runs the whole path: layout first, then
 * the buffers, then the back end. The regions are the shared state, and every later move of a pane
 * starts from them. CreateScreenBuffers uses the size that ComputeScreenLayout left behind, so the
 * layout must be computed before it.
 */
#include "platform/screenlayout.h"

#include "platform/backend.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/mempool.h"
#include "platform/screensize.h"
#include "platform/settings.h"
#include "platform/text.h"

int32_t gScreenHeight = 480;
int32_t gExtraWidth = 0;
int32_t gExtraHeight = 0;
int32_t gRequestedWidth = 640;
int32_t gRequestedHeight = 480;
ScreenRect gScreenRegions[7] = {};

namespace {

// Pane n laid over region r moved by (dx, dy).
void PaneOverRegion(int n, int r, int32_t dx = 0, int32_t dy = 0) {
    const ScreenRect& g = gScreenRegions[r];
    SetPane(n, int16_t(g.x0 + dx), int16_t(g.y0 + dy), int16_t(g.x1 + dx), int16_t(g.y1 + dy));
}

} // namespace

void ComputeScreenLayout(uint8_t /*unused*/) {
    gScreenWidth = gRequestedWidth;
    gScreenHeight = gRequestedHeight;
    setScreenSizes(gScreenWidth, gScreenHeight, gExtraWidth, gExtraHeight);
    if (gFullScreen != 1 && zr::HasBackend()) {
        // A window must fit the desktop's work area with its frame; the
        // extra sizes shrink with it, so the regions stay on the screen.
        int32_t desktopW = 0, desktopH = 0, areaW = 0, areaH = 0;
        zr::Backend().DesktopSize(desktopW, desktopH);
        zr::Backend().WorkAreaSize(areaW, areaH);
        FitWindowedScreen(gScreenWidth, gScreenHeight, gDesktopMode > 0, desktopW, areaW, areaH,
                          zr::Backend().WindowFrameWidth());
        // The extra sizes are worked out again because the fit may have shrunk the screen. With
        // 8-pixel side frames, a 1920 wide screen on a 1920 wide work area becomes 1904, so the
        // extra width is 1264.
        gExtraWidth = gScreenWidth - 640;
        gExtraHeight = gScreenHeight - 480;
    }
    const int32_t ex = gExtraWidth, ey = gExtraHeight;
    // At 800 x 600 the extras are 160 and 120: the map view becomes 0,18..694,558 and the side
    // panel 694,0..800,600.
    gScreenRegions[0] = {0, 18, ex + 534, ey + 438};
    gScreenRegions[1] = {ex + 534, 0, ex + 640, ey + 480};
    gScreenRegions[2] = {ex + 300, 18, ex + 532, ey + 438};
    gScreenRegions[3] = {0, ey + 438, ex + 534, ey + 480};
    gScreenRegions[4] = {1, 2, ex + 534, 16};
    gScreenRegions[5] = {0, 0, ex + 640, ey + 480};
    gScreenRegions[6] = {ex + 538, ey + 399, ex + 638, ey + 479};
    // The map view's pane is made again with the screen buffers; only its
    // rectangle moves now.
    const ScreenRect& v = gScreenRegions[0];
    gPaneRect[0] = {int16_t(v.x0), int16_t(v.y0), int16_t(v.x1), int16_t(v.y1)};
    for (int n : {5, 4, 3, 2, 1})
        PaneOverRegion(n, n);
    PaneOverRegion(7, 6);
}

void CreateScreenBuffers() {
    DestroyScreenBuffers();
    CreateBackBuffer(gScreenWidth, gScreenHeight);
    GfxPrepareWindow(gBackBufferWindow, 0, -1);
    GfxFill(gScreenPane, 1073741824);
    gMiniMapWindow = GfxCreateWindow(gScreenWidth, gScreenHeight);
    gMiniMapPane = GfxCreatePane(gMiniMapWindow, 0, 0, 159, 199);
    for (int n = 0; n < 6; ++n)
        PaneOverRegion(n, n);
    SetPane(6, 0, 0, 64, 480);
    PaneOverRegion(7, 6);
}

// Each pointer is cleared once its object is gone, so a second call, or the one that opens
// CreateScreenBuffers, finds nothing left to destroy twice.
void DestroyScreenBuffers() {
    for (int n = 0; n < kPaneCount; ++n) {
        if (gPaneTable[n]) GfxDestroyPane(gPaneTable[n]);
        gPaneTable[n] = nullptr;
    }
    if (gMiniMapPane) GfxDestroyPane(gMiniMapPane);
    gMiniMapPane = nullptr;
    if (gMiniMapWindow) GfxDestroyWindow(gMiniMapWindow);
    gMiniMapWindow = nullptr;
    DestroyBackBuffer();
}

void SetDisplayMode(uint8_t full) {
    // Stored as exactly 0 or 1, and before the layout, which compares it with 1 to choose between
    // desktop and work area.
    gFullScreen = full ? 1 : 0;
    ComputeScreenLayout();
    CreateScreenBuffers();
    if (zr::HasBackend()) zr::Backend().SetFullScreen(gFullScreen != 0);
}

void ClearScreen(int32_t colour) {
    GfxFill(gScreenPane, colour);
}

void DrawBackground(int32_t colour) {
    void* shape = LoadGraphicsShape("Background.shp");
    GfxFillTiled(gScreenPane, colour, ShapeOfBlock(shape), 0);
    PoolFree(shape);
}

void GetScreenOrigin(int32_t& x, int32_t& y) {
    x = (gScreenWidth - 640) / 2;
    y = (gScreenHeight - 480) / 2;
}

void SetupCentredWindows(int32_t& x, int32_t& y) {
    GetScreenOrigin(x, y);
    // The shift is added to the stored regions, which stay unchanged, so repeated calls do not add
    // up. Pane 0 is not moved.
    for (int n : {5, 4, 3, 2, 1})
        PaneOverRegion(n, n, x, y);
    PaneOverRegion(7, 6, x, y);
}
