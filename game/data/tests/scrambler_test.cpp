#include "common/savecontainer.h"
#include "data/filekeys.h"
#include "data/scrambler.h"
#include "data/tests/gamefiletestsupport.h"

#include <cstring>
#include <random>

namespace {

std::vector<uint8_t> SampleFile(std::size_t n) {
    std::vector<uint8_t> v(n);
    std::mt19937 rng(3);
    for (auto& b : v)
        b = static_cast<uint8_t>(rng() % 4 ? 0 : rng());
    std::memcpy(v.data(), kGameFileHeaderText, 15);
    return v;
}

} // namespace

TEST(Scrambler, TwiceIsIdentityAnotherSlotIsNot) {
    auto plain = SampleFile(5000);
    for (int16_t slot : {0, 3, 249}) {
        auto v = plain;
        ScrambleBytes(v, slot);
        EXPECT_NE(v, plain);
        EXPECT_LT(GameFileHeaderLengthOf(v), 0) << "a scrambled file never shows the plain header";
        for (uint32_t p = 0; p < 20; ++p)
            EXPECT_NE(v[p], plain[p]) << "header byte " << p;
        auto back = v;
        ScrambleBytes(back, slot);
        EXPECT_EQ(back, plain) << "slot " << slot;
        auto other = v;
        ScrambleBytes(other, static_cast<int16_t>(slot + 1));
        EXPECT_NE(other, plain) << "slot " << slot;
    }
}

TEST(Scrambler, KeyOfAPositionWorkedOutByHand) {
    // The built-in key: slot 3 takes row (0xD2, 0x6F, 0x24, 0x95, 0x0B),
    // its period is 2 x 3 + 7 = 13, positions below 64 take 2 x position +
    // 0x35, and the window runs from 3 + 400 to key - 3 + 450. A zero byte
    // shows the key itself.
    struct KeyPutBack {
        ScramblerKey key = gScramblerKey;
        ~KeyPutBack() { gScramblerKey = key; }
    } putBack;
    gScramblerKey = DefaultScramblerKey();
    const struct {
        int16_t slot;
        uint32_t position;
        uint8_t key;
    } cases[] = {
        {3, 5, 0x3F},    // below the threshold: (2 x 5 + 0x35) mod 256
        {3, 66, 0x6F},   // column 1 of the row
        {3, 65, 0x9B},   // a multiple of the period, odd
        {3, 78, 0x66},   // a multiple of the period, even
        {3, 410, 0xE1},  // inside the window (403 < 410 < 0xD2 - 3 + 450)
        {3, 416, 0xE1},  // the window judged by the period's key (416 < 0x66 - 3 + 450)
        {3, 1000, 0xD2}, // past the window
        // The window's bounds are numbers with a sign: for slot 999 its
        // upper end (key - 999 + 450) is below zero, so no position is in it.
        {999, 1400, 0x48},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PbemScrambler(0, c.position, c.slot), c.key)
            << "slot " << c.slot << " position " << c.position;
}

TEST(Scrambler, WholeFileCodingMatchesTheKeyOfEachPosition) {
    // Slots whose period is one byte, none at all, short and long; starts
    // inside the plain-key head, the window and far past both.
    const auto plain = SampleFile(1200);
    for (int16_t slot : {-4, -3, 0, 3, 249, 32767})
        for (uint32_t start : {0u, 3u, 401u, 70001u}) {
            auto v = plain;
            ScrambleBytes(v, slot, start);
            for (std::size_t i = 0; i < v.size(); ++i) {
                const auto position = static_cast<uint32_t>(start + i);
                ASSERT_EQ(v[i], PbemScrambler(plain[i], position, slot))
                    << "slot " << slot << " position " << position;
            }
        }
}

TEST(Scrambler, WholeFileCodingMatchesTheKeyOfEachPositionForAnyKey) {
    // Seeded keys, slots, starts and lengths: the word-wide key row and the
    // period's multiples mended ten at a time must give every byte the key
    // of its position, whatever the period's parity and the tail's offset.
    struct KeyPutBack {
        ScramblerKey key = gScramblerKey;
        ~KeyPutBack() { gScramblerKey = key; }
    } putBack;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        ScramblerKey& k = gScramblerKey;
        for (auto& row : k.table)
            for (uint8_t& b : row)
                b = static_cast<uint8_t>(1 + rng() % 255);
        k.threshold = rng() % 300;
        k.positionAddend = rng() % 256;
        k.periodAddend = 1 + rng() % 40;
        k.periodKey[0] = static_cast<uint8_t>(1 + rng() % 255);
        k.periodKey[1] = static_cast<uint8_t>(1 + rng() % 255);
        k.windowLow = static_cast<int32_t>(rng() % 600);
        k.windowHigh = static_cast<int32_t>(rng() % 600);
        k.windowKey = static_cast<uint8_t>(1 + rng() % 255);
        const auto slot = static_cast<int16_t>(static_cast<int>(rng() % 64) - 24);
        const uint32_t start = seed % 3 == 0 ? 0 : rng() % 5000;
        std::vector<uint8_t> plain(rng() % 2500);
        for (auto& b : plain)
            b = static_cast<uint8_t>(rng());
        auto v = plain;
        ScrambleBytes(v, slot, start);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto position = static_cast<uint32_t>(start + i);
            ASSERT_EQ(v[i], PbemScrambler(plain[i], position, slot))
                << "seed " << seed << " slot " << slot << " position " << position;
        }
    }
}

TEST(Scrambler, KeySettingParsesAndRefusesUnsoundKeys) {
    ScramblerKey k = DefaultScramblerKey();
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += std::to_string(i + 1) + ",";
    text += "32, 11, 5, 200, 201, 300, 350, 77";
    ASSERT_TRUE(ParseScramblerKey(text, k));
    EXPECT_EQ(k.table[4][4], 25);
    EXPECT_EQ(k.threshold, 32u);
    EXPECT_EQ(k.windowKey, 77);
    ScramblerKey before = k;
    EXPECT_FALSE(ParseScramblerKey("1,2,3", k));
    std::string zeroKey = "0" + text.substr(text.find(','));
    EXPECT_FALSE(ParseScramblerKey(zeroKey, k)) << "a zero key byte leaves a header byte unchanged";
    EXPECT_EQ(std::memcmp(&k, &before, sizeof k), 0);
    PasswordKey pk{};
    EXPECT_TRUE(ParsePasswordKey("00112233445566778899aabbccddeeff", pk));
    EXPECT_EQ(pk[15], 0xFF);
    EXPECT_FALSE(ParsePasswordKey("0011", pk));
}

using ScrambleFiles = GameFilesTest;

TEST_F(ScrambleFiles, ReCodesInPlaceAtomically) {
    auto plain = SampleFile(3000);
    WriteBytes("PBEM Games/ZrEml004.dat", plain);
    ASSERT_EQ(ScramblePbemFile(4, 0), 1);
    auto scrambled = FileBytes("PBEM Games/ZrEml004.dat");
    EXPECT_TRUE(IsGameFileScrambled((dir_.path() / "PBEM Games/ZrEml004.dat").c_str()));
    ASSERT_EQ(UnscramblePbemFile(4, 0), 1);
    EXPECT_EQ(FileBytes("PBEM Games/ZrEml004.dat"), plain);
    EXPECT_FALSE(IsGameFileScrambled((dir_.path() / "PBEM Games/ZrEml004.dat").c_str()));

    // A missing file: 0, and the folder stays as it was.
    auto listing = [&] {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir_.path() / "PBEM Games"))
            names.push_back(e.path().filename().string());
        return names;
    };
    auto before = listing();
    EXPECT_EQ(ScramblePbemFile(5, 0), 0);
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(UnscramblePbemFile(5, 1), 0);

    WriteBytes("Tournaments/ZrTScn005.dat", plain);
    ASSERT_EQ(ScramblePbemFile(5, 1), 1);
    EXPECT_NE(FileBytes("Tournaments/ZrTScn005.dat"), plain);
}

TEST_F(ScrambleFiles, KeysComeFromTheSettingsFile) {
    std::string key;
    for (int i = 0; i < 25; ++i)
        key += std::to_string(200 + i) + ",";
    key += "16,3,9,1,2,500,600,3";
    dir_.Write("game data/QUILLGAME.INI", "[security]\nScrambleKey=" + key +
                                              "\nPasswordKey=000102030405060708090a0b0c0d0e0f\n");
    ASSERT_TRUE(LoadFileKeySettings());
    EXPECT_EQ(gScramblerKey.table[0][0], 200);
    EXPECT_EQ(gPasswordKey[15], 0x0F);
    dir_.Write("game data/QUILLGAME.INI", "[security]\nScrambleKey=1,2\n");
    EXPECT_FALSE(LoadFileKeySettings());
    EXPECT_EQ(std::memcmp(&gScramblerKey, &DefaultScramblerKey(), sizeof(ScramblerKey)), 0)
        << "a refused value keeps the built-in key";
    std::filesystem::remove(dir_.path() / "game data/QUILLGAME.INI");
    EXPECT_TRUE(LoadFileKeySettings());
}
