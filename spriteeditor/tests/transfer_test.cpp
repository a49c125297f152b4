/*
 * Runs transfer rows, each of which copies one image from an archive in source/ over an image of
 * an archive in dest/, and reads and writes the scripts that list such rows. TransferFolder puts
 * both archives on disk and keeps their starting bytes, and the tests compare the file after a run
 * with those bytes. Image numbers in a row count from 0, the same as in the Entry helper. The
 * script test works on a grid of rows and needs no archives.
 */
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "spriteeditor/core/transfer.h"
#include "spriteeditor/tests/testarchives.h"

#include <gtest/gtest.h>

using namespace glyptor;
using glyptor::test::Entry;

namespace {

// A folder laid out as a transfer expects it. The source holds five images without a palette and
// the destination four, of which 0 and 3 share a palette block. source and dest keep the bytes
// first written, while Dest() reads the file again, so a test can tell what a run changed.
struct TransferFolder {
    zrtest::TempDir dir;
    std::vector<uint8_t> source = glyptor::test::MakeArchive(5);
    std::vector<uint8_t> dest = glyptor::test::MakeArchive(4, {0, 3});
    TransferFolder() {
        std::filesystem::create_directories(dir.path() / "source");
        std::filesystem::create_directories(dir.path() / "dest");
        zr::WriteFileAtomic(dir.path() / "source/src.shp", source);
        zr::WriteFileAtomic(dir.path() / "dest/dst.shp", dest);
    }
    std::vector<uint8_t> Dest() const {
        return *zr::ReadFileBytes(dir.path() / "dest/dst.shp", 1 << 20);
    }
    // With remap left false the palette argument can stay at its default. TransferScriptRow reads
    // and writes the files under the folder, so successive runs on one TransferFolder build on
    // each other.
    TransferOutcome Run(TransferRow row, bool remap = false, Palette source = {}) const {
        return TransferScriptRow(dir.path(), row, remap, source, StartupPalette());
    }
};

} // namespace

TEST(Transfer, RowReplacesTheDestinationImage) {
    TransferFolder f;
    TransferOutcome o = f.Run({"tank", "dst", "1", "src", "4"});
    ASSERT_TRUE(o.ok) << o.message;
    EXPECT_EQ(o.fromLabel, "source/src.shp Icon 4");
    EXPECT_EQ(o.toLabel, "dest/dst.shp Icon 1");
    std::vector<uint8_t> now = f.Dest();
    // Images lie one after another, so an image's length is the distance to the next index entry.
    const int64_t oldLen = int64_t(Entry(f.dest, 2, 0)) - Entry(f.dest, 1, 0);
    // Source image 4 is the last; only the unused palette block of 12 bytes follows it.
    const int64_t srcLen = int64_t(f.source.size()) - 12 - Entry(f.source, 4, 0);
    const int64_t delta = int64_t(now.size()) - int64_t(f.dest.size());
    EXPECT_EQ(delta, srcLen - oldLen);
    // Image 0 lies before the replaced one and keeps its offset. Whatever lies behind it moves by
    // the change in length, and the index has to follow: the shared palette block and images 2 and
    // 3.
    EXPECT_EQ(Entry(now, 0, 0), Entry(f.dest, 0, 0));
    EXPECT_EQ(Entry(now, 0, 1), Entry(f.dest, 0, 1) + delta); // the block lies after image 1
    EXPECT_EQ(Entry(now, 1, 0), Entry(f.dest, 1, 0));
    for (int k = 2; k < 4; ++k)
        EXPECT_EQ(Entry(now, k, 0), Entry(f.dest, k, 0) + delta);
    // The copied image is the source's, byte for byte.
    EXPECT_TRUE(std::equal(f.source.begin() + Entry(f.source, 4, 0),
                           f.source.begin() + Entry(f.source, 4, 0) + srcLen,
                           now.begin() + Entry(now, 1, 0)));
}

// The cases share one folder, and each must leave the destination file as it was first written;
// otherwise a later case would start from a changed archive. Names become paths below source/ or
// dest/, so a name with a folder part or ".." is refused before a file is opened under it.
TEST(Transfer, BadRowsChangeNothing) {
    TransferFolder f;
    struct Case {
        const char* what;
        TransferRow row;
        const char* title;
        const char* message;
    } cases[] = {
        {"source image past the end",
         {"", "dst", "0", "src", "5"},
         "Input Error",
         "Icon 5 of 5 does not exist. Aborting."},
        {"negative source image",
         {"", "dst", "0", "src", "-1"},
         "Input Error",
         "Icon -1 of 5 does not exist. Aborting."},
        {"destination image past the end",
         {"", "dst", "4", "src", "0"},
         "Input Error",
         "Icon 4 does not exist in dest/dst.shp"},
        {"missing source",
         {"", "dst", "0", "nosuch", "0"},
         "File Error",
         "Could not open source/nosuch.shp. Aborting."},
        {"source name with a folder",
         {"", "dst", "0", "../dest/dst", "0"},
         "Input Error",
         "../dest/dst is not an archive name. Aborting."},
        {"destination name with a folder",
         {"", "..\\x", "0", "src", "0"},
         "Input Error",
         "..\\x is not an archive name. Aborting."},
        {"destination name ..",
         {"", "..", "0", "src", "0"},
         "Input Error",
         ".. is not an archive name. Aborting."},
        {"image number that is no number",
         {"", "dst", "0", "src", "two"},
         "Input Error",
         "'two' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        TransferOutcome o = f.Run(c.row);
        EXPECT_FALSE(o.ok) << c.what;
        EXPECT_EQ(o.title, c.title) << c.what;
        EXPECT_EQ(o.message, c.message) << c.what;
        EXPECT_EQ(f.Dest(), f.dest) << c.what;
    }
}

TEST(Transfer, SecondPaletteRemapsPixelsOnly) {
    TransferFolder f;
    // No palette loaded: every colour is black, so every pixel becomes the
    // full palette's entry nearest to black (0); skips keep their counts.
    TransferOutcome o = f.Run({"", "dst", "0", "src", "2"}, true);
    ASSERT_TRUE(o.ok) << o.message;
    std::vector<uint8_t> now = f.Dest();
    std::string error;
    auto a = zr::ShapeArchive::Parse(now, error);
    auto h = a->FrameHeader(0, error);
    // The canvas is filled with 99, a value the remapped pixels cannot have, since they all become
    // 0. What still reads 99 after decoding was skipped.
    std::vector<uint8_t> canvas(std::size_t(h->CanvasWidth()) * h->CanvasHeight(), 99);
    zr::ShapeSurface s{canvas.data(), h->CanvasWidth(), h->CanvasHeight(), 1, h->CanvasWidth()};
    // Passing the header's left and top puts the rows back at their place on the canvas, so column
    // 0 is the transparent one.
    a->DecodeFrame(0, s, h->left, h->top, error);
    for (int y = 0; y < h->CanvasHeight(); ++y) {
        EXPECT_EQ(canvas[std::size_t(y) * h->CanvasWidth()], 99); // the transparent column
        for (int x = 1; x < h->CanvasWidth(); ++x)
            EXPECT_EQ(canvas[std::size_t(y) * h->CanvasWidth() + x], 0);
    }
}

TEST(Transfer, ScriptFilesReadAndWrite) {
    zrtest::TempDir dir;
    // The lines cover three kinds of input: a CRLF ending that must not stick to the last field,
    // text after a space that is cut off so that "12 trailing" gives 12, and a short line whose
    // remaining fields stay empty.
    auto file = dir.Write("s.csv", "Tiger,dst,3,src,1\r\nPanther,dst,4,src,12 trailing\nshort,a\n");
    auto rows = ReadTransferScript(file);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].srcImage, "1");
    EXPECT_EQ((*rows)[0].description, "Tiger");
    EXPECT_EQ((*rows)[1].srcImage, "12");
    EXPECT_EQ((*rows)[2].destFile, "a");
    EXPECT_TRUE((*rows)[2].destImage.empty());

    std::vector<TransferRow> grid(kScriptRows);
    // Six old rows are put in and three are loaded, so rows 3 to 5 must be emptied; otherwise
    // remains of the previous script would be run with the new one.
    for (int r = 0; r < 6; ++r)
        grid[std::size_t(r)] = {"old", "d", "1", "s", "1"};
    LoadScriptIntoGrid(grid, *rows);
    EXPECT_EQ(grid[1].description, "Panther");
    EXPECT_TRUE(grid[3].destFile.empty());
    EXPECT_TRUE(grid[5].destFile.empty());

    // The incomplete third row is not written, and the lines end in a plain newline although the
    // first one was read with CRLF.
    ASSERT_TRUE(WriteTransferScript(dir.path() / "out.csv", grid));
    EXPECT_EQ(zrtest::ReadText(dir.path() / "out.csv"),
              "Tiger,dst,3,src,1\nPanther,dst,4,src,12\n");
}
