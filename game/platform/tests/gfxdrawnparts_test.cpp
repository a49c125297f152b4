// The parts of a window drawn on since they were last taken: every pixel any
// drawing changes lies in a box taken, each tile is taken once, and a
// window that keeps no drawn parts reports none.
#include "common/shapefile.h"
#include "platform/gfx.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kCanvasWidth = 100, kCanvasHeight = 70;

struct DrawnCanvas {
    GfxWindow* window = GfxCreateWindow(kCanvasWidth, kCanvasHeight);
    // A pane off the window's corner, cut by its right and bottom edges.
    GfxPane* pane = GfxCreatePane(window, 37, 21, 109, 79);
    DrawnCanvas() { GfxKeepDrawnParts(window); }
    ~DrawnCanvas() {
        GfxDestroyPane(pane);
        GfxDestroyWindow(window);
    }
};

bool InsideBox(const zr::ScreenBox& b, int x, int y) {
    return b.x0 <= x && x < b.x1 && b.y0 <= y && y < b.y1;
}

// A frame of 5 x 4 with a transparent corner, and an archive of it.
std::vector<uint8_t> FrameArchive() {
    std::vector<uint8_t> canvas(20, 44);
    canvas[0] = 255;
    std::vector<zr::ShapeFrame> frames{zr::EncodeShapeFrame(canvas.data(), 5, 4)};
    std::string error;
    return *zr::BuildShapeArchive(frames, {}, error);
}

} // namespace

TEST(GfxDrawnParts, EveryPixelADrawingChangesLiesInABoxTaken) {
    const std::vector<uint8_t> archive = FrameArchive();
    const GfxShape shape{archive.data(), archive.size()};
    GfxImage turned;
    ASSERT_TRUE(GfxScaleFrame(shape, 0, 300, 98304, 98304, turned));
    std::vector<uint8_t> work(64);
    GfxWindow* other = GfxCreateWindow(kCanvasWidth, kCanvasHeight);
    other->pixels.assign(other->pixels.size(), 90);
    GfxPane* otherPane = GfxCreatePane(other, 0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
    struct Case {
        const char* what;
        std::function<void(const GfxPane*)> draw;
    };
    const Case cases[] = {
        {"a fill", [](const GfxPane* p) { GfxFill(p, 5); }},
        {"a pixel", [](const GfxPane* p) { GfxSetPixel(p, 30, 17, 6); }},
        {"a line off both edges", [](const GfxPane* p) { GfxLine(p, -40, 3, 80, 41, 7); }},
        {"an ellipse", [](const GfxPane* p) { GfxEllipse(p, 20, 20, 18, 9, 8); }},
        {"a copy", [&](const GfxPane* p) { GfxCopy(otherPane, 3, 4, p, 12, 30, -1); }},
        {"a keyed copy", [&](const GfxPane* p) { GfxCopy(otherPane, 0, 0, p, -6, 40, 0); }},
        {"a frame at the edge", [&](const GfxPane* p) { GfxDrawFrame(p, shape, 0, 60, 45); }},
        {"a translated frame",
         [&](const GfxPane* p) { GfxDrawFrameTranslated(p, shape, 0, 11, 2); }},
        {"a scaled, turned frame",
         [&](const GfxPane* p) {
             GfxDrawFrameScaled(p, shape, 0, 25, 9, work.data(), 450, 131072, 98304, 0);
         }},
        {"an image", [&](const GfxPane* p) { GfxDrawImage(p, turned, 50, 8, nullptr); }},
        {"a tiled fill", [&](const GfxPane* p) { GfxFillTiled(p, 3, shape, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawnCanvas canvas;
        // A ground the drawing changes wherever it draws.
        canvas.window->pixels.assign(canvas.window->pixels.size(), 200);
        GfxTakeDrawnBoxes(canvas.window);
        const std::vector<uint8_t> before = canvas.window->pixels;
        c.draw(canvas.pane);
        const std::vector<zr::ScreenBox> boxes = GfxTakeDrawnBoxes(canvas.window);
        int changed = 0;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) {
                const std::size_t at = std::size_t(y) * kCanvasWidth + std::size_t(x);
                if (canvas.window->pixels[at] == before[at]) continue;
                ++changed;
                bool covered = false;
                for (const zr::ScreenBox& b : boxes)
                    covered = covered || InsideBox(b, x, y);
                EXPECT_TRUE(covered) << "pixel " << x << "," << y;
            }
        EXPECT_GT(changed, 0) << "the drawing changed something";
        EXPECT_TRUE(GfxTakeDrawnBoxes(canvas.window).empty()) << "taken once";
    }
    GfxDestroyPane(otherPane);
    GfxDestroyWindow(other);
}

// Boxes of whole tiles cut to the window, no tile in two boxes; drawing
// nowhere near a tile leaves it out.
TEST(GfxDrawnParts, BoxesCoverEachDrawnTileOnceAndNoOther) {
    DrawnCanvas canvas;
    const std::vector<zr::ScreenBox> first = GfxTakeDrawnBoxes(canvas.window);
    ASSERT_EQ(first.size(), 1u) << "a window at first counts as drawn all over";
    EXPECT_EQ(first[0].x0, 0);
    EXPECT_EQ(first[0].y0, 0);
    EXPECT_EQ(first[0].x1, kCanvasWidth);
    EXPECT_EQ(first[0].y1, kCanvasHeight);

    const GfxPane whole{canvas.window, 0, 0, kCanvasWidth - 1, kCanvasHeight - 1};
    GfxSetPixel(&whole, 3, 3, 1);                       // tile (0, 0)
    GfxSetPixel(&whole, 99, 69, 1);                     // the last tile, cut by the window
    const GfxPane block{canvas.window, 20, 20, 47, 40}; // tiles 1..2 by 1..2
    GfxFill(&block, 2);
    const std::vector<zr::ScreenBox> boxes = GfxTakeDrawnBoxes(canvas.window);
    std::vector<int> counted(std::size_t(kCanvasWidth * kCanvasHeight), 0);
    for (const zr::ScreenBox& b : boxes) {
        EXPECT_EQ(b.x0 % kGfxDrawnTile, 0);
        EXPECT_EQ(b.y0 % kGfxDrawnTile, 0);
        EXPECT_LE(b.x1, kCanvasWidth);
        EXPECT_LE(b.y1, kCanvasHeight);
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                ++counted[std::size_t(y * kCanvasWidth + x)];
    }
    auto count = [&](int x, int y) { return counted[std::size_t(y * kCanvasWidth + x)]; };
    EXPECT_EQ(count(0, 0), 1);
    EXPECT_EQ(count(15, 15), 1);
    EXPECT_EQ(count(16, 16), 1);
    EXPECT_EQ(count(47, 47), 1);
    EXPECT_EQ(count(99, 69), 1);
    EXPECT_EQ(count(96, 64), 1);
    EXPECT_EQ(count(48, 20), 0) << "a tile the fill did not reach";
    EXPECT_EQ(count(16, 0), 0);
    EXPECT_EQ(count(80, 50), 0);
    for (int v : counted)
        EXPECT_LE(v, 1);
}

TEST(GfxDrawnParts, AWindowThatKeepsNoDrawnPartsReportsNone) {
    GfxWindow* window = GfxCreateWindow(20, 20);
    const GfxPane whole{window, 0, 0, 19, 19};
    GfxFill(&whole, 4);
    GfxMarkDrawn(window, 0, 0, 19, 19);
    EXPECT_TRUE(GfxTakeDrawnBoxes(window).empty());
    GfxDestroyWindow(window);
}
