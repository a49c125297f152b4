// Golden pictures: a picture compared with a PNG kept in the sources;
// ZR_UPDATE_GOLDEN=1 rewrites the PNG instead. A picture that differs is
// written beside the test's temporary files as <golden file name>.actual.png.
#pragma once

#include "common/pngfile.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace zrtest {

inline void ExpectGoldenPicture(const zr::IndexedImage& image,
                                const std::filesystem::path& golden) {
    const char* update = std::getenv("ZR_UPDATE_GOLDEN");
    if (update && std::strcmp(update, "1") == 0) {
        ASSERT_TRUE(zr::WritePng(golden, image));
    }
    auto expected = zr::ReadPng(golden);
    ASSERT_TRUE(expected.has_value()) << "no golden picture; run with ZR_UPDATE_GOLDEN=1";
    EXPECT_EQ(expected->width, image.width) << golden;
    EXPECT_EQ(expected->height, image.height) << golden;
    EXPECT_TRUE(expected->pixels == image.pixels) << "the picture differs from " << golden;
    if (expected->pixels != image.pixels)
        zr::WritePng(::testing::TempDir() + golden.filename().string() + ".actual.png", image);
}

} // namespace zrtest
