/*
 * Appends the header fields in file order, so no line may move; the caller adds the pixel rows.
 */
#include "common/bmpfile.h"

#include "common/shapefile.h"

namespace zr {

std::vector<uint8_t> Bmp24Header(int width, int height) {
    // A 5 x 2 picture has 16-byte rows, so 32 bytes of pixels and a file size of 86.
    const uint32_t imageSize = uint32_t(Bmp24RowSize(width)) * uint32_t(height);
    std::vector<uint8_t> out = {'B', 'M'};
    AppendLe32(out, 54 + imageSize);
    AppendLe32(out, 0);
    AppendLe32(out, 54);
    AppendLe32(out, 40);
    AppendLe32(out, uint32_t(width));
    AppendLe32(out, uint32_t(height));
    out.insert(out.end(), {1, 0, 24, 0}); // one plane, 24 bits a pixel
    AppendLe32(out, 0);
    AppendLe32(out, imageSize);
    for (int i = 0; i < 4; ++i)
        AppendLe32(out, 0);
    return out;
}

} // namespace zr
