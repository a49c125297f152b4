#include "common/shapefile.h"
#include "platform/adh.h"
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

// The pictures belong to an archive's bytes: once the resource cache has
// released anything, an archive read again into another block is not
// scaled again, and a block read into with another archive shows the new
// one.
TEST(ScaledFrames, PicturesFollowTheBytesOfTheirArchive) {
    const std::vector<uint8_t> green = BarArchive(40), red = BarArchive(70);
    ASSERT_EQ(green.size(), red.size());
    ScaledFrames fresh;
    const std::vector<uint8_t> greenPicture = PictureOf(fresh, green),
                               redPicture = PictureOf(fresh, red);
    ASSERT_FALSE(greenPicture.empty());
    ASSERT_NE(greenPicture, redPicture);
    // Nothing is loaded: the release only moves the cache's count on.
    const auto release = [] { AdhShutdown(); };

    ScaledFrames frames;
    std::vector<uint8_t> block = green;
    EXPECT_EQ(PictureOf(frames, block), greenPicture);
    const long scaled = gScaledFrameCounts.scaled;
    {
        release();
        const std::vector<uint8_t> again = green; // the same file in another block
        EXPECT_EQ(PictureOf(frames, again), greenPicture);
        EXPECT_EQ(gScaledFrameCounts.scaled, scaled) << "the kept picture is drawn again";
    }
    release();
    block = red; // read into the same block
    EXPECT_EQ(PictureOf(frames, block), redPicture);
    release();
    block = green;
    EXPECT_EQ(PictureOf(frames, block), greenPicture);
}
