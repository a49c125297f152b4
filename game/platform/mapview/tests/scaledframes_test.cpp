#include "common/shapefile.h"
#include "platform/mapview/scaledframes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A one-frame archive of a 6 x 4 picture: a bar of `colour` over a
// transparent row.
std::vector<uint8_t> BarArchive(uint8_t colour) {
    std::vector<uint8_t> canvas(24, colour);
    for (int x = 0; x < 6; ++x)
        canvas[std::size_t(18 + x)] = 255;
    std::string error;
    return *zr::BuildShapeArchive({zr::EncodeShapeFrame(canvas.data(), 6, 4)}, {}, error);
}

std::vector<uint8_t> PictureOf(ScaledFrames& frames, const std::vector<uint8_t>& block) {
    const GfxImage* image =
        frames.Get({block.data(), block.size(), nullptr}, 0, 300, 3 << 16, 2 << 16);
    return image ? image->pixels : std::vector<uint8_t>{};
}

} // namespace

// The pictures belong to an archive's bytes: read again into another block
// (a shot's file read anew for every shot) it is not scaled again; a block
// given up and read into with another archive shows the new one.
TEST(ScaledFrames, PicturesFollowTheBytesOfTheirArchive) {
    const std::vector<uint8_t> green = BarArchive(40), red = BarArchive(70);
    ASSERT_EQ(green.size(), red.size());
    ScaledFrames fresh;
    const std::vector<uint8_t> greenPicture = PictureOf(fresh, green),
                               redPicture = PictureOf(fresh, red);
    ASSERT_FALSE(greenPicture.empty());
    ASSERT_NE(greenPicture, redPicture);

    ScaledFrames frames;
    std::vector<uint8_t> block = green;
    EXPECT_EQ(PictureOf(frames, block), greenPicture);
    const long scaled = gScaledFrameCounts.scaled;
    {
        const std::vector<uint8_t> again = green; // the same file in another block
        frames.ForgetBlock(block.data());
        EXPECT_EQ(PictureOf(frames, again), greenPicture);
        EXPECT_EQ(gScaledFrameCounts.scaled, scaled) << "the kept picture is drawn again";
        frames.ForgetBlock(again.data());
    }
    // The first block now holds the other archive.
    block = red;
    EXPECT_EQ(PictureOf(frames, block), redPicture);
    block = green;
    frames.ForgetBlock(block.data());
    EXPECT_EQ(PictureOf(frames, block), greenPicture);
}
