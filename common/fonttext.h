// The textual form of a bitmap font (fontfile.h): how the starter
// installation keeps its fonts and its lettering, one readable, diffable file
// each. Lines starting with "#" before the first glyph are comments; then
//
//   height 12        rows of every glyph
//   line 13          how far a newline moves down
//   char 65 6 A      a character code (32..126), its width and, for the
//   ......           reader, the character; then, for a width above 0,
//   .###..           `height` rows of `width` pixels: '.' blank, '#' ink,
//   ...              '+' dark edge
//
// A char line ending in the word "hand" marks a glyph drawn by hand over the
// rendered one, which rendering the font again keeps. Characters not listed
// are 0 wide. Reading checks every line and names the
// first bad one; the same source always gives the same font bytes.
#pragma once

#include "common/fontfile.h"

#include <string>
#include <string_view>

namespace zr {

// The glyphs of a font source marked as drawn by hand.
struct HandDrawnGlyphs {
    bool marked[kFontGlyphs] = {};
};

// Reads the text into `out` (background 1) and, when asked, its hand-drawn
// marks; false with the line and the fault in `error`, leaving both as they
// were.
bool FontSourceFromText(std::string_view text, FontSource& out, std::string& error,
                        HandDrawnGlyphs* hand = nullptr);
// Writes the printable characters 32..126 of the source, with the marks of
// `hand`; each line of `comment` becomes a comment line at the top.
std::string FontSourceToText(const FontSource& source, std::string_view comment,
                             const HandDrawnGlyphs& hand = {});

} // namespace zr
