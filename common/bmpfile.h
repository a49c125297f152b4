// The head of an uncompressed 24-bit Windows bitmap, the form in which the
// tools hand pictures to paint programs.
#pragma once

#include <cstdint>
#include <vector>

namespace zr {

// Bytes of one pixel row: three a pixel, padded to a multiple of four.
inline int Bmp24RowSize(int width) {
    return (3 * width + 3) / 4 * 4;
}

// The 54-byte file and information headers of a bottom-up 24-bit bitmap of
// `width` x `height` pixels whose rows follow at once.
std::vector<uint8_t> Bmp24Header(int width, int height);

} // namespace zr
