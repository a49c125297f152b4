/*
 * Checks appending an image to a sprite archive and replacing one in it, on small archives built
 * in memory. One helper makes the bytes of a new image and another cuts an image's bytes back out
 * of an archive, so images can be compared byte for byte wherever they have moved. An index entry
 * is read as two 32-bit offsets, the image's and its palette block's, where 0 stands for no block.
 */
#include "spriteeditor/core/archiveedit.h"
#include "spriteeditor/tests/testarchives.h"

#include <gtest/gtest.h>

using namespace glyptor;
using glyptor::test::Entry;
using glyptor::test::MakeArchive;

namespace {

std::vector<uint8_t> NewImage(int width, int height) {
    zr::ShapeFrame f = glyptor::test::PatternFrame(width, height, 9);
    std::vector<uint8_t> image;
    zr::AppendShapeImageHeader(image, f.header);
    image.insert(image.end(), f.rows.begin(), f.rows.end());
    return image;
}

// The index tells only where an image starts, so its rows are decoded to learn how many code bytes
// they take; the 24 bytes added are the header before them. The archive must parse and hold image
// k.
std::vector<uint8_t> ImageBytes(const std::vector<uint8_t>& archive, int k) {
    std::string error;
    auto a = zr::ShapeArchive::Parse(archive, error);
    auto h = a->FrameHeader(k, error);
    auto r = zr::DecodeShapeRows(a->FrameCodes(k), h->StoredRows(), {}, 0, 0);
    uint32_t at = Entry(archive, k, 0);
    return {archive.begin() + at, archive.begin() + at + 24 + std::ptrdiff_t(r.codeBytes)};
}

} // namespace

TEST(ArchiveEdit, AppendMovesEveryOffsetByOneEntry) {
    const std::vector<uint8_t> old = MakeArchive(4, {1, 3});
    const std::vector<uint8_t> image = NewImage(7, 5);
    std::string error;
    auto result = AppendSpriteImage(old, image, error);
    ASSERT_TRUE(result) << error;
    EXPECT_EQ(zr::ReadLe32(result->data() + 4), 5u);
    // The longer index pushes all data 8 bytes on, so every stored offset grows by 8. A missing
    // palette block must stay 0, as 0 + 8 would read as a real offset.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Entry(*result, k, 0), Entry(old, k, 0) + 8);
        EXPECT_EQ(Entry(*result, k, 1), Entry(old, k, 1) ? Entry(old, k, 1) + 8 : 0u) << k;
    }
    // The new image starts where the old file ended, moved by the same 8 bytes.
    EXPECT_EQ(Entry(*result, 4, 0), old.size() + 8);
    EXPECT_EQ(Entry(*result, 4, 1), Entry(*result, 3, 1)); // shares the last image's block
    EXPECT_EQ(ImageBytes(*result, 4), image);
    EXPECT_EQ(ImageBytes(*result, 2), ImageBytes(old, 2));

    // An empty archive gets an image without a palette block.
    std::vector<uint8_t> empty = {'1', '.', '1', '0', 0, 0, 0, 0};
    result = AppendSpriteImage(empty, image, error);
    ASSERT_TRUE(result);
    // 8 bytes of signature and count plus one 8-byte entry put the first image at 16.
    EXPECT_EQ(Entry(*result, 0, 0), 16u);
    EXPECT_EQ(Entry(*result, 0, 1), 0u);
}

TEST(ArchiveEdit, ReplaceMovesLaterOffsetsAndKeepsEverythingElse) {
    std::string error;
    // Images 0..3; 1 and 3 share the palette block at the end of the file;
    // image 3 is the last image.
    const std::vector<uint8_t> old = MakeArchive(4, {1, 3});
    struct Case {
        const char* what;
        int k;
        bool oldHeader;
    } cases[] = {
        {"first image", 0, false},
        {"middle image", 2, false},
        {"last image before the shared palette block", 3, false},
        {"with the old header", 1, true},
    };
    const std::vector<uint8_t> image = NewImage(11, 6);
    for (const Case& c : cases) {
        auto result = ReplaceSpriteImage(old, c.k, image, c.oldHeader, error);
        ASSERT_TRUE(result) << c.what << ": " << error;
        // The old image ends at the next image, or at the palette block after
        // the last image.
        const uint32_t oldEnd = c.k < 3 ? Entry(old, c.k + 1, 0) : Entry(old, 3, 1);
        // Signed, since the new image may be shorter than the one it replaces.
        const int64_t delta = int64_t(image.size()) - int64_t(oldEnd - Entry(old, c.k, 0));
        EXPECT_EQ(int64_t(result->size()), int64_t(old.size()) + delta) << c.what;
        for (int k = 0; k < 4; ++k) {
            // The replaced image keeps its start; only the images behind it move.
            const int64_t shift = k > c.k ? delta : 0;
            EXPECT_EQ(Entry(*result, k, 0), Entry(old, k, 0) + shift) << c.what << " " << k;
            if (k != c.k) {
                EXPECT_EQ(ImageBytes(*result, k), ImageBytes(old, k)) << c.what;
            }
        }
        // The shared block moved with the data and still reads as before.
        EXPECT_EQ(Entry(*result, 1, 1), Entry(old, 1, 1) + delta) << c.what;
        auto a = zr::ShapeArchive::Parse(*result, error);
        std::vector<zr::ShapePaletteEntry> block;
        ASSERT_TRUE(a->FramePalette(3, block, error)) << c.what << ": " << error;
        EXPECT_EQ(block.size(), 2u);
        EXPECT_EQ(block[1].red, 63);
        auto header = a->FrameHeader(c.k, error);
        // The header holds the width less one, so the new image of 11 columns reads 10. With the
        // old header kept, the width must be the one stored before.
        EXPECT_EQ(header->width,
                  c.oldHeader ? zr::ReadShapeImageHeader(&old[Entry(old, c.k, 0)]).width : 10);
    }
}

TEST(ArchiveEdit, ReplaceKeepsBytesBetweenIndexAndImages) {
    // An archive with 6 spare bytes after its index: every offset sits 6
    // further on.
    std::vector<uint8_t> old = MakeArchive(3, {2});
    const std::vector<uint8_t> gap = {'s', 'p', 'a', 'r', 'e', '!'};
    // The index of three entries ends at 8 + 3 * 8 = 32, which is where the spare bytes go in.
    old.insert(old.begin() + 8 + 3 * 8, gap.begin(), gap.end());
    for (int k = 0; k < 3; ++k)
        for (int f = 0; f < 2; ++f)
            if (uint32_t v = Entry(old, k, f)) zr::WriteLe32(old.data() + 8 + 8 * k + 4 * f, v + 6);
    std::string error;
    auto result = ReplaceSpriteImage(old, 1, NewImage(3, 3), false, error);
    ASSERT_TRUE(result) << error;
    EXPECT_TRUE(std::equal(gap.begin(), gap.end(), result->begin() + 32));
    EXPECT_EQ(ImageBytes(*result, 0), ImageBytes(old, 0));
    EXPECT_EQ(ImageBytes(*result, 2), ImageBytes(old, 2));
}

TEST(ArchiveEdit, BadRequestsAreRefused) {
    const std::vector<uint8_t> old = MakeArchive(2);
    std::string error;
    // Two images are numbered 0 and 1, so 2 is the first number past the end.
    EXPECT_FALSE(ReplaceSpriteImage(old, 2, NewImage(3, 3), false, error));
    EXPECT_FALSE(ReplaceSpriteImage(old, -1, NewImage(3, 3), false, error));
    // Ten bytes cannot hold even the 24-byte image header.
    EXPECT_FALSE(ReplaceSpriteImage(old, 0, std::vector<uint8_t>(10), false, error));
    std::vector<uint8_t> bad = old;
    // Points image 0 to 100 bytes past the end of the file.
    zr::WriteLe32(bad.data() + 8, uint32_t(bad.size() + 100));
    EXPECT_FALSE(ReplaceSpriteImage(bad, 0, NewImage(3, 3), false, error));
    EXPECT_FALSE(AppendSpriteImage(std::vector<uint8_t>(5), NewImage(3, 3), error));
}
