// Sprite archives of one image written byte for byte, with whatever header
// a test wants it to claim, for readers that must refuse or survive them.
#pragma once

#include "common/shapefile.h"

#include <cstdint>
#include <vector>

namespace zrtest {

// "1.10", one image at offset 16 without a palette, its 24-byte header and
// then `codes` as its rows.
inline std::vector<uint8_t> OneImageArchive(const zr::ShapeImageHeader& header,
                                            const std::vector<uint8_t>& codes) {
    std::vector<uint8_t> out = {'1', '.', '1', '0'};
    zr::AppendLe32(out, 1);
    zr::AppendLe32(out, uint32_t(zr::kShapeIndexStart + zr::kShapeEntrySize));
    zr::AppendLe32(out, 0);
    zr::AppendShapeImageHeader(out, header);
    out.insert(out.end(), codes.begin(), codes.end());
    return out;
}

// A header for a canvas of `width` x `height` pixels whose visible pixels
// lie in columns left..right and rows top..bottom.
inline zr::ShapeImageHeader ShapeHeader(int width, int height, int left, int top, int right,
                                        int bottom) {
    zr::ShapeImageHeader h;
    h.width = uint16_t(width - 1);
    h.height = uint16_t(height - 1);
    h.left = left;
    h.top = top;
    h.right = right;
    h.bottom = bottom;
    return h;
}

} // namespace zrtest
