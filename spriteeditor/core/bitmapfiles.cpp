/*
 * Converts between the editor's pixel and palette buffers and files shared with other programs.
 * The two file readers only open their file and hand on to ReadBitmapBytes or ReadPaletteLines, so
 * data already in memory is parsed by the same rules. BMP rows are stored bottom row first, with
 * blue before green before red, and both directions reverse that order.
 */
#include "spriteeditor/core/bitmapfiles.h"

#include "common/bmpfile.h"
#include "common/safefile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace glyptor {

std::vector<uint8_t> BuildSpriteBitmap(const PixelBuffer& pixels,
                                       const zr::ShapeImageHeader& header, const Palette& palette) {
    const int w = header.CanvasWidth(), h = header.CanvasHeight();
    const uint32_t imageSize = uint32_t(zr::Bmp24RowSize(w)) * uint32_t(h);
    std::vector<uint8_t> out = zr::Bmp24Header(w, h);
    out.reserve(out.size() + imageSize);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const PaletteEntry c = CanvasColourAt(pixels, palette, x, y);
            out.insert(out.end(), {c.b, c.g, c.r});
        }
        // Each row is padded with zeros to the BMP row size: 5 pixels take 15 bytes and get one
        // more to reach 16.
        out.resize(out.size() + std::size_t(zr::Bmp24RowSize(w) - 3 * w), 0);
    }
    return out;
}

std::optional<BitmapBuffer> ReadBitmapFile(const std::filesystem::path& file, std::string& error) {
    // The size of the largest bitmap that 16-bit width and height can describe, behind a 54-byte
    // header.
    const std::size_t limit = 54 + std::size_t(zr::Bmp24RowSize(65535)) * 65535;
    std::optional<std::vector<uint8_t>> bytes = zr::ReadFileBytes(file, limit);
    if (!bytes) {
        error = "Could not open " + file.string() + ".";
        return std::nullopt;
    }
    return ReadBitmapBytes(*bytes, file.filename().string(), error);
}

std::optional<BitmapBuffer> ReadBitmapBytes(std::span<const uint8_t> b, const std::string& name,
                                            std::string& error) {
    // 26 bytes take in the whole four-byte height field at 22, so the reads below stay inside the
    // data.
    if (b.size() < 26) {
        error = name + " is not a bitmap.";
        return std::nullopt;
    }
    // Low byte first: 0x20 followed by 0x03 gives 800.
    auto u16 = [&](std::size_t at) { return int(b[at] | b[at + 1] << 8); };
    BitmapBuffer bmp;
    bmp.width = u16(18);
    bmp.height = u16(22);
    const std::size_t dataOffset = std::size_t(u16(10));
    if (bmp.width > kBufferColumns || bmp.height > kBufferRows) {
        error = "The bitmap is " + std::to_string(bmp.width) + " x " + std::to_string(bmp.height) +
                " pixels; at most " + std::to_string(kBufferColumns) + " x " +
                std::to_string(kBufferRows) + " fit.";
        return std::nullopt;
    }
    if (bmp.width == 0 || bmp.height == 0) {
        error = name + " holds no pixels.";
        return std::nullopt;
    }
    const std::size_t rowSize = std::size_t(zr::Bmp24RowSize(bmp.width));
    // The last stored row may lack its padding. A 5 by 2 bitmap with data at 54 needs 54 + 16 + 15
    // = 85 bytes. The zero check above keeps height - 1 from going negative.
    if (dataOffset + rowSize * std::size_t(bmp.height - 1) + 3 * std::size_t(bmp.width) >
        b.size()) {
        error = name + " is too short for a 24-bit bitmap of its size.";
        return std::nullopt;
    }
    bmp.pixels.resize(std::size_t(bmp.width) * bmp.height);
    for (int r = 0; r < bmp.height; ++r) {
        // Row 0 of the buffer is the last one stored: with 10 rows, r = 0 reads stored row 9.
        const uint8_t* row = b.data() + dataOffset + std::size_t(bmp.height - 1 - r) * rowSize;
        for (int x = 0; x < bmp.width; ++x)
            bmp.pixels[std::size_t(r) * bmp.width + x] = {row[3 * x + 2], row[3 * x + 1],
                                                          row[3 * x]};
    }
    return bmp;
}

// True says only that the file opened; its lines may still have changed no entry.
bool ReadPaletteText(const std::filesystem::path& file, Palette& palette, Palette* also) {
    std::ifstream in(file);
    if (!in) return false;
    ReadPaletteLines(in, palette, also);
    return true;
}

void ReadPaletteLines(std::istream& in, Palette& palette, Palette* also) {
    std::string line;
    for (int i = 0; i < 2; ++i)
        std::getline(in, line);
    int n = 0;
    // A missing or non-numeric count becomes 0, so no entry is read.
    if (std::getline(in, line) && std::sscanf(line.c_str(), "%d", &n) != 1) n = 0;
    // Also turns a negative count into 0 and keeps i inside the 256 entries.
    n = std::clamp(n, 0, 256);
    for (int i = 0; i < n && std::getline(in, line); ++i) {
        if (line.size() > 127) line.resize(127);
        int r, g, b;
        // A skipped line still uses up its entry, so the lines after it keep their places.
        if (std::sscanf(line.c_str(), "%d %d %d", &r, &g, &b) != 3) continue;
        palette[std::size_t(i)] = {uint8_t(r), uint8_t(g), uint8_t(b)};
        if (also) (*also)[std::size_t(i)] = palette[std::size_t(i)];
    }
}

} // namespace glyptor
