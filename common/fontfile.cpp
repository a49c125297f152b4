/*
 * Reads glyphs straight out of a font held in memory and builds such a font from separate bitmaps.
 * Each glyph lookup checks the header again, so no state is kept between calls. The glyph it hands
 * back points into the caller's bytes, which must outlive it. Building writes the header, the
 * table and the bitmaps in order, then patches in the file size.
 */
#include "common/fontfile.h"

#include <cstring>

namespace zr {

namespace {

uint32_t Get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Get16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(uint8_t(x >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

} // namespace

bool FontReadHeader(const uint8_t* data, std::size_t size, FontHeader& out) {
    if (!data || size < kFontHeaderSize || std::memcmp(data, "ZRFN", 4) != 0) return false;
    if (Get16(data + 4) != 1 || Get16(data + 6) != kFontGlyphs) return false;
    // The stored size may be below `size`: bytes after the font are accepted, but no glyph may
    // reach into them.
    if (Get32(data + 16) > size) return false;
    // `out` is filled before the ranges are tested, so a false return can leave it changed.
    out.lineHeight = int32_t(Get32(data + 8));
    out.background = int32_t(Get32(data + 12));
    out.glyphHeight = int32_t(Get32(data + 20));
    return out.glyphHeight >= 0 && out.glyphHeight <= 256 && out.lineHeight >= 0 &&
           out.lineHeight <= 256;
}

bool FontGetGlyph(const uint8_t* data, std::size_t size, int32_t c, FontGlyph& out) {
    FontHeader h;
    if (c < 0 || c >= kFontGlyphs || !FontReadHeader(data, size, h)) return false;
    const uint8_t* e = data + 24 + 8 * c;
    const uint32_t width = Get16(e), offset = Get32(e + 4);
    // Kept in 64 bits so that a large offset plus the bitmap's size cannot wrap round and pass the
    // test below.
    const uint64_t bytes = uint64_t(width) * uint64_t(h.glyphHeight);
    if (offset < kFontHeaderSize || offset + bytes > Get32(data + 16)) return false;
    out.width = int32_t(width);
    out.height = h.glyphHeight;
    out.pixels = data + offset;
    return true;
}

bool FontIsValid(const uint8_t* data, std::size_t size) {
    FontGlyph g;
    for (int c = 0; c < kFontGlyphs; ++c)
        if (!FontGetGlyph(data, size, c, g)) return false;
    return true;
}

std::vector<uint8_t> FontBuild(const FontSource& s) {
    static const uint8_t kMagic[4] = {'Z', 'R', 'F', 'N'};
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    out.reserve(kFontHeaderSize);
    Put16(out, 1);
    Put16(out, kFontGlyphs);
    Put32(out, uint32_t(s.lineHeight));
    Put32(out, uint32_t(s.background));
    Put32(out, 0); // file size, set below
    Put32(out, uint32_t(s.glyphHeight));
    uint32_t offset = kFontHeaderSize;
    for (int c = 0; c < kFontGlyphs; ++c) {
        Put16(out, uint16_t(s.widths[c]));
        Put16(out, 0);
        Put32(out, offset);
        // Must grow by just what the second loop writes for the glyph: one 6 wide and 12 high
        // moves it from 1048 to 1120.
        offset += uint32_t(s.widths[c] * s.glyphHeight);
    }
    for (int c = 0; c < kFontGlyphs; ++c) {
        std::vector<uint8_t> b = s.bitmaps[c];
        // A short bitmap is filled up with background and a long one cut, so the offsets already
        // written hold.
        b.resize(std::size_t(s.widths[c] * s.glyphHeight), uint8_t(s.background));
        out.insert(out.end(), b.begin(), b.end());
    }
    const uint32_t total = uint32_t(out.size());
    for (int i = 0; i < 4; ++i)
        out[16 + i] = uint8_t(total >> (8 * i));
    return out;
}

} // namespace zr
