// The game's bitmap font files ("game data/fonts/*.dat"), read whole.
//
// Layout, all numbers little-endian:
//   0   4  "ZRFN"
//   4   2  version, 1
//   6   2  glyph count, 128 (characters 0..127)
//   8   4  line height: how far a newline moves down
//   12  4  background pixel value: the glyph value of pixels left blank
//   16  4  file size in bytes
//   20  4  glyph height: rows of every glyph bitmap
//   24  8 x 128  per character: width (16-bit), reserved (16-bit), offset of
//          its bitmap from the file start (32-bit)
//   1048 ...  the bitmaps, width x glyph height bytes each, row by row. A
//          bitmap holds glyph values: the background value, 9 for ink (drawn
//          in a colour table's ink entry) and 0 for a dark edge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zr {

constexpr int kFontGlyphs = 128;
constexpr std::size_t kFontHeaderSize = 24 + 8 * kFontGlyphs;
constexpr uint8_t kFontInk = 9;

struct FontHeader {
    int32_t lineHeight = 0;
    int32_t background = 0;
    int32_t glyphHeight = 0;
};

struct FontGlyph {
    int32_t width = 0;
    int32_t height = 0;
    const uint8_t* pixels = nullptr; // width * height glyph values
};

// Reads and checks the header; false for bytes that are not a whole font.
bool FontReadHeader(const uint8_t* data, std::size_t size, FontHeader& out);
// Checks every glyph of the font lies inside the file.
bool FontIsValid(const uint8_t* data, std::size_t size);
// The glyph of character c (0..127); false for other characters or a bad font.
bool FontGetGlyph(const uint8_t* data, std::size_t size, int32_t c, FontGlyph& out);

// Builds a font file from 128 glyph bitmaps (each width x glyphHeight values).
struct FontSource {
    int32_t lineHeight = 0;
    int32_t background = 1;
    int32_t glyphHeight = 0;
    int32_t widths[kFontGlyphs] = {};
    std::vector<uint8_t> bitmaps[kFontGlyphs];
};
std::vector<uint8_t> FontBuild(const FontSource& source);

} // namespace zr
