// Putting a converted image back into an archive: over image k (replace) or
// after the last image (append). Both build the new archive in memory from
// the loaded one; nothing of the old file is lost on the way.
#pragma once

#include "common/shapefile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace glyptor {

// The archive with image k (0-based) replaced by `image` (a 24-byte header
// and its rows). The old image ends where the next image or palette block of
// the file begins (or at the end of the file), so a palette block after it,
// shared or its own, stays; every image and palette offset past the old
// image moves by the change in length, and the bytes between the index and
// the images are kept. With `useOldHeader` the old image's 24 header bytes
// stay in front of the new rows. None with an error text for a bad k or an
// image that lies outside the file.
std::optional<std::vector<uint8_t>> ReplaceSpriteImage(std::span<const uint8_t> archive, int k,
                                                       std::span<const uint8_t> image,
                                                       bool useOldHeader, std::string& error);

// The archive with `image` added after its last image: the index grows by one
// entry, so every offset moves by 8 (palette offsets of 0 stay 0); the new
// image shares the palette block of the last image (none in an empty archive).
std::optional<std::vector<uint8_t>> AppendSpriteImage(std::span<const uint8_t> archive,
                                                      std::span<const uint8_t> image,
                                                      std::string& error);

// Adds `delta` to every offset of the archive's index (of `count` entries)
// that lies past `after`: image offsets, and palette offsets of 1 or more.
void ShiftOffsetsPast(std::vector<uint8_t>& archive, int count, uint64_t after, int64_t delta);

} // namespace glyptor
