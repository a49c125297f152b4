// Frames whose headers claim large canvases: their sizes, the work a scaled
// or turned draw does for them, and a pane tiled with a frame.
#include "common/shapefile.h"
#include "common/testsupport/shapebytes.h"
#include "platform/gfx.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using zrtest::OneImageArchive;
using zrtest::ShapeHeader;

struct Window {
    GfxWindow* window;
    GfxPane* pane;
    Window(int w, int h, int x0, int y0, int x1, int y1)
        : window(GfxCreateWindow(w, h)), pane(GfxCreatePane(window, x0, y0, x1, y1)) {}
    ~Window() {
        GfxDestroyPane(pane);
        GfxDestroyWindow(window);
    }
};

// A canvas of width x height holding `pixels` (w x h, 255 transparent) with
// its top left at (x, y), stored with the header's box around exactly those
// pixels, or around the whole canvas with `wholeBox` (every row stored).
std::vector<uint8_t> PlacedArchive(int width, int height, int x, int y,
                                   const std::vector<uint8_t>& pixels, int w, int h,
                                   bool wholeBox) {
    std::vector<uint8_t> codes;
    if (!wholeBox) {
        for (int r = 0; r < h; ++r)
            zr::EncodeShapeRow(pixels.data() + std::size_t(r) * w, w, codes);
        return OneImageArchive(ShapeHeader(width, height, x, y, x + w - 1, y + h - 1), codes);
    }
    std::vector<uint8_t> row(static_cast<std::size_t>(width));
    for (int r = 0; r < height; ++r) {
        std::fill(row.begin(), row.end(), zr::kShapeTransparent);
        if (r >= y && r < y + h)
            std::copy_n(pixels.begin() + std::ptrdiff_t(r - y) * w, w, row.begin() + x);
        zr::EncodeShapeRow(row.data(), width, codes);
    }
    return OneImageArchive(ShapeHeader(width, height, 0, 0, width - 1, height - 1), codes);
}

} // namespace

// Sizes come back as two numbers: a canvas 32768 or 65536 wide, or 65536
// high, keeps its size (packed into one int they overflowed or read as 0).
TEST(GfxFrameBounds, FrameSizesReachTheirWholeRange) {
    const std::pair<int, int> cases[] = {{32767, 1}, {32768, 2}, {65536, 65536}, {1, 65536}};
    for (auto [w, h] : cases) {
        const auto bytes = OneImageArchive(ShapeHeader(w, h, 0, 0, 0, 0), {2, 7, 0});
        const GfxFrameSize size = GfxShapeFrameSize({bytes.data(), bytes.size()}, 0);
        EXPECT_EQ(size.width, w);
        EXPECT_EQ(size.height, h);
    }
}

// An archive whose image claims 45000 rows in 3 bytes is no archive to draw
// from: nothing is counted, sized or drawn, turned or not.
TEST(GfxFrameBounds, AnImageClaimingMoreRowsThanItsBytesIsNotDrawn) {
    const auto bytes = OneImageArchive(ShapeHeader(4, 45000, 0, 0, 3, 44999), {4, 40, 0});
    const GfxShape shape{bytes.data(), bytes.size()};
    EXPECT_EQ(GfxShapeFrameCount(shape), 0);
    EXPECT_EQ(GfxShapeFrameSize(shape, 0).width, 0);
    Window s(64, 64, 0, 0, 63, 63);
    GfxFill(s.pane, 0);
    uint8_t work[16];
    GfxDrawFrame(s.pane, shape, 0, 0, 0);
    GfxDrawFrameScaled(s.pane, shape, 0, 0, 0, work, 450, 65536, 65536, 0);
    GfxImage image;
    EXPECT_FALSE(GfxScaleFrame(shape, 0, 450, 65536, 65536, image));
    for (uint8_t v : s.window->pixels)
        ASSERT_EQ(v, 0);
}

// A turned or scaled frame is worked out only where its visible pixels can
// land: the same picture stored with its box tight around the pixels and
// with the box over the whole canvas draws the same, at every angle, scale
// and mirroring, whole or cut by the pane.
TEST(GfxFrameBounds, TurnedFramesDrawTheSameFromTheirVisibleBox) {
    std::vector<uint8_t> px(5 * 3);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = i == 7 ? 255 : uint8_t(20 + i);
    const auto tight = PlacedArchive(30, 20, 17, 4, px, 5, 3, false);
    const auto whole = PlacedArchive(30, 20, 17, 4, px, 5, 3, true);
    Window a(80, 70, 0, 0, 79, 69), b(80, 70, 0, 0, 79, 69);
    const GfxPane cut{a.window, 31, 22, 45, 40}, cutB{b.window, 31, 22, 45, 40};
    uint8_t work[600];
    for (int32_t scale : {65536, 150000, -65536, -40000})
        for (int32_t angle : {0, 1, 450, 900, 1337, 2700, -600})
            for (bool clipped : {false, true}) {
                GfxFill(a.pane, 3);
                GfxFill(b.pane, 3);
                GfxDrawFrameScaled(clipped ? &cut : a.pane, {tight.data(), tight.size()}, 0, 20, 18,
                                   work, angle, scale, 65536, 0);
                GfxDrawFrameScaled(clipped ? &cutB : b.pane, {whole.data(), whole.size()}, 0, 20,
                                   18, work, angle, scale, 65536, 0);
                ASSERT_EQ(a.window->pixels, b.window->pixels)
                    << "angle " << angle << " scale " << scale << " clipped " << clipped;
                int drawn = 0;
                for (uint8_t v : a.window->pixels)
                    drawn += v != 3;
                EXPECT_GT(drawn, clipped ? -1 : 3) << angle << " " << scale;
            }
    // The picture kept for later draws covers only that reach too.
    GfxImage image;
    ASSERT_TRUE(GfxScaleFrame({tight.data(), tight.size()}, 0, 450, 65536, 65536, image));
    EXPECT_LE(image.width, 5 + 3 + 5);
    EXPECT_LE(image.height, 5 + 3 + 5);
    EXPECT_EQ(image.boxWidth, 30);
}

// One pixel on a 65536 x 65536 canvas, turned: drawn where the turn puts it
// from a picture of a few pixels, not from the canvas.
TEST(GfxFrameBounds, AVastCanvasWithOnePixelTurnsCheaply) {
    const auto bytes =
        OneImageArchive(ShapeHeader(65536, 65536, 32768, 32767, 32768, 32767), {2, 99, 0});
    const GfxShape shape{bytes.data(), bytes.size()};
    GfxImage image;
    ASSERT_TRUE(GfxScaleFrame(shape, 0, 1800, 65536, 65536, image));
    EXPECT_LE(image.width * image.height, 49);
    int found = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixels[std::size_t(y * image.width + x)] == 99) {
                // Half a turn about the centre (32768, 32768) moves pixel
                // (32768, 32767) to (32767, 32768).
                EXPECT_EQ(image.x + x, 32767);
                EXPECT_EQ(image.y + y, 32768);
                ++found;
            }
    EXPECT_EQ(found, 1);
    Window s(20, 20, 0, 0, 19, 19);
    GfxFill(s.pane, 0);
    uint8_t work[4];
    GfxDrawFrameScaled(s.pane, shape, 0, -32760, -32760, work, 1800, 65536, 65536, 0);
    EXPECT_EQ(GfxGetPixel(s.pane, 7, 8), 99);
}

// A draw cut by its pane decodes only the part of the frame the pane can
// show; what it shows is what the whole draw shows there, at every angle,
// scale and mirroring, wherever the cut lies.
TEST(GfxFrameBounds, ACutDrawShowsWhatTheWholeDrawShows) {
    const int fw = 41, fh = 29;
    std::vector<uint8_t> px(std::size_t(fw) * fh);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = i % 13 == 5 ? 255 : uint8_t(i % 250);
    const auto bytes = PlacedArchive(50, 40, 6, 5, px, fw, fh, false);
    const GfxShape shape{bytes.data(), bytes.size()};
    Window whole(120, 100, 0, 0, 119, 99), cut(120, 100, 0, 0, 119, 99);
    const GfxPane cuts[] = {{cut.window, 40, 30, 52, 41},
                            {cut.window, 0, 0, 30, 99},
                            {cut.window, 70, 60, 119, 99},
                            {cut.window, 55, 0, 57, 99}};
    uint8_t work[4];
    for (int32_t scale : {65536, 150000, -65536, -40000, 20000})
        for (int32_t angle : {0, 1, 450, 900, 1337, 2700, -600})
            for (const GfxPane& pane : cuts) {
                GfxFill(whole.pane, 3);
                GfxFill(cut.pane, 3);
                GfxDrawFrameScaled(whole.pane, shape, 0, 30, 25, work, angle, scale, scale, 0);
                const GfxPane shifted{cut.window, pane.x0, pane.y0, pane.x1, pane.y1};
                GfxDrawFrameScaled(&shifted, shape, 0, 30 - pane.x0, 25 - pane.y0, work, angle,
                                   scale, scale, 0);
                for (int y = pane.y0; y <= pane.y1; ++y)
                    for (int x = pane.x0; x <= pane.x1; ++x)
                        ASSERT_EQ(GfxGetPixel(cut.pane, x, y), GfxGetPixel(whole.pane, x, y))
                            << "angle " << angle << " scale " << scale << " at " << x << "," << y;
            }
}

// A scaled picture is drawn by its spans of drawn pixels: it shows what
// drawing it pixel by pixel shows, plain, through a colour table (one that
// makes a colour transparent too) and as a shadow, wherever the pane cuts
// it and whatever holes it has.
TEST(GfxFrameBounds, APictureDrawnByItsSpansShowsWhatItsPixelsShow) {
    const int fw = 37, fh = 21;
    std::vector<uint8_t> px(std::size_t(fw) * fh);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = i % 11 == 4 || i % 17 < 3 || i / fw == 9 ? 255 : uint8_t(10 + i % 200);
    const auto bytes = PlacedArchive(45, 30, 3, 4, px, fw, fh, false);
    const GfxShape shape{bytes.data(), bytes.size()};
    uint8_t shifted[256], dark[256];
    for (int i = 0; i < 256; ++i) {
        shifted[i] = uint8_t(i % 7 == 0 ? 255 : (i + 3) % 255);
        dark[i] = uint8_t(i / 2);
    }
    Window spans(90, 70, 10, 8, 79, 61), pixels(90, 70, 10, 8, 79, 61);
    for (int32_t angle : {0, 450, 1337})
        for (int32_t scale : {65536, 98304, -40000}) {
            GfxImage image;
            ASSERT_TRUE(GfxScaleFrame(shape, 0, angle, scale, scale, image));
            ASSERT_FALSE(image.rowSpans.empty());
            GfxImage plain = image;
            plain.rowSpans.clear();
            plain.spans.clear();
            for (const uint8_t* table :
                 std::initializer_list<const uint8_t*>{nullptr, shifted, dark})
                for (auto [x, y] : {std::pair{20, 15}, {-30, -12}, {50, 40}, {-5, 30}, {60, -20}}) {
                    for (Window* w : {&spans, &pixels})
                        for (std::size_t i = 0; i < w->window->pixels.size(); ++i)
                            w->window->pixels[i] = uint8_t(i * 13 % 251);
                    GfxSetShadeTable(table == dark ? dark : nullptr);
                    GfxDrawImage(spans.pane, image, x, y, table);
                    GfxDrawImage(pixels.pane, plain, x, y, table);
                    GfxSetShadeTable(nullptr);
                    ASSERT_EQ(spans.window->pixels, pixels.window->pixels)
                        << "angle " << angle << " scale " << scale << " at " << x << "," << y
                        << (table == dark ? " shadow"
                            : table       ? " table"
                                          : "");
                }
        }
}

// Scaled draws share their working pixels: a draw after a larger frame's
// (solid, of another colour) shows exactly what it shows alone, its
// transparent pixels included, turned or not.
TEST(GfxFrameBounds, AScaledDrawAfterALargerOneShowsWhatItShowsAlone) {
    const int bw = 90, bh = 70, fw = 23, fh = 17;
    const std::vector<uint8_t> solid(std::size_t(bw) * bh, 9);
    std::vector<uint8_t> px(std::size_t(fw) * fh);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = i % 3 == 0 ? 255 : uint8_t(20 + i % 50);
    const auto big = PlacedArchive(bw, bh, 0, 0, solid, bw, bh, false);
    const auto small = PlacedArchive(30, 20, 4, 2, px, fw, fh, false);
    const GfxShape bigShape{big.data(), big.size()}, smallShape{small.data(), small.size()};
    Window alone(100, 80, 0, 0, 99, 79), after(100, 80, 0, 0, 99, 79);
    uint8_t work[4];
    for (int32_t angle : {0, 450, 1337})
        for (int32_t scale : {65536, 100000, -50000}) {
            GfxFill(alone.pane, 3);
            GfxDrawFrameScaled(alone.pane, smallShape, 0, 20, 15, work, angle, scale, scale, 0);
            GfxFill(after.pane, 3);
            GfxDrawFrameScaled(after.pane, bigShape, 0, 0, 0, work, angle, 65536, 65536, 0);
            GfxFill(after.pane, 3);
            GfxDrawFrameScaled(after.pane, smallShape, 0, 20, 15, work, angle, scale, scale, 0);
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 100; ++x)
                    ASSERT_EQ(GfxGetPixel(after.pane, x, y), GfxGetPixel(alone.pane, x, y))
                        << "angle " << angle << " scale " << scale << " at " << x << "," << y;
        }
}

// The work of one scaled draw is bounded: the largest box an archive may
// hold, turned or doubled, is made; scaled three times it would ask for more
// than a picture may hold, and nothing is made or drawn.
TEST(GfxFrameBounds, AScaledPictureHasABoundedSize) {
    const int side = 1024;
    ASSERT_EQ(int64_t(side) * side, zr::kShapeMaxBoxPixels);
    const std::vector<uint8_t> px(std::size_t(side) * side, 9);
    const auto bytes = PlacedArchive(side, side, 0, 0, px, side, side, false);
    const GfxShape shape{bytes.data(), bytes.size()};
    ASSERT_EQ(GfxShapeFrameCount(shape), 1);
    const struct Case {
        int32_t angle, scale;
        bool made;
    } cases[] = {{0, 65536, true},      {450, 65536, true},      {0, 131072, true},
                 {0, 3 * 65536, false}, {450, 3 * 65536, false}, {0, -3 * 65536, false}};
    for (const Case& c : cases) {
        GfxImage image;
        EXPECT_EQ(GfxScaleFrame(shape, 0, c.angle, c.scale, c.scale, image), c.made)
            << c.angle << " " << c.scale;
        if (c.made)
            EXPECT_EQ(image.pixels[std::size_t(image.height / 2) * image.width + image.width / 2],
                      9)
                << c.angle << " " << c.scale;
        else
            EXPECT_TRUE(image.pixels.empty());
    }
}

// A pane tiled with a frame looks exactly as if the frame had been drawn at
// every multiple of its size, for specks, small and large tiles, tiles with
// holes, and panes that start off their window or inside it.
TEST(GfxFrameBounds, TilingMatchesAFrameDrawnOnEveryTile) {
    const struct Case {
        int w, h;
        GfxPane area; // window 0 for the test's own window
    } cases[] = {
        {1, 1, {nullptr, 0, 0, 52, 37}},   {3, 2, {nullptr, 0, 0, 52, 37}},
        {7, 5, {nullptr, 4, 3, 40, 30}},   {7, 5, {nullptr, -9, -4, 52, 37}},
        {60, 45, {nullptr, 0, 0, 52, 37}}, {60, 45, {nullptr, -20, -30, 30, 20}},
        {53, 38, {nullptr, 0, 0, 52, 37}}, {2, 9, {nullptr, 11, 0, 11, 37}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> px(std::size_t(c.w) * c.h);
        for (std::size_t i = 0; i < px.size(); ++i)
            px[i] = i % 4 == 1 ? 255 : uint8_t(30 + i % 50);
        std::string error;
        const auto bytes =
            *zr::BuildShapeArchive({zr::EncodeShapeFrame(px.data(), c.w, c.h)}, {}, error);
        const GfxShape shape{bytes.data(), bytes.size()};
        Window tiled(53, 38, 0, 0, 52, 37), drawn(53, 38, 0, 0, 52, 37);
        GfxPane t = c.area, d = c.area;
        t.window = tiled.window;
        d.window = drawn.window;
        GfxFill(tiled.pane, 1);
        GfxFill(drawn.pane, 1);
        GfxFillTiled(&t, 6, shape, 0);
        GfxFill(&d, 6);
        for (int y = 0; y < GfxPaneHeight(&d); y += c.h)
            for (int x = 0; x < GfxPaneWidth(&d); x += c.w)
                GfxDrawFrame(&d, shape, 0, x, y);
        EXPECT_EQ(tiled.window->pixels, drawn.window->pixels)
            << c.w << " x " << c.h << " from " << c.area.x0 << "," << c.area.y0;
    }
    // A missing frame leaves the fill.
    Window s(8, 8, 0, 0, 7, 7);
    GfxFillTiled(s.pane, 5, {}, 0);
    EXPECT_EQ(GfxGetPixel(s.pane, 7, 7), 5);
}
