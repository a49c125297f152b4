// Golden pictures: a picture compared with a PNG kept in the sources, its
// palette indexes and its 256 palette colours; ZR_UPDATE_GOLDEN=1 rewrites
// the PNG instead. A picture that differs is written beside the test's
// temporary files as <golden file name>.actual.png.
#pragma once

#include "common/pngfile.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zrtest {

// The entries in which two 256-colour palettes differ, as " N (r,g,b) not
// (r,g,b)" for each, the golden's colour last; empty when they agree. Entries
// a palette lacks are black, as a PNG file stores them.
inline std::string PaletteDifferences(const std::vector<zr::PaletteEntry>& golden,
                                      const std::vector<zr::PaletteEntry>& actual) {
    auto at = [](const std::vector<zr::PaletteEntry>& p, std::size_t i) {
        return i < p.size() ? p[i] : zr::PaletteEntry{0, 0, 0};
    };
    auto text = [](zr::PaletteEntry c) {
        return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
               ")";
    };
    std::string out;
    for (std::size_t i = 0; i < 256; ++i) {
        const zr::PaletteEntry g = at(golden, i), a = at(actual, i);
        if (g.r != a.r || g.g != a.g || g.b != a.b)
            out += " " + std::to_string(i) + " " + text(a) + " not " + text(g);
    }
    return out;
}

// The rows y0..y1 of a picture's straight line between columns x0 and x1
// (such as the frame at a panel's foot) where something drawn breaks it: for
// each such row "x,y " of its first pixel unlike the row's pixel at x0;
// empty when the line runs unbroken.
inline std::string BreaksInLine(const zr::IndexedImage& image, int y0, int y1, int x0, int x1) {
    std::string breaks;
    for (int y = y0; y <= y1; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(image.width);
        for (int x = x0; x <= x1; ++x)
            if (image.pixels[row + std::size_t(x)] != image.pixels[row + std::size_t(x0)]) {
                breaks += std::to_string(x) + "," + std::to_string(y) + " ";
                break;
            }
    }
    return breaks;
}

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
    const std::string paletteDiff = PaletteDifferences(expected->palette, image.palette);
    EXPECT_TRUE(paletteDiff.empty())
        << "the palette differs from " << golden << " in entries:" << paletteDiff;
    if (expected->pixels != image.pixels || !paletteDiff.empty())
        zr::WritePng(::testing::TempDir() + golden.filename().string() + ".actual.png", image);
}

} // namespace zrtest
