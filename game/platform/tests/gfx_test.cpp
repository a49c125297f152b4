#include "common/ilbm.h"
#include "common/shapefile.h"
#include "platform/gfx.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Surface {
    GfxWindow* window = GfxCreateWindow(40, 30);
    GfxPane* pane = GfxCreatePane(window, 10, 5, 19, 14); // 10 x 10
    ~Surface() {
        GfxDestroyPane(pane);
        GfxDestroyWindow(window);
    }
    uint8_t At(int x, int y) const { return window->pixels[std::size_t(y) * 40 + x]; }
};

// An archive of the given canvases (255 transparent).
std::vector<uint8_t> Archive(const std::vector<std::vector<uint8_t>>& canvases, int w, int h) {
    std::vector<zr::ShapeFrame> frames;
    for (const auto& c : canvases)
        frames.push_back(zr::EncodeShapeFrame(c.data(), w, h));
    std::string error;
    return *zr::BuildShapeArchive(frames, {}, error);
}

} // namespace

TEST(Gfx, DrawingIsClippedToThePane) {
    Surface s;
    GfxFill(s.pane, 7);
    EXPECT_EQ(s.At(10, 5), 7);
    EXPECT_EQ(s.At(19, 14), 7);
    EXPECT_EQ(s.At(9, 5), 0);
    EXPECT_EQ(s.At(20, 14), 0);
    GfxLine(s.pane, -5, 0, 30, 0, 9); // runs off both sides
    EXPECT_EQ(s.At(9, 5), 0);
    EXPECT_EQ(s.At(10, 5), 9);
    EXPECT_EQ(s.At(20, 5), 0);
    EXPECT_EQ(GfxGetPixel(s.pane, 10, 0), -1);
    GfxSetPixel(s.pane, 3, 4, 12);
    EXPECT_EQ(GfxGetPixel(s.pane, 3, 4), 12);
    GfxFill(s.pane, 1073741824 | 3); // bit 30: the low byte fills
    EXPECT_EQ(s.At(15, 10), 3);
}

// A row of pixels set at once lands where setting them one by one puts
// them, cut by the pane, its window and a held box alike, and counts as
// drawn there.
TEST(Gfx, APixelRowSetsWhatItsPixelsSetOneByOne) {
    const uint8_t values[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const struct Case {
        int x0, y0, x1, y1; // the pane
        bool held;
        int x, y, n;
    } cases[] = {
        {10, 5, 19, 14, false, 2, 3, 5},   {10, 5, 19, 14, false, -4, 0, 12},
        {10, 5, 19, 14, false, 6, 9, 12},  {10, 5, 19, 14, false, -20, 2, 12},
        {10, 5, 19, 14, false, 3, -1, 12}, {10, 5, 19, 14, false, 3, 10, 12},
        {-6, -3, 8, 6, false, 0, 3, 12},   {30, 25, 45, 35, false, 2, 4, 12},
        {10, 5, 19, 14, true, -2, 4, 12},  {10, 5, 19, 14, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Surface row, one;
        GfxPane* panes[] = {GfxCreatePane(row.window, c.x0, c.y0, c.x1, c.y1),
                            GfxCreatePane(one.window, c.x0, c.y0, c.x1, c.y1)};
        for (GfxPane* p : panes) {
            GfxKeepDrawnParts(p->window);
            GfxTakeDrawnBoxes(p->window);
            if (c.held) GfxHoldDrawingTo(p, c.x0 + 1, c.y0, c.x0 + 4, c.y1);
        }
        GfxSetPixelRow(panes[0], c.x, c.y, values, c.n);
        for (int i = 0; i < c.n; ++i)
            GfxSetPixel(panes[1], c.x + i, c.y, values[i]);
        EXPECT_EQ(row.window->pixels, one.window->pixels) << c.x << "," << c.y << " " << c.n;
        const auto a = GfxTakeDrawnBoxes(row.window), b = GfxTakeDrawnBoxes(one.window);
        ASSERT_EQ(a.size(), b.size()) << c.x << "," << c.y;
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_TRUE(a[i].x0 == b[i].x0 && a[i].y0 == b[i].y0 && a[i].x1 == b[i].x1 &&
                        a[i].y1 == b[i].y1);
        for (GfxPane* p : panes)
            GfxDestroyPane(p);
    }
}

TEST(Gfx, LinesDrawBothEndsAndEllipsesAreSymmetric) {
    Surface s;
    GfxLine(s.pane, 1, 1, 6, 3, 5);
    EXPECT_EQ(GfxGetPixel(s.pane, 1, 1), 5);
    EXPECT_EQ(GfxGetPixel(s.pane, 6, 3), 5);
    GfxFill(s.pane, 0);
    GfxEllipse(s.pane, 4, 4, 3, 2, 8);
    for (auto [x, y] : {std::pair{7, 4}, {1, 4}, {4, 6}, {4, 2}})
        EXPECT_EQ(GfxGetPixel(s.pane, x, y), 8);
    EXPECT_EQ(GfxGetPixel(s.pane, 4, 4), 0);
}

// A line is the same line wherever the pane cuts it: drawn whole, and
// with one end or both cut off, it sets the same pixels inside the cut,
// in every direction.
TEST(Gfx, ALineCutByThePaneKeepsItsPixels) {
    const struct Line {
        int x0, y0, x1, y1;
    } lines[] = {{2, 3, 27, 11},  {27, 11, 2, 3},  {4, 25, 9, 1},  {9, 1, 4, 25},
                 {1, 14, 28, 14}, {15, 2, 15, 26}, {3, 3, 26, 26}, {26, 3, 3, 26}};
    for (const Line& l : lines) {
        GfxWindow* window = GfxCreateWindow(40, 30);
        GfxWindow* cutWindow = GfxCreateWindow(40, 30);
        GfxPane* whole = GfxCreatePane(window, 5, 2, 34, 29);
        // Cut off the first and last few columns and rows of the line's box.
        GfxPane* cut = GfxCreatePane(cutWindow, 5, 2, 34, 29);
        GfxHoldDrawingTo(cut, 5 + std::min(l.x0, l.x1) + 2, 2 + std::min(l.y0, l.y1) + 2,
                         5 + std::max(l.x0, l.x1) - 1, 2 + std::max(l.y0, l.y1) - 3);
        GfxLine(whole, l.x0, l.y0, l.x1, l.y1, 6);
        GfxLine(cut, l.x0, l.y0, l.x1, l.y1, 6);
        int drawn = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const std::size_t at = std::size_t(y) * 40 + std::size_t(x);
                const bool inside =
                    x >= cut->heldX0 && x <= cut->heldX1 && y >= cut->heldY0 && y <= cut->heldY1;
                drawn += window->pixels[at] == 6;
                ASSERT_EQ(cutWindow->pixels[at], inside ? window->pixels[at] : 0)
                    << l.x0 << "," << l.y0 << " to " << l.x1 << "," << l.y1 << " at " << x << ","
                    << y;
            }
        EXPECT_EQ(drawn, std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0)) + 1);
        GfxDestroyPane(whole);
        GfxDestroyPane(cut);
        GfxDestroyWindow(window);
        GfxDestroyWindow(cutWindow);
    }
}

TEST(Gfx, KeyedCopySkipsTheKeyForTheTargetsSize) {
    Surface s;
    GfxPane* src = GfxCreatePane(s.window, 0, 20, 39, 29);
    GfxFill(src, 4);
    GfxSetPixel(src, 1, 0, 6);
    GfxFill(s.pane, 2);
    GfxCopy(src, 0, 0, s.pane, 0, 0, 4);
    EXPECT_EQ(GfxGetPixel(s.pane, 0, 0), 2);
    EXPECT_EQ(GfxGetPixel(s.pane, 1, 0), 6);
    GfxCopy(src, 0, 0, s.pane, 0, 0, -1);
    EXPECT_EQ(GfxGetPixel(s.pane, 0, 0), 4);
    EXPECT_EQ(s.At(20, 5), 0); // nothing beyond the target pane
    GfxDestroyPane(src);
}

TEST(Gfx, ArchiveFramesDrawPlainTranslatedScaledAndCaptureBack) {
    std::vector<uint8_t> a(16, 255), b(16, 255);
    a[0] = 20, a[5] = 21, a[15] = 22;
    for (int i = 4; i < 8; ++i)
        b[std::size_t(i)] = 30;
    const auto bytes = Archive({a, b}, 4, 4);
    const GfxShape shape{bytes.data(), bytes.size()};
    ASSERT_EQ(GfxShapeFrameCount(shape), 2);
    EXPECT_EQ(GfxShapeFrameSize(shape, 0).width, 4);
    EXPECT_EQ(GfxShapeFrameSize(shape, 0).height, 4);
    EXPECT_EQ(GfxShapeFrameSize(shape, 2).width, 0);
    EXPECT_EQ(GfxShapeFrameSize(shape, 2).height, 0);

    Surface s;
    for (int f = 0; f < 2; ++f) {
        GfxFill(s.pane, 9);
        GfxDrawFrame(s.pane, shape, f, 2, 3);
        const auto& src = f == 0 ? a : b;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const uint8_t v = src[std::size_t(y * 4 + x)];
                EXPECT_EQ(GfxGetPixel(s.pane, 2 + x, 3 + y), v == 255 ? 9 : v) << f << x << y;
            }
    }
    uint8_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = uint8_t(i >= 16 && i <= 127 ? i + 112 : i);
    GfxSelectTable(table);
    GfxFill(s.pane, 0);
    GfxDrawFrameTranslated(s.pane, shape, 0, 0, 0);
    EXPECT_EQ(GfxGetPixel(s.pane, 0, 0), 132);

    std::vector<uint8_t> work(16);
    GfxFill(s.pane, 255);
    GfxDrawFrameScaled(s.pane, shape, 1, 0, 0, work.data(), 0, 131072, 131072, 0);
    EXPECT_EQ(GfxGetPixel(s.pane, 0, 2), 30);
    EXPECT_EQ(GfxGetPixel(s.pane, 7, 3), 30);
    EXPECT_EQ(GfxGetPixel(s.pane, 0, 4), 255);
    GfxDrawFrameScaled(s.pane, shape, 1, 0, 0, nullptr, 0, 65536, 65536, 0); // no work area

    // The captured pane decodes back to what was drawn.
    const int32_t need = GfxCapturePane(s.pane, 255, 8, 8, nullptr);
    std::vector<uint8_t> image(static_cast<std::size_t>(need), 0);
    ASSERT_EQ(GfxCapturePane(s.pane, 255, 8, 8, image.data()), need);
    const auto header = zr::ReadShapeImageHeader(image.data());
    EXPECT_EQ(header.CanvasWidth(), 8);
    EXPECT_EQ(header.top, 2);
    EXPECT_EQ(header.bottom, 3);
}

// A shadow drawn through the shade table darkens each pixel under it by the
// table, whatever colour the picture has; the picture's transparent pixels
// leave the ground alone; through an ordinary table the picture's colours
// are drawn. The same whether the frame is drawn as it is or scaled.
TEST(Gfx, ShadowsDarkenWhatLiesBelowThem) {
    std::vector<uint8_t> shadow(16, 255);
    for (int i = 0; i < 8; ++i)
        shadow[std::size_t(i)] = uint8_t(i % 2 ? 50 : 60); // rows 0 and 1, two colours
    shadow[4] = 255;                                       // a hole in row 1
    const auto bytes = Archive({shadow}, 4, 4);
    const GfxShape shape{bytes.data(), bytes.size()};
    uint8_t shade[256];
    for (int i = 0; i < 256; ++i)
        shade[i] = uint8_t(i / 2);
    GfxSetShadeTable(shade);
    GfxSelectTable(shade);
    std::vector<uint8_t> work(64);
    for (const bool scaled : {false, true}) {
        Surface s;
        GfxFill(s.pane, 100);
        for (int y = 0; y < 4; ++y)
            GfxSetPixel(s.pane, 0, y, 40); // a strip of other ground
        if (scaled)
            GfxDrawFrameScaled(s.pane, shape, 0, 0, 0, work.data(), 0, 65536, 65536, 1);
        else
            GfxDrawFrameTranslated(s.pane, shape, 0, 0, 0);
        const std::pair<std::pair<int, int>, int> cases[] = {
            {{0, 0}, 20}, // other ground under the shadow
            {{1, 0}, 50},  {{3, 0}, 50}, {{1, 1}, 50}, {{0, 1}, 40}, // the hole
            {{0, 2}, 40},  // other ground beside the shadow
            {{2, 2}, 100}, // ground beside the shadow
        };
        for (const auto& [at, want] : cases)
            EXPECT_EQ(GfxGetPixel(s.pane, at.first, at.second), want)
                << (scaled ? "scaled " : "") << at.first << "," << at.second;
    }
    // A table that is not the shade table recolours the picture.
    uint8_t plain[256];
    for (int i = 0; i < 256; ++i)
        plain[i] = uint8_t(i);
    GfxSelectTable(plain);
    Surface s;
    GfxFill(s.pane, 100);
    GfxDrawFrameTranslated(s.pane, shape, 0, 0, 0);
    EXPECT_EQ(GfxGetPixel(s.pane, 0, 0), 60);
    EXPECT_EQ(GfxGetPixel(s.pane, 1, 0), 50);
    GfxSetShadeTable(nullptr);
    GfxSelectTable(nullptr);
}

// A frame drawn over the edges of a pane that itself runs over the edges of
// its window lands exactly where the frame's canvas, the pane and the window
// overlap; rows that run past a canvas said to be smaller are cut there.
TEST(Gfx, FramesAreClippedToThePaneAndTheWindow) {
    const std::vector<uint8_t> opaque(8 * 6, 40);
    const auto bytes = Archive({opaque, opaque}, 8, 6);
    auto shrunk = bytes;
    uint8_t* second = shrunk.data() + zr::ReadLe32(shrunk.data() + 16);
    second[0] = 2; // height - 1: a canvas of 5 x 3
    second[2] = 4; // width - 1
    const GfxShape shape{shrunk.data(), shrunk.size()};
    uint8_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = uint8_t(i + 1);
    GfxSelectTable(table);
    Surface s;
    const GfxPane panes[] = {{s.window, -5, -4, 12, 9}, {s.window, 30, 22, 45, 35}};
    for (const GfxPane& pane : panes)
        for (auto [x, y] : {std::pair{-6, -5}, {-2, 3}, {10, 7}, {14, 11}, {3, -3}, {-20, 0}})
            for (int frame : {0, 1})
                for (bool translated : {false, true}) {
                    std::fill(s.window->pixels.begin(), s.window->pixels.end(), 0);
                    if (translated)
                        GfxDrawFrameTranslated(&pane, shape, frame, x, y);
                    else
                        GfxDrawFrame(&pane, shape, frame, x, y);
                    for (int wy = 0; wy < 30; ++wy)
                        for (int wx = 0; wx < 40; ++wx) {
                            const int fx = wx - pane.x0 - x, fy = wy - pane.y0 - y;
                            const bool inPane =
                                wx >= pane.x0 && wx <= pane.x1 && wy >= pane.y0 && wy <= pane.y1;
                            const bool inFrame =
                                fx >= 0 && fx < (frame ? 5 : 8) && fy >= 0 && fy < (frame ? 3 : 6);
                            ASSERT_EQ(s.At(wx, wy), inPane && inFrame ? (translated ? 41 : 40) : 0)
                                << pane.x0 << " " << x << "," << y << " at " << wx << "," << wy;
                        }
                }
    GfxSelectTable(nullptr);
}

// A turned frame keeps all of itself: its picture has a transparent border
// however it is turned, scaled or mirrored.
TEST(Gfx, TurnedFramesLoseNoPixelAtTheirBounds) {
    const std::vector<uint8_t> opaque(12 * 7, 40);
    const auto bytes = Archive({opaque}, 12, 7);
    const GfxShape shape{bytes.data(), bytes.size()};
    for (int32_t scale : {65536, 98304, -30000})
        for (int32_t angle = -3599; angle <= 7200; angle += 37) { // never unturned
            GfxImage image;
            ASSERT_TRUE(GfxScaleFrame(shape, 0, angle, scale, 65536, image));
            int opaquePixels = 0, onBorder = 0;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    if (image.pixels[std::size_t(y * image.width + x)] == 255) continue;
                    ++opaquePixels;
                    if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1)
                        ++onBorder;
                }
            EXPECT_GT(opaquePixels, 0) << angle;
            EXPECT_EQ(onBorder, 0) << "angle " << angle << " scale " << scale;
        }
}

TEST(Gfx, IlbmPicturesRoundTripWithTheirPalette) {
    std::vector<uint8_t> pixels(21 * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i * 7);
    zr::PaletteEntry palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = {uint8_t(i), uint8_t(255 - i), 7};
    const auto bytes = zr::IlbmEncode(21, 3, pixels, palette);
    EXPECT_EQ(GfxPictureSize(bytes.data(), bytes.size()), 21 * 65536 + 3);
    // A width the size cannot carry is no picture.
    std::vector<uint8_t> wide = bytes;
    wide[20] = 0x80; // 32768 + 21 across
    EXPECT_EQ(GfxPictureSize(wide.data(), wide.size()), 0);
    zr::PaletteEntry read[256];
    ASSERT_TRUE(GfxPicturePalette(bytes.data(), bytes.size(), read));
    EXPECT_EQ(read[200].g, 55);
    Surface s;
    GfxPane* whole = GfxCreatePane(s.window, 0, 0, 39, 29);
    GfxDrawPicture(whole, bytes.data(), bytes.size());
    EXPECT_EQ(s.At(20, 2), pixels[2 * 21 + 20]);
    GfxDestroyPane(whole);
    // Cut short anywhere, the picture is refused whole.
    for (std::size_t cut : {std::size_t(0), std::size_t(11), bytes.size() / 2, bytes.size() - 3}) {
        zr::IlbmInfo info;
        std::vector<uint8_t> out;
        EXPECT_FALSE(zr::IlbmDecode(bytes.data(), cut, info, out)) << cut;
    }
}
