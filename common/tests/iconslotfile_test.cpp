/*
 * Checks the file form of the icon slot table, in which each slot holds two 16-bit sprite numbers,
 * the hull and then the turret. One sample table is turned into bytes, written and read back; the
 * same bytes, damaged in one place at a time, then go to the parser or the file reader. Each
 * refusal must give its exact reason.
 */
#include "common/iconslotfile.h"

#include "common/testsupport/tempdir.h"

#include <gtest/gtest.h>

namespace {

zr::IconSlotEntries SomeTable() {
    zr::IconSlotEntries t;
    // Every slot gets its own number as hull, so entries that are shifted or swapped show up in
    // the comparison. The turret is -1, the lowest value the parser takes.
    for (int slot = 0; slot < zr::kIconSlotCount; ++slot)
        t[std::size_t(slot)] = {int16_t(slot), -1};
    t[16] = {22, 2159};
    // The last slot with the highest sprite allowed, 29998, so both upper bounds are covered by
    // the round trip.
    t[8383] = {zr::kLastUnitSprite, 0};
    return t;
}

// What is written reads back the same, little-endian, four bytes a slot.
TEST(IconSlotFile, WrittenTableReadsBackTheSame) {
    zrtest::TempDir dir;
    const auto file = dir.path() / zr::kIconSlotFileName;
    std::string error;
    ASSERT_TRUE(zr::WriteIconSlotFile(file, SomeTable(), error)) << error;
    EXPECT_EQ(std::filesystem::file_size(file), 33536u);
    const auto bytes = zr::IconSlotTableBytes(SomeTable());
    // Slot 16 starts at byte 64 and its turret at 66. 2159 is 0x086F, so 0x6F comes first and 0x08
    // after it.
    EXPECT_EQ(bytes[16 * 4 + 2], 2159 & 0xFF);
    EXPECT_EQ(bytes[16 * 4 + 3], 2159 >> 8);
    EXPECT_EQ(bytes[3], 0xFF); // slot 0's turret, -1
    zr::IconSlotEntries read{};
    ASSERT_TRUE(zr::ReadIconSlotFile(file, read, error)) << error;
    EXPECT_EQ(read, SomeTable());
}

// A file of the wrong size or with an entry that is no sprite is refused with
// its reason, and the table read into stays as it was.
TEST(IconSlotFile, DamagedFilesAreRefusedAndChangeNothing) {
    const auto good = zr::IconSlotTableBytes(SomeTable());
    // Changes one entry in a copy of the good bytes; k is 0 for the hull and 1 for the turret. A
    // turret of -2 in slot 7 becomes 0xFE, 0xFF at bytes 30 and 31.
    auto withEntry = [&](int slot, int k, int16_t v) {
        auto b = good;
        b[std::size_t(4 * slot + 2 * k)] = uint8_t(uint16_t(v) & 0xFF);
        b[std::size_t(4 * slot + 2 * k + 1)] = uint8_t(uint16_t(v) >> 8);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "it holds 0 bytes, not 33536"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1),
         "it holds 33535 bytes, not 33536"},
        {"a turret of -2", withEntry(7, 1, -2), "slot 7 has sprite -2, outside -1..29998"},
        {"a hull past the last archive", withEntry(8383, 0, 29999),
         "slot 8383 has sprite 29999, outside -1..29998"},
    };
    for (const Case& c : cases) {
        zr::IconSlotEntries table{};
        table[0] = {5, 6};
        std::string error;
        EXPECT_FALSE(zr::ParseIconSlotTable(c.bytes, table, error)) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
        EXPECT_EQ(table[0][0], 5) << c.what;
        EXPECT_EQ(table[0][1], 6) << c.what;
    }
    zrtest::TempDir dir;
    zr::IconSlotEntries table{};
    std::string error;
    EXPECT_FALSE(zr::ReadIconSlotFile(dir.path() / "none.dat", table, error));
    EXPECT_EQ(error, "it does not exist");
    // One byte too many is refused by the file reader with its own message, not with the parser's
    // count of bytes.
    auto longer = good;
    longer.push_back(0);
    const auto file = dir.Write("long.dat", std::string(longer.begin(), longer.end()));
    EXPECT_FALSE(zr::ReadIconSlotFile(file, table, error));
    EXPECT_EQ(error, "it is larger than 33536 bytes");
}

} // namespace
