// IFF ILBM pictures (8-bit palettised, interleaved bit planes, optionally
// packed with ByteRun1; the chunky "PBM " form is read as well): the palette
// picture and the game's other still pictures. Reads are bounded by the
// bytes given and never trust a size from the file.
#pragma once

#include "common/paletteentry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zr {

// The widest and tallest picture read; larger ones are refused.
constexpr int32_t kIlbmMaxSide = 4096;

struct IlbmInfo {
    int32_t width = 0;
    int32_t height = 0;
    int32_t planes = 0;
    uint32_t paletteBytes = 0;      // length of the CMAP chunk as stored (0 when none)
    PaletteEntry palette[256] = {}; // entries the file does not give are black
};

// Reads the header and palette; false when the bytes are not a picture or
// the picture is larger than kIlbmMaxSide either way.
bool IlbmReadInfo(const uint8_t* data, std::size_t size, IlbmInfo& out);
// Decodes the picture into width x height palette indices; a body too short
// for the size the header gives is refused before anything is allocated.
bool IlbmDecode(const uint8_t* data, std::size_t size, IlbmInfo& info,
                std::vector<uint8_t>& pixels);
// Writes an 8-plane ILBM packed with ByteRun1.
std::vector<uint8_t> IlbmEncode(int32_t width, int32_t height, const std::vector<uint8_t>& pixels,
                                const PaletteEntry* palette);

} // namespace zr
