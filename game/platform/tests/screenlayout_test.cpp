#include "platform/framebuffer.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    int32_t requestedWidth;
    ScreenRect regions[7];
};

void Layout(int32_t width) {
    gDesktopMode = 0;
    gRequestedWidth = width;
    gRequestedHeight = width * 3 / 4;
    ComputeScreenLayout();
    CreateScreenBuffers();
}

} // namespace

TEST(ScreenLayout, RegionsOfTheWidenedLayout) {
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
            EXPECT_EQ(gPaneRect[n].x1, g.x1);
            EXPECT_EQ(gPaneTable[n]->x0, g.x0);
            EXPECT_EQ(gPaneTable[n]->x1, g.x1 - 1);
            EXPECT_EQ(gPaneTable[n]->y1, g.y1 - 1);
            EXPECT_EQ(gPaneTable[n]->window, gBackBufferWindow);
        }
        EXPECT_EQ(gPaneRect[6].x1, 64); // the picture strip keeps its size
        EXPECT_EQ(gBackBufferWindow->width, gScreenWidth);
        EXPECT_EQ(GfxPaneWidth(gMiniMapPane), 160);
        EXPECT_EQ(GfxPaneHeight(gMiniMapPane), 200);
    }
    DestroyScreenBuffers();
}

TEST(ScreenLayout, CentredPagesRoundTheOriginTowardsZero) {
    Layout(1024);
    int32_t x = -1, y = -1;
    SetupCentredWindows(x, y);
    EXPECT_EQ(x, 192);
    EXPECT_EQ(y, 144);
    EXPECT_EQ(gPaneRect[1].x0, 534 + 384 + 192);
    EXPECT_EQ(gPaneRect[7].y1, 479 + 288 + 144);
    gScreenWidth = 641; // an odd extra width
    gScreenHeight = 481;
    GetScreenOrigin(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    DestroyScreenBuffers();
    for (GfxPane* p : gPaneTable)
        EXPECT_EQ(p, nullptr);
    DestroyScreenBuffers(); // nothing left: destroys nothing
}
