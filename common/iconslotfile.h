// The icon slot table's file, "iconslot.dat" beside the unit-icon archives:
// for each of the 8384 icon slots the hull and the turret sprite number, two
// signed 16-bit little-endian values (-1 none), 33,536 bytes in all. The
// game and Rosterix read it; the starter installation writes it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zr {

constexpr int kIconSlotCount = 8384;
constexpr const char* kIconSlotFileName = "iconslot.dat";
// The highest sprite number a unit is drawn with: archive (s + 1) / 100 must
// be one of the 300 icon archives.
constexpr int kLastUnitSprite = 29998;

using IconSlotEntries = std::array<std::array<int16_t, 2>, kIconSlotCount>;

// The entries of the file's bytes; false with the reason when the size is
// not the table's or an entry is neither -1 nor a sprite number.
bool ParseIconSlotTable(std::span<const uint8_t> bytes, IconSlotEntries& out, std::string& error);
std::vector<uint8_t> IconSlotTableBytes(const IconSlotEntries& entries);

// The file read and checked; `out` changes only on success. The reason
// ("it does not exist", "it holds 3 bytes, not 33536") leaves the naming
// of the file to the caller.
bool ReadIconSlotFile(const std::filesystem::path& file, IconSlotEntries& out, std::string& error);
bool WriteIconSlotFile(const std::filesystem::path& file, const IconSlotEntries& entries,
                       std::string& error);

} // namespace zr
