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

// A picture of two planes written by hand, unpacked, one row: the planes'
// bytes give each pixel's bits, the most significant bit first; a mask
// plane after them changes nothing.
TEST(Ilbm, PlanesGiveEachPixelsBitsMostSignificantFirst) {
    struct Case {
        uint16_t width;
        bool masked;
    } cases[] = {{3, false}, {8, false}, {13, false}, {16, true}, {21, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.masked ? " masked" : ""));
        const std::size_t rowBytes = (c.width + 15u) / 16u * 2u;
        // Plane 0 sets every third pixel, plane 1 the pixels 1, 2 and 10.
        std::vector<uint8_t> plane0(rowBytes), plane1(rowBytes), mask(rowBytes, 0xFF);
        std::vector<uint8_t> want(c.width);
        for (std::size_t x = 0; x < c.width; ++x) {
            const bool b0 = x % 3 == 0, b1 = x == 1 || x == 2 || x == 10;
            if (b0) plane0[x / 8] |= uint8_t(0x80 >> (x % 8));
            if (b1) plane1[x / 8] |= uint8_t(0x80 >> (x % 8));
            want[x] = uint8_t(b0 | b1 << 1);
        }
        std::vector<uint8_t> body = plane0;
        body.insert(body.end(), plane1.begin(), plane1.end());
        if (c.masked) body.insert(body.end(), mask.begin(), mask.end());
        const uint8_t bmhd[20] = {uint8_t(c.width >> 8),    uint8_t(c.width), 0, 1, 0, 0, 0, 0, 2,
                                  uint8_t(c.masked ? 1 : 0)};
        std::vector<uint8_t> bytes = {'F', 'O', 'R', 'M', 0,   0,   0, 0, 'I', 'L',
                                      'B', 'M', 'B', 'M', 'H', 'D', 0, 0, 0,   20};
        bytes.insert(bytes.end(), bmhd, bmhd + 20);
        bytes.insert(bytes.end(), {'B', 'O', 'D', 'Y', 0, 0, 0, uint8_t(body.size())});
        bytes.insert(bytes.end(), body.begin(), body.end());
        bytes[7] = uint8_t(bytes.size() - 8);
        zr::IlbmInfo info;
        std::vector<uint8_t> pixels;
        ASSERT_TRUE(zr::IlbmDecode(bytes.data(), bytes.size(), info, pixels));
        EXPECT_EQ(pixels, want);
    }
}

// Every colour at every place in a row of a width that is not a multiple of
// 8 or 16 comes back from the encoder as it went in.
TEST(Ilbm, EncodedPicturesDecodeToTheSamePixels) {
    for (int32_t width : {1, 7, 9, 17, 255, 256}) {
        SCOPED_TRACE(width);
        const int32_t height = 3;
        std::vector<uint8_t> pixels(std::size_t(width) * height);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t(i * 37 + i / 256);
        zr::PaletteEntry palette[256] = {};
        const std::vector<uint8_t> bytes = zr::IlbmEncode(width, height, pixels, palette);
        zr::IlbmInfo info;
        std::vector<uint8_t> read;
        ASSERT_TRUE(zr::IlbmDecode(bytes.data(), bytes.size(), info, read));
        EXPECT_EQ(read, pixels);
    }
}

} // namespace
