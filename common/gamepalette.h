// The game's 256-colour palette: the one the installation's palette picture
// holds, and the one the sprite editor starts with.
#pragma once

#include "common/paletteentry.h"

#include <array>

namespace zr {

// Entries 0..15 fixed interface colours; six ramps of sixteen shades; water
// ranges that palette cycling moves; 128..239 the darkened twins of 16..127
// that marked hexes are drawn in; 240..255 a ford's water, fire and sparkle.
std::array<PaletteEntry, 256> GamePalette();

} // namespace zr
