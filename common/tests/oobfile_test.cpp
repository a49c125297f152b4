/*
 * Tests the codec between the order-of-battle structs and their 191080-byte image, and the saving
 * and loading built on it. The image is laid out by column: one field's values for every record
 * lie together, so a byte is found at the column's start plus entry size times record number.
 * Decoding refuses a wrong size but accepts random bytes, while loading also checks ranges; that
 * is why random images pass the first test and are refused in the last.
 */
#include "common/oobcheck.h"
#include "common/oobfile.h"
#include "common/testsupport/tempdir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<uint8_t> RandomImage(uint32_t seed) {
    // The standard fixes this generator's output, so a seed gives the same image on every run and
    // a failure can be repeated.
    std::mt19937 gen(seed);
    std::vector<uint8_t> bytes(zr::kOobFileSize);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(gen());
    return bytes;
}

} // namespace

TEST(OobFile, EveryByteSurvivesDecodeAndEncode) {
    // Random bytes everywhere, including entry 0 of each column and the
    // ranges no field names: all come back unchanged.
    for (uint32_t seed : {1u, 2u, 3u}) {
        const auto bytes = RandomImage(seed);
        auto file = std::make_unique<zr::OobFile>();
        ASSERT_TRUE(zr::DecodeOobFile(bytes.data(), bytes.size(), *file));
        // Comparing whole images also catches a byte that decoding drops because no named field
        // covers it.
        EXPECT_EQ(zr::EncodeOobFile(*file), bytes);
    }
}

TEST(OobFile, FieldsSitInTheirColumns) {
    auto file = std::make_unique<zr::OobFile>();
    std::memset(file.get(), 0, sizeof *file);
    std::memcpy(file->weapons[3].name, "75mm KwK", 8);
    file->weapons[3].pen[1] = 91;
    file->weapons[3].heatPen = 44;
    file->units[5].cost = 0x1234;
    file->units[5].weapon[2] = 3;
    file->units[5].rounds[1][1] = 17; // weapon 2's AP rounds
    file->units[5].slope[0] = -20;
    file->units[999].desertIcon = 0xBEEF;
    file->formations[7].subunit[9] = 1005;
    file->reserved2[100] = 0xAA;
    const auto bytes = zr::EncodeOobFile(*file);
    // Stops the test on a wrong size, since the lines below index the image directly.
    ASSERT_EQ(bytes.size(), 191080u);
    EXPECT_EQ(std::memcmp(&bytes[80 + 15 * 3], "75mm KwK", 8), 0);
    // The two pen values of a weapon lie side by side from 4830, so pen[1] of weapon 3 is at 4830
    // + 2 * 3 + 1 = 4837.
    EXPECT_EQ(bytes[4831 + 2 * 3], 91);
    EXPECT_EQ(bytes[6830 + 3], 44);
    // Two-byte values are stored low byte first: 0x1234 becomes 0x34, then 0x12.
    EXPECT_EQ(bytes[72080 + 2 * 5], 0x34);
    EXPECT_EQ(bytes[72081 + 2 * 5], 0x12);
    EXPECT_EQ(bytes[29080 + 4 * 5 + 2], 3);
    // Eight bytes per unit, two for each weapon: rounds[1][1] is byte 2 * 1 + 1 = 3 of unit 5's
    // entry.
    EXPECT_EQ(bytes[33080 + 8 * 5 + 3], 17);
    // The byte reads as 236 unsigned; the cast brings back -20.
    EXPECT_EQ(static_cast<int8_t>(bytes[63080 + 6 * 5]), -20);
    // Unit 999 fills the column's last two bytes, 105078 and 105079, right before reserved2 at
    // 105080.
    EXPECT_EQ(bytes[103080 + 2 * 999], 0xEF);
    EXPECT_EQ(bytes[103081 + 2 * 999], 0xBE);
    EXPECT_EQ(bytes[151080 + 20 * 7 + 18], 1005 & 0xFF);
    EXPECT_EQ(bytes[105080 + 100], 0xAA);
    EXPECT_EQ(zr::ReadOobUnitType(bytes.data(), 5).cost, 0x1234);
    EXPECT_EQ(zr::ReadOobUnitType(bytes.data(), 1000).cost, 0); // outside: a zero entry
}

TEST(OobFile, WrongSizesAreRefused) {
    auto file = std::make_unique<zr::OobFile>();
    // A marker to show that a refused decode leaves this byte of the caller's struct alone.
    file->info[0] = 'k';
    std::vector<uint8_t> shortImage(zr::kOobFileSize - 1), longImage(zr::kOobFileSize + 1);
    EXPECT_FALSE(zr::DecodeOobFile(shortImage.data(), shortImage.size(), *file));
    EXPECT_FALSE(zr::DecodeOobFile(longImage.data(), longImage.size(), *file));
    EXPECT_EQ(file->info[0], 'k');
}

TEST(OobFile, FilesRoundTripAndBadFilesGiveAMessage) {
    zrtest::TempDir dir;
    // Random bytes where no field lies, and fields in their ranges.
    const auto noise = RandomImage(9);
    auto file = std::make_unique<zr::OobFile>();
    std::memset(file.get(), 0, sizeof *file);
    // Noise goes only where no range applies; anywhere else it could make the load below fail.
    std::memcpy(file->info, noise.data(), sizeof file->info);
    std::memcpy(file->reserved2, noise.data() + 100, sizeof file->reserved2);
    std::memcpy(file->weapons[7].name, "20mm FlaK", 9);
    file->units[12].weapon[0] = 7;
    file->units[12].cost = 0xABCD;
    file->formations[3].subunit[0] = 12;
    const auto bytes = zr::EncodeOobFile(*file);
    const auto path = dir.path() / "zrob012.obf";
    ASSERT_TRUE(zr::SaveOobFile(path, *file));
    const std::string onDisk = zrtest::ReadText(path);
    // The sizes must agree first, or the comparison could read past the end of onDisk.
    ASSERT_EQ(onDisk.size(), bytes.size());
    EXPECT_EQ(std::memcmp(onDisk.data(), bytes.data(), bytes.size()), 0);
    std::string error;
    auto again = zr::LoadOobFile(path, &error);
    ASSERT_TRUE(again);
    EXPECT_EQ(zr::EncodeOobFile(*again), bytes);

    dir.Write("short.obf", onDisk.substr(0, 1000));
    EXPECT_FALSE(zr::LoadOobFile(dir.path() / "short.obf", &error));
    EXPECT_NE(error.find("191080"), std::string::npos);
    EXPECT_FALSE(zr::LoadOobFile(dir.path() / "none.obf", &error));
}

TEST(OobFile, RandomBytesOfTheRightSizeAreRefused) {
    zrtest::TempDir dir;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        const auto bytes = RandomImage(seed);
        // One field out of range, such as a weapon class above 20, is enough to refuse the image.
        EXPECT_NE(zr::OobImageProblem(bytes.data(), bytes.size()), "") << seed;
        // Built from iterators, the string keeps zero bytes instead of ending at the first one.
        dir.Write("zrob012.obf", std::string(bytes.begin(), bytes.end()));
        std::string error;
        EXPECT_FALSE(zr::LoadOobFile(dir.path() / "zrob012.obf", &error)) << seed;
        EXPECT_NE(error.find("zrob012.obf is damaged: "), std::string::npos) << error;
    }
    // These zeros would be in range, so only the size can be the complaint.
    const std::vector<uint8_t> shortImage(1000);
    EXPECT_EQ(zr::OobImageProblem(shortImage.data(), shortImage.size()), "1000 bytes, not 191080");
}
