// libFuzzer target of the font reader: any bytes are read as a font; every
// glyph it hands out lies inside the bytes, and a valid font gives all 128.
#include "common/fontfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    zr::FontHeader header;
    const bool hasHeader = zr::FontReadHeader(data, size, header);
    const bool valid = zr::FontIsValid(data, size);
    if (valid && !hasHeader) std::abort();
    unsigned sum = 0;
    for (int32_t c = -2; c < zr::kFontGlyphs + 2; ++c) {
        zr::FontGlyph glyph;
        const bool got = zr::FontGetGlyph(data, size, c, glyph);
        if (valid && c >= 0 && c < zr::kFontGlyphs && !got) std::abort();
        if (!got) continue;
        if (glyph.width < 0 || glyph.height < 0) std::abort();
        const std::size_t bytes = std::size_t(glyph.width) * std::size_t(glyph.height);
        if (bytes == 0) continue;
        if (glyph.pixels < data || glyph.pixels + bytes > data + size) std::abort();
        sum += glyph.pixels[0] + glyph.pixels[bytes - 1];
    }
    return sum == 0xFFFFFFFF;
}
