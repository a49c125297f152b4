/*
 * Checks the shape archive code by encoding canvases and reading them back, and by feeding it
 * damaged or random bytes. A canvas becomes a ShapeFrame through EncodeShapeFrame, frames become
 * an archive, and Parse followed by DecodeFrame must return the same pixels. In the row codes an
 * even byte 2n repeats the next byte n times, an odd byte 2n + 1 is followed by n literal pixels,
 * 1 skips as many pixels as the next byte says, and 0 ends the row. Drawing tests put guard bytes
 * around the target to catch writes outside it.
 */
#include "common/safefile.h"
#include "common/shapefile.h"
#include "common/testsupport/shapebytes.h"
#include "common/testsupport/tempdir.h"

#include <gtest/gtest.h>

#include <random>

using namespace zr;

namespace {

std::vector<uint8_t> Repeat(int n, uint8_t v) {
    return std::vector<uint8_t>(std::size_t(n), v);
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Wrapping at 250 keeps the transparent value 255 out of the row, and neighbouring pixels always
// differ, so the encoder finds no run to shorten.
std::vector<uint8_t> Ramp(int n, uint8_t first) {
    std::vector<uint8_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(uint8_t((first + i) % 250));
    return out;
}

// A canvas of width x height with runs, literals and holes, from a fixed seed.
std::vector<uint8_t> MakeCanvas(int width, int height, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> px(std::size_t(width) * height, kShapeTransparent);
    // The first and last rows stay transparent, so the frame's box is smaller than the canvas. A
    // canvas of one or two rows has no opaque pixel at all.
    for (int y = 1; y < height - 1; ++y)
        for (int x = 0; x < width;) {
            int len = 1 + int(rng() % 9);
            int kind = int(rng() % 3);
            // The remainder is 0 to 254, so an opaque stretch never holds 255, the transparent
            // value, by accident.
            uint8_t v = uint8_t(rng() % 255);
            for (int i = 0; i < len && x < width; ++i, ++x)
                px[std::size_t(y) * width + x] = kind == 0   ? kShapeTransparent
                                                 : kind == 1 ? v
                                                             : uint8_t(rng() % 255);
        }
    return px;
}

// Decodes at the frame's own left and top, which puts the box back where it lay on the canvas.
// Width and height must be those of the canvas for the result to be comparable.
std::vector<uint8_t> Decode(const ShapeArchive& a, int k, int width, int height) {
    // Decoding leaves transparent pixels as they are, so the buffer has to start out transparent.
    std::vector<uint8_t> out(std::size_t(width) * height, kShapeTransparent);
    // The last two values are the steps to the next pixel across and down: 1 and width make a
    // buffer stored row by row.
    ShapeSurface s{out.data(), width, height, 1, width};
    std::string error;
    auto h = a.FrameHeader(k, error);
    EXPECT_TRUE(h) << error;
    auto r = a.DecodeFrame(k, s, h->left, h->top, error);
    EXPECT_TRUE(r && !r->truncated);
    return out;
}

} // namespace

TEST(ShapeFile, RowCodesFollowTheWriterRules) {
    const uint8_t T = kShapeTransparent;
    // One code covers at most 127 pixels. 200 equal pixels give 254 for 127 of them and 146 for
    // the other 73; 130 different ones give 255 for 127 literals and 7 for the last 3.
    struct Case {
        const char* what;
        // Only three or more equal pixels become a run: 5, 5, 6 stays one literal of three with
        // code 2 * 3 + 1 = 7, while 1, 2, 3, 3, 3 splits into a literal of two and a run of three.
        std::vector<uint8_t> row;
        // Transparency after the last opaque pixel needs no code, as the closing 0 implies it. A
        // row without opaque pixels still keeps one skip, capped at 255, so a row of 300 gives 1,
        // 255, 0. Between opaque pixels the count must be exact: 256 becomes skips of 255 and 1.
        std::vector<uint8_t> codes;
    } cases[] = {
        {"ten equal pixels", Repeat(10, 7), {20, 7, 0}},
        {"200 equal pixels", Repeat(200, 9), {254, 9, 146, 9, 0}},
        {"130 different pixels", Ramp(130, 0),
         Concat({{255}, Ramp(127, 0), {7}, Ramp(3, 127), {0}})},
        {"two equal then another", {5, 5, 6}, {7, 5, 5, 6, 0}},
        {"literal up to three equal", {1, 2, 3, 3, 3}, {5, 1, 2, 6, 3, 0}},
        {"trailing transparency is the row end", {4, 5, T, T, T}, {5, 4, 5, 0}},
        {"leading transparency is a skip", {T, T, 4, 4, 4}, {1, 2, 6, 4, 0}},
        {"row without opaque pixels", Repeat(40, T), {1, 40, 0}},
        {"wide transparent row keeps one run", Repeat(300, T), {1, 255, 0}},
        {"255 transparent inside a row",
         Concat({{3}, Repeat(255, T), {3}}),
         {3, 3, 1, 255, 3, 3, 0}},
        {"256 transparent inside a row",
         Concat({{3}, Repeat(256, T), {3}}),
         {3, 3, 1, 255, 1, 1, 3, 3, 0}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        EncodeShapeRow(c.row.data(), int(c.row.size()), out);
        EXPECT_EQ(out, c.codes) << c.what;
    }
}

TEST(ShapeFile, ArchiveReadsBackFrameForFrame) {
    // The widths 129 and 301 are more than the 127 pixels of one code, and the 1 x 1 canvas is
    // wholly transparent because MakeCanvas leaves the outer rows empty.
    std::vector<std::pair<int, int>> sizes = {{1, 1}, {17, 3}, {31, 9}, {129, 5}, {301, 4}};
    std::vector<std::vector<uint8_t>> canvases;
    std::vector<ShapeFrame> frames;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        canvases.push_back(MakeCanvas(sizes[i].first, sizes[i].second, unsigned(i + 1)));
        frames.push_back(EncodeShapeFrame(canvases.back().data(), sizes[i].first, sizes[i].second));
        // Frame 1 names palette block 0, frame 3 names block 1, and -1 stands for a frame without
        // a block.
        frames.back().palette = i == 1 ? 0 : i == 3 ? 1 : -1;
    }
    // An entry is a colour index followed by red, green and blue in the range 0 to 63.
    std::vector<std::vector<ShapePaletteEntry>> palettes = {
        {{0, 63, 0, 1}, {200, 10, 20, 30}},
        {{255, 1, 2, 3}},
    };

    zrtest::TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteShapeArchive(dir.path() / "set.shp", frames, palettes, error)) << error;
    auto bytes = ReadFileBytes(dir.path() / "set.shp", 1 << 20);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "1.10");
    auto archive = ShapeArchive::Parse(*bytes, error);
    ASSERT_TRUE(archive) << error;
    ASSERT_EQ(archive->FrameCount(), int(frames.size()));

    for (std::size_t k = 0; k < sizes.size(); ++k) {
        auto [w, h] = sizes[k];
        auto header = archive->FrameHeader(int(k), error);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->CanvasWidth(), w);
        EXPECT_EQ(header->CanvasHeight(), h);
        EXPECT_EQ(Decode(*archive, int(k), w, h), canvases[k]) << "frame " << k;
    }
    // Palette blocks come back in their 6-bit units and widen to 8 bits.
    std::vector<ShapePaletteEntry> block;
    // Frame 0 names no block, so there is no palette to return.
    EXPECT_FALSE(archive->FramePalette(0, block, error));
    ASSERT_TRUE(archive->FramePalette(1, block, error)) << error;
    ASSERT_EQ(block.size(), 2u);
    EXPECT_EQ(block[1].index, 200);
    EXPECT_EQ(block[1].blue, 30);
    std::array<PaletteEntry, 256> pal{};
    ApplyShapePalette(block, pal);
    // Widening multiplies by four: 63 becomes 252, and the green of 20 in entry 200 becomes 80.
    EXPECT_EQ(pal[0].r, 252);
    EXPECT_EQ(pal[200].g, 80);
    ASSERT_TRUE(archive->FramePalette(3, block, error));
    // The call replaces what block held; otherwise the first entry would still be index 0 from the
    // block read before.
    EXPECT_EQ(block[0].index, 255);

    // A frame that names a block the archive does not have is refused.
    frames[0].palette = 5;
    EXPECT_FALSE(BuildShapeArchive(frames, palettes, error));
}

TEST(ShapeFile, FullyTransparentCanvasStaysReadable) {
    std::vector<uint8_t> canvas = Repeat(12, kShapeTransparent);
    ShapeFrame f = EncodeShapeFrame(canvas.data(), 4, 3);
    // There is no opaque pixel to put a box around, yet one row is stored, and decoding it must
    // leave all 12 pixels transparent.
    EXPECT_EQ(f.header.StoredRows(), 1);
    std::string error;
    auto bytes = BuildShapeArchive({f}, {}, error);
    auto archive = ShapeArchive::Parse(*bytes, error);
    ASSERT_TRUE(archive);
    EXPECT_EQ(Decode(*archive, 0, 4, 3), canvas);
}

// A frame's box is the smallest that holds its opaque pixels: one or two
// pixels a row anywhere in rows of every width up to a few words, with the
// transparent stretches before, between and after them.
TEST(ShapeFile, TheBoxHoldsExactlyTheOpaquePixels) {
    // The widths reach past three groups of eight pixels, so the edges of the box fall at many
    // positions within such a group. With b equal to a the row has a single opaque pixel.
    for (int width = 1; width <= 27; ++width)
        for (int a = 0; a < width; ++a)
            for (int b : {a, width - 1, (a + 9) % width}) {
                const int height = 4, c = (a + 5) % width;
                std::vector<uint8_t> canvas(std::size_t(width) * height, kShapeTransparent);
                canvas[std::size_t(width) + a] = 4;
                // The value 0 is an opaque colour and must count for the box. Where b equals a it
                // replaces the 4.
                canvas[std::size_t(width) + b] = 0;
                // The second opaque row can stretch the box on either side, so left and right must
                // come from both rows together.
                canvas[std::size_t(2 * width) + c] = 7;
                const ShapeFrame f = EncodeShapeFrame(canvas.data(), width, height);
                // All four edges are inclusive. With width 12 and a = 10, the third choice of b is
                // 19 % 12 = 7 and c is 15 % 12 = 3, so left is 3 and right is 10.
                EXPECT_EQ(f.header.left, std::min({a, b, c})) << width << " " << a << " " << b;
                EXPECT_EQ(f.header.right, std::max({a, b, c})) << width << " " << a << " " << b;
                EXPECT_EQ(f.header.top, 1) << width << " " << a << " " << b;
                EXPECT_EQ(f.header.bottom, 2) << width << " " << a << " " << b;
            }
}

TEST(ShapeFile, DecodeIsClippedToTheSurface) {
    std::vector<uint8_t> canvas = MakeCanvas(40, 30, 7);
    // Without holes, each surface pixel under the frame must take the canvas value, so a pixel
    // skipped by the clipping cannot pass as transparency.
    for (auto& p : canvas)
        if (p == kShapeTransparent) p = 1; // a fully opaque frame
    std::string error;
    auto bytes = BuildShapeArchive({EncodeShapeFrame(canvas.data(), 40, 30)}, {}, error);
    auto archive = ShapeArchive::Parse(*bytes, error);
    ASSERT_TRUE(archive);

    // A 10 x 8 surface inside a guarded buffer, the frame placed so that it
    // overhangs every edge in turn.
    const int W = 10, H = 8, guard = 64;
    // At -35, -25 only the last 5 columns and rows of the frame land on the surface; at 8, -20 it
    // covers columns 8 and 9 in all rows. At 100, 100 it misses the surface, which still counts as
    // a successful decode that draws nothing.
    for (auto [x0, y0] : {std::pair{-35, -25}, {5, 4}, {-3, 6}, {8, -20}, {100, 100}}) {
        std::vector<uint8_t> buf(guard + W * H + guard, 0xAB);
        ShapeSurface s{buf.data() + guard, W, H, 1, W};
        // Only the middle is cleared; the 64 bytes on either side keep 0xAB, and a write past the
        // surface would change them.
        std::fill(buf.begin() + guard, buf.end() - guard, 0);
        auto r = archive->DecodeFrame(0, s, x0, y0, error);
        ASSERT_TRUE(r);
        for (int i = 0; i < guard; ++i) {
            ASSERT_EQ(buf[std::size_t(i)], 0xAB);
            ASSERT_EQ(buf[buf.size() - 1 - std::size_t(i)], 0xAB);
        }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int cx = x - x0, cy = y - y0;
                uint8_t want = cx >= 0 && cy >= 0 && cx < 40 && cy < 30
                                   ? canvas[std::size_t(cy) * 40 + cx]
                                   : 0;
                ASSERT_EQ(s.At(x, y), want) << x0 << "," << y0 << " at " << x << "," << y;
            }
    }
    // A column-major target (the editor's buffer layout) gets the same pixels.
    std::vector<uint8_t> cols(40 * 30, 0);
    // Steps of 30 across and 1 down store the picture by columns, so pixel 39, 2 lies at 39 * 30 +
    // 2 = 1172.
    ShapeSurface byColumn{cols.data(), 40, 30, 30, 1};
    auto r = archive->DecodeFrame(0, byColumn, 0, 0, error);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->extentColumns, 40);
    EXPECT_EQ(r->extentRows, 30);
    EXPECT_EQ(byColumn.At(39, 2), canvas[2 * 40 + 39]);
}

// Rows drawn straight into a window: the opaque pixels of the decoded
// canvas, through the table when there is one (a colour it makes
// transparent is not drawn), inside the clip rectangle and nowhere else;
// codes cut short draw what they hold and say so.
TEST(ShapeFile, RowsDrawnIntoAWindowKeepToTheClipAndTheTable) {
    std::string error;
    std::vector<uint8_t> made = MakeCanvas(40, 30, 11);
    ShapeFrame frame = EncodeShapeFrame(made.data(), 40, 30);
    // Rows no writer makes: literal and repeated 255 among opaque pixels.
    const std::vector<uint8_t> odd = {7, 1, 255, 2, 0, 6, 255, 4, 9, 0, 1, 3, 5, 17, 17, 0};
    // Literal runs long and short with 255 at the ends, either side of
    // every eighth pixel and inside the short ones, and runs without any,
    // each row cut by the clip's edges at the placements below.
    std::vector<uint8_t> wide;
    // 127 is the longest literal one code can announce, with code 2 * 127 + 1 = 255.
    const int lengths[] = {127, 16, 23, 30, 4, 5, 6, 7, 7};
    for (int row = 0; row < 9; ++row) {
        const int n = lengths[row];
        wide.push_back(uint8_t(2 * n + 1));
        for (int i = 0; i < n; ++i) {
            // Rows 3, 4 and 8, of 30, 4 and 7 pixels, have no holes, so long and short runs are
            // also drawn without any.
            const bool clear =
                row != 3 && row != 4 && row != 8 &&
                (i == 0 || i == n - 1 || i % 8 == 7 || i % 8 == 0 || (n < 8 && i == 2));
            // Opaque values lie from 30 to 229, clear of 255 and also of 17, so the table hides
            // none of them.
            wide.push_back(clear ? kShapeTransparent : uint8_t(30 + (i * 7 + row) % 200));
        }
        wide.push_back(0);
    }
    // Besides 17, the colour 254 turns transparent, since 254 + 1 is 255. Entry 255 wraps to 0, so
    // a drawer that looked up transparent pixels would paint visible zeros.
    uint8_t shifted[256];
    for (int i = 0; i < 256; ++i)
        shifted[i] = uint8_t(i == 17 ? kShapeTransparent : i + 1);
    // The second entry has half the code bytes but the full row count, so the codes run out before
    // the rows do.
    struct Codes {
        std::vector<uint8_t> bytes;
        int64_t rows;
    } codes[] = {
        {frame.rows, frame.header.StoredRows()},
        {std::vector<uint8_t>(frame.rows.begin(), frame.rows.begin() + frame.rows.size() / 2),
         frame.header.StoredRows()},
        {odd, 3},
        {wide, 9},
    };
    const uint8_t* tables[] = {nullptr, shifted};
    const int W = 50, H = 40, guard = 64;
    // The right and bottom limits are exclusive: columns 5 to 44 and rows 4 to 35 may change. The
    // clip lies inside the 50 x 40 window, so drawing outside it shows as a changed 200 even where
    // the guards are not reached.
    const int clipX0 = 5, clipY0 = 4, clipX1 = 45, clipY1 = 36;
    for (const Codes& c : codes)
        for (const uint8_t* table : tables)
            for (auto [x0, y0] : {std::pair{-35, -25},
                                  {5, 4},
                                  {5, 6},
                                  {10, 8},
                                  {30, 20},
                                  {-3, 30},
                                  {44, -20},
                                  {100, 100},
                                  {-100, 5},
                                  {2, 34}}) {
                std::vector<uint8_t> buf(guard + W * H + guard, 0xAB);
                std::fill(buf.begin() + guard, buf.end() - guard, 200);
                const ShapeRowTarget target{buf.data() + guard, W, clipX0, clipY0, clipX1, clipY1};
                const bool whole = DrawShapeRows(c.bytes, c.rows, target, x0, y0, table);
                // The canvas decoded on its own, then its opaque pixels copied.
                std::vector<uint8_t> canvas(W * H, kShapeTransparent);
                // This reference decode covers the whole window and knows neither clip nor table;
                // both are applied pixel by pixel in the comparison below.
                const ShapeDecodeResult r =
                    DecodeShapeRows(c.bytes, c.rows, {canvas.data(), W, H, 1, W}, x0, y0);
                // The two answers are compared only when no row lies below the clip, since the
                // drawer has no need to read codes down there. Nine rows placed at 34 end at 43,
                // past 36, and are not compared; placed at 20 they end at 29 and are.
                if (y0 + c.rows <= clipY1) {
                    EXPECT_EQ(whole, !r.truncated) << x0 << "," << y0;
                }
                for (int i = 0; i < guard; ++i) {
                    ASSERT_EQ(buf[std::size_t(i)], 0xAB);
                    ASSERT_EQ(buf[buf.size() - 1 - std::size_t(i)], 0xAB);
                }
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        uint8_t v = canvas[std::size_t(y * W + x)];
                        // Transparency is tested before the lookup and again after it, since the
                        // table may turn an opaque colour into a transparent one.
                        if (v != kShapeTransparent && table) v = table[v];
                        const bool inside = x >= clipX0 && x < clipX1 && y >= clipY0 && y < clipY1;
                        const uint8_t want = inside && v != kShapeTransparent ? v : 200;
                        ASSERT_EQ(buf[std::size_t(guard + y * W + x)], want)
                            << x0 << "," << y0 << " at " << x << "," << y;
                    }
            }
}

TEST(ShapeFile, DamagedArchivesAreRefused) {
    std::vector<uint8_t> canvas = MakeCanvas(9, 6, 3);
    ShapeFrame f = EncodeShapeFrame(canvas.data(), 9, 6);
    f.palette = 0;
    std::string error;
    const std::vector<uint8_t> good = *BuildShapeArchive({f}, {{{1, 2, 3, 4}}}, error);
    // The index starts at byte 8 and has 8 bytes for each frame, the offset of its image and then
    // the offset of its palette block.
    const uint32_t imageAt = ReadLe32(good.data() + 8);
    const uint32_t paletteAt = ReadLe32(good.data() + 12);

    // Both values replace the frame count at byte 4. The first reads as -1; the second would need
    // an index of 5000 * 8 = 40000 bytes, far more than this small archive has.
    struct Case {
        const char* what;
        std::size_t at;
        uint32_t value;
    } cases[] = {
        {"negative count", 4, 0xFFFFFFFFu},
        {"index past the end", 4, 5000},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        WriteLe32(bytes.data() + c.at, c.value);
        EXPECT_FALSE(ShapeArchive::Parse(bytes, error)) << c.what;
        EXPECT_FALSE(error.empty());
    }
    // Seven bytes cannot hold the version text and the count, which take 8.
    EXPECT_FALSE(ShapeArchive::Parse(std::span(good.data(), 7), error));

    // Offsets that point outside the data are refused when used.
    auto bytes = good;
    // Ten bytes before the end there is too little left for an image header.
    WriteLe32(bytes.data() + 8, uint32_t(bytes.size()) - 10);
    WriteLe32(bytes.data() + 12, 0xFFFFFFF0u); // below 1 as a signed number: no block
    auto a = ShapeArchive::Parse(bytes, error);
    // Parsing accepts these offsets; they are checked when a frame is asked for. Frame 1 fails for
    // another reason, as the archive has only one frame.
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->FrameHeader(0, error));
    EXPECT_FALSE(a->FrameHeader(1, error));
    std::vector<ShapePaletteEntry> block;
    EXPECT_FALSE(a->FramePalette(0, block, error));
    // Two bytes are left at this offset, fewer than the 4 of the palette count.
    WriteLe32(bytes.data() + 12, uint32_t(bytes.size()) - 2);
    a = ShapeArchive::Parse(bytes, error);
    EXPECT_FALSE(a->FramePalette(0, block, error));
    // A palette count larger than the block.
    bytes = good;
    WriteLe32(bytes.data() + paletteAt, 1000);
    a = ShapeArchive::Parse(bytes, error);
    EXPECT_FALSE(a->FramePalette(0, block, error));
    // The call reports failure but still hands over the one entry that lies within the data.
    EXPECT_EQ(block.size(), 1u);

    // Every cut of the file parses or fails cleanly; decoding what is left
    // stops at the end of the data and says so.
    std::vector<uint8_t> surface(9 * 6);
    ShapeSurface s{surface.data(), 9, 6, 1, 9};
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(n));
        auto part = ShapeArchive::Parse(cut, error);
        // Cuts that leave the version, count or index incomplete are refused at this point.
        if (!part) continue;
        auto r = part->DecodeFrame(0, s, 0, 0, error);
        // Without a complete image header there is nothing to decode. Once the header is whole, a
        // cut before the palette block has lost code bytes, so decoding gives a result marked
        // truncated.
        if (n < imageAt + kShapeImageHeaderSize) {
            EXPECT_FALSE(r) << n;
        } else if (n < paletteAt) {
            EXPECT_TRUE(r && r->truncated) << n;
        }
        // The answer is not checked, since it depends on where the cut falls; the call has only to
        // cope with a palette block that is partly or wholly gone.
        part->FramePalette(0, block, error);
    }
}

// The game draws only from archives whose images claim no more rows and
// columns than their codes can hold; the tolerant parse (the sprite editor's,
// which repairs headers) still opens every one of them.
TEST(ShapeFile, ImagesClaimingMoreThanTheirDataAreRefusedForDrawing) {
    using zrtest::ShapeHeader;
    // Twenty skips of 255 and one pixel reach 5101 columns, so these codes do hold the 5000
    // columns claimed for them and only the limit of 4096 can refuse the image.
    std::vector<uint8_t> skips;
    for (int i = 0; i < 20; ++i)
        skips.insert(skips.end(), {1, 255});
    skips.insert(skips.end(), {2, 7, 0});
    const struct Case {
        const char* what;
        // The limits look at the box and not at the canvas: one pixel at the far corner of a 65536
        // x 65536 canvas passes, and so does an empty box whose right and bottom lie before its
        // left and top.
        ShapeImageHeader header;
        std::vector<uint8_t> codes;
        // A row takes at least its closing 0, so 45000 rows cannot come from 3 bytes while 3 rows
        // can. The area is limited as well: with the same 4096 code bytes, 4096 x 256 = 1048576
        // pixels pass and 4096 x 257 = 1052672 do not.
        bool drawable;
    } cases[] = {
        {"45000 rows in 3 bytes", ShapeHeader(4, 45000, 0, 0, 3, 44999), {4, 40, 0}, false},
        {"more rows than 4096", ShapeHeader(1, 5000, 0, 0, 0, 4999), Repeat(5000, 0), false},
        {"1000 columns in 3 bytes", ShapeHeader(1000, 1, 0, 0, 999, 0), {2, 7, 0}, false},
        {"more columns than 4096", ShapeHeader(5000, 1, 0, 0, 4999, 0), skips, false},
        {"a row for each byte", ShapeHeader(1, 3, 0, 0, 0, 2), {0, 0, 0}, true},
        {"4096 x 4096 in as many bytes", ShapeHeader(4096, 4096, 0, 0, 4095, 4095), Repeat(4096, 0),
         false},
        {"4096 x 257 in as many bytes", ShapeHeader(4096, 257, 0, 0, 4095, 256), Repeat(4096, 0),
         false},
        {"4096 x 256 in as many bytes", ShapeHeader(4096, 256, 0, 0, 4095, 255), Repeat(4096, 0),
         true},
        {"a 640 x 480 screen", ShapeHeader(640, 480, 0, 0, 639, 479), Repeat(640, 0), true},
        {"one pixel of a 65536 x 65536 canvas",
         ShapeHeader(65536, 65536, 65535, 65535, 65535, 65535),
         {2, 7, 0},
         true},
        {"no visible pixel", ShapeHeader(9, 9, 5, 5, 4, 4), {}, true},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = zrtest::OneImageArchive(c.header, c.codes);
        std::string error;
        EXPECT_TRUE(ShapeArchive::Parse(bytes, error)) << c.what;
        // Emptied so that the check below sees only what ParseDrawable writes: a message exactly
        // when it refuses.
        error.clear();
        EXPECT_EQ(bool(ShapeArchive::ParseDrawable(bytes, error)), c.drawable) << c.what;
        EXPECT_EQ(error.empty(), c.drawable) << c.what << ": " << error;
    }
    // These 43 bytes claim a box of 4 x 45000 = 180000 pixels, which shows how little data such a
    // claim takes.
    EXPECT_EQ(zrtest::OneImageArchive(ShapeHeader(4, 45000, 0, 0, 3, 44999), {4, 40, 0}).size(),
              43u);
    // An image whose header lies outside the data stays a missing image.
    auto outside = zrtest::OneImageArchive(ShapeHeader(4, 4, 0, 0, 3, 3), {});
    WriteLe32(outside.data() + 8, 5000);
    std::string error;
    auto a = ShapeArchive::ParseDrawable(outside, error);
    ASSERT_TRUE(a) << error;
    EXPECT_FALSE(a->FrameHeader(0, error));
}

TEST(ShapeFile, RandomBytesNeverReadOutsideTheData) {
    // Archives whose index is sound but whose offsets, headers and codes are
    // noise: every access either fails with a message or stays in bounds.
    std::mt19937 rng(12345);
    std::vector<uint8_t> surface(64 * 48);
    ShapeSurface s{surface.data(), 64, 48, 1, 64};
    for (int round = 0; round < 300; ++round) {
        const int count = int(rng() % 6);
        // The size always covers the 8 bytes at the front and the whole index, which is why Parse
        // has to succeed for any noise that follows.
        std::vector<uint8_t> bytes(8 + 8 * std::size_t(count) + rng() % 400);
        for (auto& b : bytes)
            b = uint8_t(rng());
        bytes[0] = '1', bytes[1] = '.', bytes[2] = '1', bytes[3] = '0';
        WriteLe32(bytes.data() + 4, uint32_t(count));
        // Only the image offsets are set, to between 0 and 39 bytes past the end; the palette
        // offsets keep their random values.
        for (int k = 0; k < count; ++k) // mostly inside the file, sometimes not
            WriteLe32(bytes.data() + 8 + 8 * k, uint32_t(rng() % (bytes.size() + 40)));
        std::string error;
        auto a = ShapeArchive::Parse(bytes, error);
        ASSERT_TRUE(a) << error;
        for (int k = 0; k < count; ++k) {
            auto header = a->FrameHeader(k, error);
            if (!header) continue;
            // The remainder brings a random position to within 99 of the origin, so that many
            // frames touch the 64 x 48 surface.
            auto r = a->DecodeFrame(k, s, header->left % 100, header->top % 100, error);
            // Once the header could be read, decoding must return a result, even if the codes
            // break off early.
            ASSERT_TRUE(r);
            // The decoder may not report more bytes used than the frame's codes contain.
            EXPECT_LE(r->codeBytes, a->FrameCodes(k).size());
            std::vector<ShapePaletteEntry> block;
            a->FramePalette(k, block, error);
        }
    }
}
