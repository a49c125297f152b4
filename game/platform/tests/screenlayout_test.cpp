/*
 * Checks how the screen layout follows the screen size: the region table, the panes derived from
 * it, the origin of centred pages and the cut that keeps a window inside the work area. Settings
 * go into globals, the layout is computed from them, and buffers and panes are created afterwards,
 * in that order. The expected numbers are the 640 x 480 base layout plus the extra width and
 * height. Since globals, buffers and back end outlive a test, each test releases or resets what it
 * changed.
 */
#include "platform/backend.h"
#include "platform/backends/null_backend.h"
#include "platform/framebuffer.h"
#include "platform/screenlayout.h"
#include "platform/screensize.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct LayoutCase {
    int32_t requestedWidth;
    ScreenRect regions[7];
};

// Takes a 4:3 height from the width, so 1024 gives 768. The layout must come first, because the
// buffers and panes are made to its sizes.
void Layout(int32_t width) {
    gDesktopMode = 0;
    gRequestedWidth = width;
    gRequestedHeight = width * 3 / 4;
    ComputeScreenLayout();
    CreateScreenBuffers();
}

} // namespace

TEST(ScreenLayout, RegionsOfTheWidenedLayout) {
    // The second case is the first with 384 added to right-hand edges and 288 to bottom ones.
    // Region 2 keeps its width of 232 and moves from 300 to 684, while region 0 stretches from 534
    // to 918.
    const LayoutCase cases[] = {
        {640,
         {{0, 18, 534, 438},
          {534, 0, 640, 480},
          {300, 18, 532, 438},
          {0, 438, 534, 480},
          {1, 2, 534, 16},
          {0, 0, 640, 480},
          {538, 399, 638, 479}}},
        {1024,
         {{0, 18, 918, 726},
          {918, 0, 1024, 768},
          {684, 18, 916, 726},
          {0, 726, 918, 768},
          {1, 2, 918, 16},
          {0, 0, 1024, 768},
          {922, 687, 1022, 767}}},
    };
    for (const LayoutCase& c : cases) {
        Layout(c.requestedWidth);
        SCOPED_TRACE(c.requestedWidth);
        for (int r = 0; r < 7; ++r) {
            EXPECT_EQ(gScreenRegions[r].x0, c.regions[r].x0) << r;
            EXPECT_EQ(gScreenRegions[r].y0, c.regions[r].y0) << r;
            EXPECT_EQ(gScreenRegions[r].x1, c.regions[r].x1) << r;
            EXPECT_EQ(gScreenRegions[r].y1, c.regions[r].y1) << r;
        }
        // Panes 0..5 cover regions 0..5 and pane 7 region 6, right and
        // bottom exclusive in the table and inclusive in the pane.
        for (int n : {0, 1, 2, 3, 4, 5, 7}) {
            const ScreenRect& g = c.regions[n == 7 ? 6 : n];
            ASSERT_NE(gPaneTable[n], nullptr);
            // The two tables differ by one at the far edges: for region 0 at width 640, the
            // rectangle ends at 534 and the pane at 533.
            EXPECT_EQ(gPaneRect[n].x1, g.x1);
            EXPECT_EQ(gPaneTable[n]->x0, g.x0);
            EXPECT_EQ(gPaneTable[n]->x1, g.x1 - 1);
            EXPECT_EQ(gPaneTable[n]->y1, g.y1 - 1);
            EXPECT_EQ(gPaneTable[n]->window, gBackBufferWindow);
        }
        EXPECT_EQ(gPaneRect[6].x1, 64); // the picture strip keeps its size
        EXPECT_EQ(gBackBufferWindow->width, gScreenWidth);
        // The mini-map pane has the same size at both widths.
        EXPECT_EQ(GfxPaneWidth(gMiniMapPane), 160);
        EXPECT_EQ(GfxPaneHeight(gMiniMapPane), 200);
    }
    DestroyScreenBuffers();
}

TEST(ScreenLayout, CentredPagesRoundTheOriginTowardsZero) {
    Layout(1024);
    int32_t x = -1, y = -1;
    SetupCentredWindows(x, y);
    // Half the extra size on each axis: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144. The pane
    // rectangles below carry this origin on top of the widening, so pane 1 starts at 918 + 192 =
    // 1110.
    EXPECT_EQ(x, 192);
    EXPECT_EQ(y, 144);
    EXPECT_EQ(gPaneRect[1].x0, 534 + 384 + 192);
    EXPECT_EQ(gPaneRect[7].y1, 479 + 288 + 144);
    // Set directly, without a new layout, since the origin is worked out from the current screen
    // size. One extra pixel halves to 0.
    gScreenWidth = 641; // an odd extra width
    gScreenHeight = 481;
    GetScreenOrigin(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    DestroyScreenBuffers();
    // Destroying also clears the pane pointers, so none is left pointing at a released pane.
    for (GfxPane* p : gPaneTable)
        EXPECT_EQ(p, nullptr);
    DestroyScreenBuffers(); // nothing left: destroys nothing
}

namespace {

// A desktop with a work area and a window frame of the given sizes.
class WorkAreaBackend : public zr::NullBackend {
  public:
    WorkAreaBackend(int dw, int dh, int aw, int ah, int frame)
        : dw_(dw), dh_(dh), aw_(aw), ah_(ah), frame_(frame) {}
    void DesktopSize(int& w, int& h) override { w = dw_, h = dh_; }
    void WorkAreaSize(int& w, int& h) override { w = aw_, h = ah_; }
    int WindowFrameWidth() override { return frame_; }

  private:
    int dw_, dh_, aw_, ah_, frame_;
};

} // namespace

// A windowed screen that would not fit the work area is cut to it (less the
// window's side frames), and the regions shrink with it.
TEST(ScreenLayout, AWindowKeepsToTheWorkArea) {
    // A cut width loses the frame on both sides: 1920 - 2 * 4 = 1912 and 1280 - 2 * 3 = 1274. The
    // height is cut to the work area alone, and the 640 x 480 minimum wins even where the area is
    // smaller.
    struct Case {
        int desktopW, desktopH, areaW, areaH, frame, requested, desktopMode;
        int32_t width, height;
    } cases[] = {
        {1920, 1080, 1920, 1040, 4, 9999, 2, 1912, 1040}, // the desktop's size, in a window
        {1366, 768, 1366, 728, 4, 9999, 2, 1360, 728},    // 1366 wide is 1360: fits
        {1920, 1080, 1920, 1040, 4, 800, 0, 800, 600},    // fits: kept
        {1280, 1024, 1280, 984, 3, 1600, 0, 1274, 984},
        {600, 400, 600, 400, 4, 640, 0, 640, 480}, // never below the base layout
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.areaW << "x" << c.areaH << " asked " << c.requested);
        zr::SetBackend(
            std::make_unique<WorkAreaBackend>(c.desktopW, c.desktopH, c.areaW, c.areaH, c.frame));
        gFullScreen = 0;
        // A fixed scale of 1 rules out enlargement, so the sizes compare directly with the work
        // area.
        gWindowScale = 1;
        gDesktopMode = c.desktopMode;
        int32_t w = c.requested, h = 0, ex = 0, ey = 0;
        // A height of 0 lets it follow the width, so 800 gives 600. The answer is stored as the
        // request, and the layout must then arrive at the expected size from it.
        setScreenSizes(w, h, ex, ey);
        gRequestedWidth = w;
        gRequestedHeight = h;
        ComputeScreenLayout();
        EXPECT_EQ(gScreenWidth, c.width);
        EXPECT_EQ(gScreenHeight, c.height);
        EXPECT_EQ(gExtraWidth, c.width - 640);
        EXPECT_EQ(gExtraHeight, c.height - 480);
        EXPECT_EQ(gScreenRegions[5].x1, c.width);
        // Region 6 ends one pixel above the bottom, as 479 does in the base layout.
        EXPECT_EQ(gScreenRegions[6].y1, c.height - 1);
    }
    // The back end and settings are shared by the whole program, so later tests would otherwise
    // inherit the last case's desktop.
    zr::SetBackend(nullptr);
    gDesktopMode = 0;
    gWindowScale = 0;
}
