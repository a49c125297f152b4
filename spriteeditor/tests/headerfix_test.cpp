/*
 * Checks the arithmetic and the file writes behind the header-fix window: a box is proposed from
 * an image's measured rows, nudged by arrow steps, read from eight texts and written into an
 * archive file. The tests that touch a file build a small archive in memory, save it in a
 * temporary folder and load it through SpriteArchive. WriteSpriteHeader takes image numbers from
 * 1, while MeasureSpriteRows and the Entry helper count from 0. A refused write is checked by
 * comparing the whole file with the bytes saved before it.
 */
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "spriteeditor/core/headerfix.h"
#include "spriteeditor/tests/testarchives.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace glyptor;

TEST(HeaderFix, ProposalFollowsTheMeasuredRows) {
    zr::ShapeImageHeader h;
    h.left = -3;
    h.top = -2;
    // The low half is the x offset and the high half the y offset, both signed: 0x0005 gives 5 and
    // 0xFFFE gives -2.
    h.offsets = int32_t(0xFFFE0005u);
    HeaderFields f = ProposeHeaderFix(h, {40, 30});
    // A far edge is the measured size less the near edge's magnitude less 1: 40 - 3 - 1 = 36
    // across and 30 - 2 - 1 = 27 down.
    EXPECT_EQ(f.right, 36);
    EXPECT_EQ(f.bottom, 27);
    EXPECT_EQ(f.xOffs, 5);
    EXPECT_EQ(f.yOffs, -2);

    NudgeHeaderX(f, false); // left arrow while Left is below 0
    EXPECT_EQ(f.left, -2);
    EXPECT_EQ(f.right, 37);
    f.right = 0;
    NudgeHeaderX(f, true); // right arrow at Right 0: nothing
    EXPECT_EQ(f.left, -2);
    f.left = 0;
    NudgeHeaderX(f, false);
    EXPECT_EQ(f.left, 0);
    // The flag runs the other way than for X: true raises Top and Bottom, while false raises Left
    // and Right.
    NudgeHeaderY(f, true);
    EXPECT_EQ(f.top, -1);
    EXPECT_EQ(f.bottom, 28);
}

TEST(HeaderFix, MeasuringIgnoresTheBox) {
    zrtest::TempDir dir;
    std::vector<uint8_t> bytes = glyptor::test::MakeArchive(3);
    // Image 1 claims a box that starts left and above its canvas.
    uint8_t* h1 = bytes.data() + glyptor::test::Entry(bytes, 1, 0);
    // Left and Top lie at bytes 8 and 12 of the image header. Image 1 is 6 x 5 with a transparent
    // first column, so five columns are measured whatever the box claims.
    zr::WriteLe32(h1 + 8, uint32_t(-3));
    zr::WriteLe32(h1 + 12, uint32_t(-2));
    ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "a.shp", bytes));
    SpriteArchive archive;
    std::string error;
    ASSERT_EQ(archive.Load(dir.path() / "a.shp", error), SpriteArchive::LoadStatus::Ok);
    PixelBuffer pixels;
    MeasuredRows m = archive.MeasureSpriteRows(1, pixels);
    EXPECT_EQ(m.width, 5);
    EXPECT_EQ(m.rows, 5);
    EXPECT_EQ(pixels.Get(0, 0), 2); // canvas (1, 0) drawn at column 0
}

TEST(HeaderFix, WriteNeedsAnArchiveAndAnImageInRange) {
    zrtest::TempDir dir;
    const std::vector<uint8_t> bytes = glyptor::test::MakeArchive(2);
    const auto file = dir.path() / "a.shp";
    ASSERT_TRUE(zr::WriteFileAtomic(file, bytes));
    SpriteArchive archive;
    HeaderFields f{4, 5, 1, -1, 0, 0, 4, 3};
    std::string error;
    EXPECT_FALSE(WriteSpriteHeader(file, archive, 1, f, error)); // nothing loaded
    ASSERT_EQ(archive.Load(file, error), SpriteArchive::LoadStatus::Ok);
    // Image numbers count from 1 here, so with two images 0 and 3 are the nearest misses on either
    // side.
    for (int n : {0, 3, -1})
        EXPECT_FALSE(WriteSpriteHeader(file, archive, n, f, error)) << n;
    EXPECT_EQ(*zr::ReadFileBytes(file, 1 << 20), bytes);

    ASSERT_TRUE(WriteSpriteHeader(file, archive, 2, f, error)) << error;
    auto now = *zr::ReadFileBytes(file, 1 << 20);
    ASSERT_EQ(now.size(), bytes.size());
    zr::ShapeImageHeader h = zr::ReadShapeImageHeader(now.data() + glyptor::test::Entry(now, 1, 0));
    EXPECT_EQ(h.height, 4);
    EXPECT_EQ(h.width, 5);
    EXPECT_EQ(h.offsets, int32_t(0xFFFF0001u));
    EXPECT_EQ(h.right, 4);
    EXPECT_EQ(h.bottom, 3);

    // The texts come in the order height, width, x offset, y offset, left, top, right, bottom, so
    // index 4 is Left. Spaces around a number are accepted.
    std::array<std::string, 8> texts = {"1", "2", "3", "4", "x5", "6", "7", "8"};
    EXPECT_FALSE(ParseHeaderFields(texts, error));
    EXPECT_EQ(error, "'x5' is not a valid integer value");
    texts[4] = " -5 ";
    EXPECT_EQ(ParseHeaderFields(texts, error)->left, -5);
}

// An image whose index entry points into the file's count and index (a
// damaged archive) is not written: its header would rewrite the index.
TEST(HeaderFix, AHeaderOverTheIndexIsNotWritten) {
    zrtest::TempDir dir;
    const auto file = dir.path() / "a.shp";
    // Two index entries of 8 bytes follow the first 8 bytes, so the index ends at byte 24 and 23
    // is the last offset that still falls inside it.
    for (uint32_t offset : {0u, 4u, 12u, 23u}) {
        std::vector<uint8_t> bytes = glyptor::test::MakeArchive(2);
        zr::WriteLe32(bytes.data() + zr::kShapeIndexStart + zr::kShapeEntrySize, offset);
        ASSERT_TRUE(zr::WriteFileAtomic(file, bytes));
        SpriteArchive archive;
        std::string error;
        ASSERT_EQ(archive.Load(file, error), SpriteArchive::LoadStatus::Ok) << offset;
        const HeaderFields f{4, 5, 1, -1, 0, 0, 4, 3};
        EXPECT_FALSE(WriteSpriteHeader(file, archive, 2, f, error)) << offset;
        EXPECT_EQ(error, "Image #2 lies over the file's index.") << offset;
        EXPECT_EQ(*zr::ReadFileBytes(file, 1 << 20), bytes) << offset;
    }
}

// Nudging a box whose edge already sits at an int limit leaves the box as it is.
TEST(HeaderFix, NudgesStopAtTheIntLimits) {
    // In the first four cases one edge would pass an int limit, so neither edge of the pair may
    // move. The last case takes Top its final step to INT32_MAX, which shows that the guard does
    // not stop one step early.
    struct Case {
        HeaderFields start;
        bool x, arrow;
        HeaderFields expect;
    } cases[] = {
        {{0, 0, 0, 0, INT32_MIN, 0, 5, 0}, true, true, {0, 0, 0, 0, INT32_MIN, 0, 5, 0}},
        {{0, 0, 0, 0, -1, 0, INT32_MAX, 0}, true, false, {0, 0, 0, 0, -1, 0, INT32_MAX, 0}},
        {{0, 0, 0, 0, 0, 3, 0, INT32_MAX}, false, true, {0, 0, 0, 0, 0, 3, 0, INT32_MAX}},
        {{0, 0, 0, 0, 0, INT32_MIN, 0, 3}, false, false, {0, 0, 0, 0, 0, INT32_MIN, 0, 3}},
        {{0, 0, 0, 0, -1, INT32_MAX - 1, 5, 0}, false, true, {0, 0, 0, 0, -1, INT32_MAX, 5, 1}},
    };
    for (const Case& c : cases) {
        HeaderFields f = c.start;
        c.x ? NudgeHeaderX(f, c.arrow) : NudgeHeaderY(f, c.arrow);
        EXPECT_EQ(std::tie(f.left, f.top, f.right, f.bottom),
                  std::tie(c.expect.left, c.expect.top, c.expect.right, c.expect.bottom))
            << "left " << c.start.left << " top " << c.start.top;
    }
}

// A row of skips that never ends is measured no wider than a header can tell.
TEST(HeaderFix, ARowWithoutAnEndIsMeasuredNoWiderThanAHeaderTells) {
    zrtest::TempDir dir;
    zr::ShapeFrame frame;
    frame.header.width = 4;
    frame.header.height = 4;
    for (int i = 0; i < 300; ++i) // 76500 columns, no end of row
        frame.rows.insert(frame.rows.end(), {1, 255});
    std::string error;
    const auto bytes = zr::BuildShapeArchive({frame}, {}, error);
    ASSERT_TRUE(bytes) << error;
    ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "a.shp", *bytes));
    SpriteArchive archive;
    ASSERT_EQ(archive.Load(dir.path() / "a.shp", error), SpriteArchive::LoadStatus::Ok);
    PixelBuffer pixels;
    const MeasuredRows m = archive.MeasureSpriteRows(0, pixels);
    // 300 skips of 255 columns make 76500, more than 16 bits hold, so the width stops at 65535. No
    // end of row was met, so no row is counted.
    EXPECT_EQ(m.width, 65535);
    EXPECT_EQ(m.rows, 0);
}
