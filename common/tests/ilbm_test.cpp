#include "common/ilbm.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A small picture written by the encoder, then given another header: the
// size, the packing or the chunky form.
std::vector<uint8_t> Picture(int32_t width, int32_t height) {
    std::vector<uint8_t> pixels(std::size_t(width) * std::size_t(height), 5);
    zr::PaletteEntry palette[256] = {};
    return zr::IlbmEncode(width, height, pixels, palette);
}

void SetSize(std::vector<uint8_t>& bytes, uint16_t width, uint16_t height) {
    const uint8_t be[4] = {uint8_t(width >> 8), uint8_t(width), uint8_t(height >> 8),
                           uint8_t(height)};
    std::memcpy(bytes.data() + 20, be, 4); // the BMHD's first fields
}

// Sizes the body cannot hold and pictures beyond 4096 either way are refused
// before the pixels are allocated.
TEST(Ilbm, SizesTheBodyCannotHoldAreRefusedBeforeAllocating) {
    struct Case {
        const char* what;
        uint16_t width, height;
        uint8_t compression;
        bool chunky;
    } cases[] = {
        {"packed, claims 4096 x 4096", 4096, 4096, 1, false},
        {"unpacked, claims 4096 x 4096", 4096, 4096, 0, false},
        {"chunky, claims 4096 x 4096", 4096, 4096, 0, true},
        {"claims 65535 x 65535", 65535, 65535, 1, false},
        {"claims 40000 x 1", 40000, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = Picture(16, 16);
        SetSize(bytes, c.width, c.height);
        bytes[30] = c.compression;
        if (c.chunky) std::memcpy(bytes.data() + 8, "PBM ", 4);
        zr::IlbmInfo info;
        std::vector<uint8_t> pixels;
        EXPECT_FALSE(zr::IlbmDecode(bytes.data(), bytes.size(), info, pixels));
        EXPECT_EQ(pixels.capacity(), 0u);
    }
}

TEST(Ilbm, PicturesUpTo4096AcrossAreReadLargerOnesRefused) {
    const std::vector<uint8_t> widest = Picture(4096, 1);
    zr::IlbmInfo info;
    std::vector<uint8_t> pixels;
    ASSERT_TRUE(zr::IlbmDecode(widest.data(), widest.size(), info, pixels));
    EXPECT_EQ(pixels.size(), 4096u);
    EXPECT_EQ(pixels[4095], 5);
    const std::vector<uint8_t> wider = Picture(4097, 1);
    EXPECT_FALSE(zr::IlbmReadInfo(wider.data(), wider.size(), info));
}

} // namespace
