// Small sprite archives for the editor's tests, made with the archive codec.
#pragma once

#include "common/shapefile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glyptor::test {

// A frame of width x height whose pixel (x, y) is (x + 3 * y + seed) % 200,
// with a transparent first column so that rows start with a skip.
inline zr::ShapeFrame PatternFrame(int width, int height, int seed) {
    std::vector<uint8_t> px(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px[std::size_t(y) * width + x] =
                x == 0 && width > 1 ? zr::kShapeTransparent : uint8_t((x + 3 * y + seed) % 200);
    return zr::EncodeShapeFrame(px.data(), width, height);
}

// `count` frames; frames listed in `withPalette` share one palette block at
// the end of the file.
inline std::vector<uint8_t> MakeArchive(int count, std::vector<int> withPalette = {}) {
    std::vector<zr::ShapeFrame> frames;
    for (int k = 0; k < count; ++k) {
        frames.push_back(PatternFrame(5 + k, 4 + k % 3, k));
        for (int p : withPalette)
            if (p == k) frames.back().palette = 0;
    }
    std::string error;
    return *zr::BuildShapeArchive(frames, {{{0, 1, 2, 3}, {7, 63, 32, 16}}}, error);
}

inline uint32_t Entry(const std::vector<uint8_t>& archive, int k, int field) {
    return zr::ReadLe32(archive.data() + 8 + 8 * k + 4 * field);
}

} // namespace glyptor::test
