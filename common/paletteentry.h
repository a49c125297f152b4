// One colour of an 8-bit palette, 8 bits a channel.
#pragma once

#include <cstdint>

namespace zr {

struct PaletteEntry {
    uint8_t r, g, b;
};

} // namespace zr
