/*
 * Converts the icon slot table between its file bytes and an array, and reads or writes it as a
 * whole file. Both directions use the same order, hull before turret within a slot, and the
 * reading side checks all entries before it hands over the result.
 */
#include "common/iconslotfile.h"

#include "common/safefile.h"

#include <cerrno>

namespace zr {

namespace {
constexpr std::size_t kTableBytes = std::size_t(kIconSlotCount) * 4;
} // namespace

bool ParseIconSlotTable(std::span<const uint8_t> bytes, IconSlotEntries& out, std::string& error) {
    if (bytes.size() != kTableBytes) {
        error = "it holds " + std::to_string(bytes.size()) + " bytes, not " +
                std::to_string(kTableBytes);
        return false;
    }
    // Entries gather here first, so a bad one late in the table leaves `out` as it was.
    IconSlotEntries read{};
    for (int slot = 0; slot < kIconSlotCount; ++slot)
        for (int k = 0; k < 2; ++k) {
            const uint8_t* p = bytes.data() + 4 * slot + 2 * k;
            // The bytes are joined unsigned and then reread as signed: FF FF becomes 65535 and
            // then -1, while 2C 01 is sprite 300.
            const int16_t v = int16_t(uint16_t(p[0] | p[1] << 8));
            if (v < -1 || v > kLastUnitSprite) {
                error = "slot " + std::to_string(slot) + " has sprite " + std::to_string(v) +
                        ", outside -1.." + std::to_string(kLastUnitSprite);
                return false;
            }
            read[std::size_t(slot)][std::size_t(k)] = v;
        }
    out = read;
    return true;
}

std::vector<uint8_t> IconSlotTableBytes(const IconSlotEntries& entries) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kTableBytes);
    for (const auto& e : entries)
        for (int16_t v : e) {
            bytes.push_back(uint8_t(uint16_t(v) & 0xFF));
            bytes.push_back(uint8_t(uint16_t(v) >> 8));
        }
    return bytes;
}

bool ReadIconSlotFile(const std::filesystem::path& file, IconSlotEntries& out, std::string& error) {
    const auto bytes = ReadFileBytes(file, kTableBytes);
    if (!bytes) {
        error = ReadFailureText(file, kTableBytes);
        return false;
    }
    return ParseIconSlotTable(*bytes, out, error);
}

// The error text here includes the file's name, unlike that of ReadIconSlotFile, so a caller need
// not add it.
bool WriteIconSlotFile(const std::filesystem::path& file, const IconSlotEntries& entries,
                       std::string& error) {
    if (WriteFileAtomic(file, IconSlotTableBytes(entries))) return true;
    error = file.string() + ": " + FileErrorText(errno);
    return false;
}

} // namespace zr
