// The op-fire filter record of a unit as the bytes of the battle work block
// (gExtraBlock + 2 + 25u), for tests that check what an action wrote.
#pragma once

#include "data/battleworkblock.h"

#include <array>
#include <cstdint>
#include <cstring>

inline std::array<uint8_t, 25> RecordBytes(int u) {
    std::array<uint8_t, 25> bytes{};
    std::memcpy(bytes.data(), gExtraBlock + 2 + 25 * u, bytes.size());
    return bytes;
}

// The signed 16-bit field at `offset` of a record.
inline int16_t Word(const std::array<uint8_t, 25>& bytes, int offset) {
    int16_t v;
    std::memcpy(&v, bytes.data() + offset, 2);
    return v;
}
