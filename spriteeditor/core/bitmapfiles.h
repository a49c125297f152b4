// Bitmaps exchanged with paint programs (uncompressed 24-bit Windows BMP,
// transparency as the key colour) and text palette files.
#pragma once

#include "common/shapefile.h"
#include "spriteeditor/core/editordata.h"

#include <filesystem>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace glyptor {

// The BMP file of a canvas of header.width + 1 by header.height + 1 pixels
// taken from `pixels` (outside the buffer: transparent), 255 as the key
// colour, others through `palette`.
std::vector<uint8_t> BuildSpriteBitmap(const PixelBuffer& pixels,
                                       const zr::ShapeImageHeader& header, const Palette& palette);

// Reads a 24-bit bottom-up bitmap: width, height and data offset are the
// 16-bit numbers at bytes 18, 22 and 10. None with an error text when the
// file cannot be read, is larger than the bitmap buffer, or is too short for
// its rows.
std::optional<BitmapBuffer> ReadBitmapFile(const std::filesystem::path& file, std::string& error);
// The same of a bitmap file's bytes; `name` is the file's name in the error.
std::optional<BitmapBuffer> ReadBitmapBytes(std::span<const uint8_t> bytes, const std::string& name,
                                            std::string& error);

// A text palette: lines 1 and 2 are passed over, line 3 holds the colour
// count (above 256 reads as 256), then one "red green blue" line per entry,
// each value kept to its low 8 bits. A line without three numbers leaves its
// entry as it was. With `also` the same entries go into that palette too;
// its other entries stay. False when the file cannot be opened.
bool ReadPaletteText(const std::filesystem::path& file, Palette& palette, Palette* also = nullptr);
// The same from a text open at its start.
void ReadPaletteLines(std::istream& in, Palette& palette, Palette* also = nullptr);

} // namespace glyptor
