/*
 * Checks the editor's bitmap export, its bitmap import and its reading of palette text. An
 * exported bitmap is built in memory, checked at chosen bytes, then read back both from a file and
 * from memory, and the two readings must agree. Bitmaps that are refused must leave an error text,
 * the same one either way.
 */
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "spriteeditor/core/bitmapfiles.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace glyptor;

TEST(BitmapFiles, ExportRowsArePaddedAndTransparencyIsTheKeyColour) {
    PixelBuffer pixels;
    pixels.Set(0, 0, 5);
    pixels.Set(16, 2, 7);
    zr::ShapeImageHeader header;
    header.width = 16; // a 17 x 3 canvas
    header.height = 2;
    Palette palette = StartupPalette();
    std::vector<uint8_t> bmp = BuildSpriteBitmap(pixels, header, palette);
    // A row of 17 pixels takes 51 bytes, padded to 52 as bitmap rows end on a multiple of four.
    // Three rows make 156, and the 54 header bytes bring the file to 210.
    ASSERT_EQ(bmp.size(), 210u);
    EXPECT_EQ(zr::ReadLe32(bmp.data() + 2), 210u);
    EXPECT_EQ(zr::ReadLe32(bmp.data() + 34), 156u);
    // Bottom row first: pixel (16, 2) is the last of the first row, then one
    // filler byte.
    EXPECT_EQ(bmp[54 + 48], palette[7].b);
    EXPECT_EQ(bmp[54 + 50], palette[7].r);
    EXPECT_EQ(bmp[54 + 51], 0);
    EXPECT_EQ(bmp[54], 225); // transparent: blue 225, green 225, red 255
    EXPECT_EQ(bmp[56], 255);

    // Imported back, the colours come out as they went in.
    zrtest::TempDir dir;
    ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "a.bmp", bmp));
    std::string error;
    auto read = ReadBitmapFile(dir.path() / "a.bmp", error);
    ASSERT_TRUE(read) << error;
    auto inMemory = ReadBitmapBytes(bmp, "a.bmp", error);
    ASSERT_TRUE(inMemory) << error;
    EXPECT_EQ(inMemory->width, read->width);
    EXPECT_EQ(inMemory->height, read->height);
    auto rgb = [](PaletteEntry c) { return std::make_tuple(c.r, c.g, c.b); };
    for (int y = 0; y < read->height; ++y)
        for (int x = 0; x < read->width; ++x)
            EXPECT_EQ(rgb(inMemory->At(x, y)), rgb(read->At(x, y))) << x << "," << y;
    EXPECT_EQ(read->width, 17);
    EXPECT_EQ(read->height, 3);
    // Pixels never set are exported in the key colour, and the quantiser turns that colour back
    // into the transparent index below.
    EXPECT_TRUE(IsKeyColour(read->At(1, 0)));
    EXPECT_EQ(read->At(0, 0).g, palette[5].g);
    EXPECT_EQ(read->At(16, 2).r, palette[7].r);
    EXPECT_EQ(NearestPaletteIndex(palette, read->At(1, 1), false), kTransparent);
}

TEST(BitmapFiles, ImportsThatDoNotFitAreRefused) {
    zrtest::TempDir dir;
    // Makes the 54 header bytes alone, with no pixel rows behind them. Sizes are stored low byte
    // first, so a width of 840 becomes 72 and 3.
    auto header = [](int w, int h) {
        std::vector<uint8_t> b(54, 0);
        b[0] = 'B', b[1] = 'M', b[10] = 54;
        b[18] = uint8_t(w), b[19] = uint8_t(w >> 8), b[22] = uint8_t(h), b[23] = uint8_t(h >> 8);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"wider than the buffer", header(840, 2)}, {"higher than the buffer", header(2, 650)},
        {"rows missing", header(10, 10)},          {"no pixels", header(0, 4)},
        {"not even a header", {'B', 'M'}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "x.bmp", c.bytes));
        std::string error;
        EXPECT_FALSE(ReadBitmapFile(dir.path() / "x.bmp", error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // The bytes read in memory are refused with the same words.
        std::string bytesError;
        EXPECT_FALSE(ReadBitmapBytes(c.bytes, "x.bmp", bytesError)) << c.what;
        EXPECT_EQ(bytesError, error) << c.what;
    }
    std::string error;
    EXPECT_FALSE(ReadBitmapFile(dir.path() / "missing.bmp", error));
}

TEST(BitmapFiles, PaletteTextFillsAtMost256Entries) {
    zrtest::TempDir dir;
    // The count of 300 is more than a palette holds, so the lines after the 256th must not be
    // stored. Line i gives red i and green i + 1.
    std::string text = "JASC-PAL\n0100\n300\n";
    for (int i = 0; i < 300; ++i)
        text += std::to_string(i) + " " + std::to_string(i + 1) + " 7\n";
    auto file = dir.Write("p.pal", text);
    Palette p{};
    ASSERT_TRUE(ReadPaletteText(file, p));
    EXPECT_EQ(p[255].r, 255);
    EXPECT_EQ(p[255].g, 0); // 256 kept to its low 8 bits
    EXPECT_EQ(p[10].b, 7);

    // A short file fills what it has; a line without three numbers leaves
    // its entry alone.
    Palette q{};
    // Values other than zero show that the broken line kept the entry and did not clear it.
    q[1] = {9, 9, 9};
    ASSERT_TRUE(ReadPaletteText(dir.Write("q.pal", "a\nb\n3\n1 2 3\nbroken\n"), q));
    EXPECT_EQ(q[0].g, 2);
    EXPECT_EQ(q[1].r, 9);
    EXPECT_FALSE(ReadPaletteText(dir.path() / "none.pal", q));
}
