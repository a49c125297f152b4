// PNG files of 8-bit palettised frames: the scripted runner's screenshots and
// the golden pictures that tests compare them with.
#pragma once

#include "common/paletteentry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace zr {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;       // width * height palette indices
    std::vector<PaletteEntry> palette; // 256 entries
};

// Writes an 8-bit image with its 256-colour palette (through a temporary file).
bool WritePng(const std::filesystem::path& file, const IndexedImage& image);
// Reads an 8-bit palettised PNG written by WritePng; none for anything else.
std::optional<IndexedImage> ReadPng(const std::filesystem::path& file);

} // namespace zr
