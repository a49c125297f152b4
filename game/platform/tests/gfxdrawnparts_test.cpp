// The parts of a window drawn on since they were last taken: every pixel any
// drawing changes lies in a box taken, each tile is taken once, and a
// window that keeps no drawn parts reports none.
#include "common/fontfile.h"
#include "common/shapefile.h"
#include "platform/gfx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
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

// A font of three letters: 'A', 21 x 9 with stripes of its background
// (value 0) across it, 'B', 40 x 9 with only its first and last columns
// drawn, and 'C', 13 x 9 (narrower than a tile), with a blank row, a row of
// its two end pixels, a row of value 3 alone, one of value 3 and a pixel
// near its right end, and a last row of its right end pixel alone. The table draws 0 as nothing and
// value v in ink 60 + v.
constexpr int kGlyphHeight = 9;
std::vector<uint8_t> GlyphFont() {
    zr::FontSource s;
    s.lineHeight = s.glyphHeight = kGlyphHeight;
    s.background = 0;
    s.widths['A'] = 21;
    s.widths['B'] = 40;
    s.widths['C'] = 13;
    for (int j = 0; j < kGlyphHeight; ++j) {
        for (int i = 0; i < 21; ++i)
            s.bitmaps['A'].push_back(uint8_t((i + j) % 3 == 0 ? 0 : 1 + (i * j) % 4));
        for (int i = 0; i < 40; ++i)
            s.bitmaps['B'].push_back(uint8_t(i == 0 || i == 39 ? 2 : 0));
        for (int i = 0; i < 13; ++i) {
            uint8_t v = uint8_t((i * j) % 5 == 0 ? 0 : 1 + (i + j) % 3);
            if (j == 0) v = 0;
            if (j == 1) v = i == 0 || i == 12 ? 1 : 0;
            if (j == 2) v = i >= 5 && i <= 8 ? 3 : 0;
            if (j == 3) v = i == 2 ? 3 : i == 11 ? 1 : 0;
            if (j == 8) v = i == 12 ? 1 : 0;
            s.bitmaps['C'].push_back(v);
        }
    }
    return zr::FontBuild(s);
}
struct GlyphInk {
    uint8_t table[256];
    GlyphInk() {
        for (int v = 0; v < 256; ++v)
            table[v] = uint8_t(60 + v);
        table[0] = 255;
    }
};

// One drawing of each kind, with what they draw from.
struct Drawings {
    struct Case {
        const char* what;
        std::function<void(const GfxPane*)> draw;
    };
    std::vector<uint8_t> archive = FrameArchive();
    GfxShape shape{archive.data(), archive.size()};
    GfxImage turned;
    std::vector<uint8_t> work = std::vector<uint8_t>(64);
    GfxWindow* other = GfxCreateWindow(kCanvasWidth, kCanvasHeight);
    GfxPane* otherPane = GfxCreatePane(other, 0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
    std::vector<uint8_t> fontBytes = GlyphFont();
    GfxFont font{fontBytes.data(), fontBytes.size()};
    GlyphInk ink;
    std::vector<Case> cases;

    Drawings() {
        GfxScaleFrame(shape, 0, 300, 98304, 98304, turned);
        other->pixels.assign(other->pixels.size(), 90);
        cases = {
            {"a fill", [](const GfxPane* p) { GfxFill(p, 5); }},
            {"a pixel", [](const GfxPane* p) { GfxSetPixel(p, 30, 17, 6); }},
            {"a line off both edges", [](const GfxPane* p) { GfxLine(p, -40, 3, 80, 41, 7); }},
            {"a line inside", [](const GfxPane* p) { GfxLine(p, 60, 2, 3, 40, 7); }},
            {"a steep line inside", [](const GfxPane* p) { GfxLine(p, 5, 45, 20, 1, 7); }},
            {"a pixel row",
             [](const GfxPane* p) {
                 const uint8_t row[40] = {9, 9, 9};
                 GfxSetPixelRow(p, 14, 33, row, 40);
             }},
            {"an ellipse", [](const GfxPane* p) { GfxEllipse(p, 20, 20, 18, 9, 8); }},
            {"a copy", [this](const GfxPane* p) { GfxCopy(otherPane, 3, 4, p, 12, 30, -1); }},
            {"a keyed copy", [this](const GfxPane* p) { GfxCopy(otherPane, 0, 0, p, -6, 40, 0); }},
            {"a frame at the edge",
             [this](const GfxPane* p) { GfxDrawFrame(p, shape, 0, 60, 45); }},
            {"a translated frame",
             [this](const GfxPane* p) { GfxDrawFrameTranslated(p, shape, 0, 11, 2); }},
            {"a scaled, turned frame",
             [this](const GfxPane* p) {
                 GfxDrawFrameScaled(p, shape, 0, 25, 9, work.data(), 450, 131072, 98304, 0);
             }},
            {"an image", [this](const GfxPane* p) { GfxDrawImage(p, turned, 50, 8, nullptr); }},
            {"a tiled fill", [this](const GfxPane* p) { GfxFillTiled(p, 3, shape, 0); }},
            {"a glyph inside",
             [this](const GfxPane* p) { GfxDrawChar(p, 8, 5, font, 'A', ink.table); }},
            {"a glyph cut by the pane's top left",
             [this](const GfxPane* p) { GfxDrawChar(p, -7, -3, font, 'A', ink.table); }},
            {"a glyph cut by the window's bottom right",
             [this](const GfxPane* p) { GfxDrawChar(p, 50, 44, font, 'A', ink.table); }},
        };
    }
    ~Drawings() {
        GfxDestroyPane(otherPane);
        GfxDestroyWindow(other);
    }
    Drawings(const Drawings&) = delete;
    Drawings& operator=(const Drawings&) = delete;
};

} // namespace

TEST(GfxDrawnParts, EveryPixelADrawingChangesLiesInABoxTaken) {
    const Drawings drawings;
    ASSERT_GT(drawings.turned.width, 0);
    for (const Drawings::Case& c : drawings.cases) {
        SCOPED_TRACE(c.what);
        DrawnCanvas canvas;
        GfxWatchDrawnParts(canvas.window);
        // A ground the drawing changes wherever it draws.
        canvas.window->pixels.assign(canvas.window->pixels.size(), 200);
        GfxTakeDrawnBoxes(canvas.window);
        GfxTakeWatchedBoxes(canvas.window);
        const std::vector<uint8_t> before = canvas.window->pixels;
        c.draw(canvas.pane);
        // The parts taken for presenting and the watched parts alike.
        const std::vector<zr::ScreenBox> boxes = GfxTakeDrawnBoxes(canvas.window);
        const std::vector<zr::ScreenBox> watched = GfxTakeWatchedBoxes(canvas.window);
        int changed = 0;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) {
                const std::size_t at = std::size_t(y) * kCanvasWidth + std::size_t(x);
                if (canvas.window->pixels[at] == before[at]) continue;
                ++changed;
                bool covered = false, seen = false;
                for (const zr::ScreenBox& b : boxes)
                    covered = covered || InsideBox(b, x, y);
                for (const zr::ScreenBox& b : watched)
                    seen = seen || InsideBox(b, x, y);
                EXPECT_TRUE(covered) << "pixel " << x << "," << y;
                EXPECT_TRUE(seen) << "watched pixel " << x << "," << y;
            }
        EXPECT_GT(changed, 0) << "the drawing changed something";
        EXPECT_TRUE(GfxTakeDrawnBoxes(canvas.window).empty()) << "taken once";
        EXPECT_TRUE(GfxTakeWatchedBoxes(canvas.window).empty()) << "watched parts taken once";
    }
}

// Drawing held to a box changes the pixels inside it as the drawing does
// unheld, and none outside it: a part of a picture can be drawn again by
// drawing the whole picture held to that part.
TEST(GfxDrawnParts, DrawingHeldToABoxDrawsThatPartOfItOnly) {
    const Drawings drawings;
    // Window pixels 45..98 by 25..67: every drawing reaches into it, most
    // past it too.
    constexpr int kX0 = 45, kY0 = 25, kX1 = 98, kY1 = 67;
    for (const Drawings::Case& c : drawings.cases) {
        SCOPED_TRACE(c.what);
        DrawnCanvas whole, held;
        for (DrawnCanvas* canvas : {&whole, &held})
            for (std::size_t i = 0; i < canvas->window->pixels.size(); ++i)
                canvas->window->pixels[i] = uint8_t(100 + i % 7);
        const std::vector<uint8_t> before = held.window->pixels;
        c.draw(whole.pane);
        GfxHoldDrawingTo(held.pane, kX0, kY0, kX1, kY1);
        c.draw(held.pane);
        GfxReleaseDrawing(held.pane);
        int inside = 0;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) {
                const std::size_t at = std::size_t(y) * kCanvasWidth + std::size_t(x);
                const bool in = kX0 <= x && x <= kX1 && kY0 <= y && y <= kY1;
                const uint8_t wanted = in ? whole.window->pixels[at] : before[at];
                if (in && wanted != before[at]) ++inside;
                ASSERT_EQ(held.window->pixels[at], wanted) << "pixel " << x << "," << y;
            }
        EXPECT_GT(inside, 0) << "the drawing reached into the box";
        GfxFill(held.pane, 9);
        EXPECT_EQ(held.window->pixels[std::size_t(kY1 + 1) * kCanvasWidth + kX0], 9)
            << "released, the whole pane is drawn again";
    }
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

// Runs of drawn tiles over the same columns on rows one below another make
// one box; a row drawn on nowhere between them parts them.
TEST(GfxDrawnParts, RowsOfTheSameColumnsJoinUnlessARowBetweenIsClear) {
    DrawnCanvas canvas;
    GfxTakeDrawnBoxes(canvas.window);
    const GfxPane whole{canvas.window, 0, 0, kCanvasWidth - 1, kCanvasHeight - 1};
    GfxSetPixel(&whole, 33, 2, 1);  // tile (2, 0)
    GfxSetPixel(&whole, 40, 20, 1); // tile (2, 1)
    GfxSetPixel(&whole, 35, 50, 1); // tile (2, 3), below the clear row 2
    GfxSetPixel(&whole, 70, 20, 1); // tile (4, 1)
    const std::vector<zr::ScreenBox> boxes = GfxTakeDrawnBoxes(canvas.window);
    ASSERT_EQ(boxes.size(), 3u);
    const auto has = [&](zr::ScreenBox want) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const zr::ScreenBox& b) {
            return b.x0 == want.x0 && b.y0 == want.y0 && b.x1 == want.x1 && b.y1 == want.y1;
        });
    };
    EXPECT_TRUE(has({32, 0, 48, 32})) << "tiles (2, 0) and (2, 1) in one box";
    EXPECT_TRUE(has({32, 48, 48, 64})) << "tile (2, 3) in a box of its own";
    EXPECT_TRUE(has({64, 16, 80, 32}));
    EXPECT_TRUE(GfxTakeDrawnBoxes(canvas.window).empty()) << "taken boxes count as not drawn";
}

// A glyph sets its pixels through the table where the pane and the window
// let it, whether it lies wholly inside, is cut by an edge or lies outside;
// through a table that draws its background too, and after its font's
// bytes were written over where they lie.
TEST(GfxDrawnParts, AGlyphSetsItsPixelsThroughTheTableWhereItCan) {
    std::vector<uint8_t> bytes = GlyphFont();
    const GfxFont font{bytes.data(), bytes.size()};
    const GlyphInk ink;
    GlyphInk opaque;
    opaque.table[0] = 70;
    // Pane points: inside, cut on each side, cut at two corners, outside.
    const std::pair<int, int> places[] = {{8, 5},    {-5, 10}, {30, -4}, {55, 20}, {10, 42},
                                          {-20, -8}, {60, 45}, {-30, 0}, {0, 70}};
    for (int round = 0; round < 2; ++round) {
        // The second round draws the glyph with its pixels turned about.
        if (round == 1) {
            zr::FontGlyph a;
            ASSERT_TRUE(zr::FontGetGlyph(bytes.data(), bytes.size(), 'A', a));
            uint8_t* p = bytes.data() + (a.pixels - bytes.data());
            std::reverse(p, p + a.width * a.height);
        }
        zr::FontGlyph glyph;
        ASSERT_TRUE(zr::FontGetGlyph(bytes.data(), bytes.size(), 'A', glyph));
        for (const uint8_t* table :
             {static_cast<const uint8_t*>(ink.table), static_cast<const uint8_t*>(opaque.table)})
            for (const auto& [x, y] : places) {
                SCOPED_TRACE(testing::Message() << "round " << round << " at " << x << "," << y
                                                << (table == ink.table ? "" : ", opaque"));
                DrawnCanvas canvas;
                for (std::size_t i = 0; i < canvas.window->pixels.size(); ++i)
                    canvas.window->pixels[i] = uint8_t(100 + i % 7);
                std::vector<uint8_t> wanted = canvas.window->pixels;
                // Pane 37..109 by 21..79 in a window of 100 x 70.
                for (int j = 0; j < glyph.height; ++j)
                    for (int i = 0; i < glyph.width; ++i) {
                        const int wx = 37 + x + i, wy = 21 + y + j;
                        const uint8_t v = table[glyph.pixels[j * glyph.width + i]];
                        if (wx < 37 || wy < 21 || wx >= kCanvasWidth || wy >= kCanvasHeight ||
                            v == 255)
                            continue;
                        wanted[std::size_t(wy) * kCanvasWidth + std::size_t(wx)] = v;
                    }
                GfxDrawChar(canvas.pane, x, y, font, 'A', table);
                EXPECT_EQ(canvas.window->pixels, wanted);
            }
    }
}

namespace {

// The tiles of the boxes taken from a canvas, as row * 10 + column, in order.
std::vector<int> TilesTaken(GfxWindow* window) {
    std::vector<int> tiles;
    for (const zr::ScreenBox& b : GfxTakeDrawnBoxes(window))
        for (int y = b.y0; y < b.y1; y += kGfxDrawnTile)
            for (int x = b.x0; x < b.x1; x += kGfxDrawnTile)
                tiles.push_back(y / kGfxDrawnTile * 10 + x / kGfxDrawnTile);
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

} // namespace

// A glyph wider than a tile marks the tiles it sets a pixel in, not the
// tiles its blank columns pass over.
TEST(GfxDrawnParts, AGlyphMarksOnlyTheTilesItSetsPixelsIn) {
    const std::vector<uint8_t> bytes = GlyphFont();
    const GlyphInk ink;
    DrawnCanvas canvas;
    GfxTakeDrawnBoxes(canvas.window);
    const GfxPane whole{canvas.window, 0, 0, kCanvasWidth - 1, kCanvasHeight - 1};
    // Columns 16 and 55, rows 40..48: tiles 1 and 3 across, 2 and 3 down.
    GfxDrawChar(&whole, 16, 40, {bytes.data(), bytes.size()}, 'B', ink.table);
    EXPECT_EQ(TilesTaken(canvas.window), (std::vector<int>{21, 23, 31, 33}));
}

// A glyph no wider than a tile sets the pixels and marks the tiles that
// setting its pixels one by one would, wherever it stands against the
// tiles, whichever of its values the ink leaves out, and wherever the pane
// or the window cuts it.
TEST(GfxDrawnParts, ANarrowGlyphSetsAndMarksWhatItsPixelsDo) {
    const std::vector<uint8_t> bytes = GlyphFont();
    const GfxFont font{bytes.data(), bytes.size()};
    const GlyphInk ink;
    GlyphInk edgeless;
    edgeless.table[3] = 255;
    zr::FontGlyph glyph;
    ASSERT_TRUE(zr::FontGetGlyph(bytes.data(), bytes.size(), 'C', glyph));
    ASSERT_LE(glyph.width, kGfxDrawnTile);
    // Window points of the glyph's top left, drawn through the whole window
    // or through the canvas's pane, 37..99 by 21..69 of the window.
    struct Place {
        int x, y;
        bool throughPane;
    } places[] = {{0, 0, false},   {3, 7, false},   {10, 8, false},  {10, 11, false},
                  {15, 15, false}, {50, 30, false}, {87, 61, false}, {30, 15, true},
                  {40, 40, true},  {95, 65, true}};
    for (const GlyphInk* table : {&ink, static_cast<const GlyphInk*>(&edgeless)})
        for (const Place& p : places) {
            SCOPED_TRACE(testing::Message()
                         << "at " << p.x << "," << p.y << (p.throughPane ? " through the pane" : "")
                         << (table == &ink ? "" : ", without value 3"));
            DrawnCanvas canvas;
            for (std::size_t i = 0; i < canvas.window->pixels.size(); ++i)
                canvas.window->pixels[i] = uint8_t(100 + i % 7);
            GfxTakeDrawnBoxes(canvas.window);
            const GfxPane whole{canvas.window, 0, 0, kCanvasWidth - 1, kCanvasHeight - 1};
            const GfxPane& pane = p.throughPane ? *canvas.pane : whole;
            std::vector<uint8_t> wanted = canvas.window->pixels;
            std::vector<int> wantedTiles;
            for (int j = 0; j < glyph.height; ++j)
                for (int i = 0; i < glyph.width; ++i) {
                    const uint8_t v = table->table[glyph.pixels[j * glyph.width + i]];
                    const int wx = p.x + i, wy = p.y + j;
                    if (v == 255 || wx < pane.x0 || wy < pane.y0 || wx >= kCanvasWidth ||
                        wy >= kCanvasHeight)
                        continue;
                    wanted[std::size_t(wy) * kCanvasWidth + std::size_t(wx)] = v;
                    wantedTiles.push_back(wy / kGfxDrawnTile * 10 + wx / kGfxDrawnTile);
                }
            std::sort(wantedTiles.begin(), wantedTiles.end());
            wantedTiles.erase(std::unique(wantedTiles.begin(), wantedTiles.end()),
                              wantedTiles.end());
            GfxDrawChar(&pane, p.x - pane.x0, p.y - pane.y0, font, 'C', table->table);
            EXPECT_EQ(canvas.window->pixels, wanted);
            EXPECT_EQ(TilesTaken(canvas.window), wantedTiles);
        }
}

TEST(GfxDrawnParts, AWindowThatKeepsNoDrawnPartsReportsNone) {
    GfxWindow* window = GfxCreateWindow(20, 20);
    const GfxPane whole{window, 0, 0, 19, 19};
    GfxFill(&whole, 4);
    GfxMarkDrawn(window, 0, 0, 19, 19);
    EXPECT_TRUE(GfxTakeDrawnBoxes(window).empty());
    GfxDestroyWindow(window);
}
