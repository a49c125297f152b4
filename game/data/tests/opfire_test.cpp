/*
 * Checks that op-fire filter settings survive a trip through an INI file, one section per scheme,
 * and that the table of per-unit filters has the expected bounds and layout. The fixture points
 * the game folder at a temporary directory before each file test, so reads and writes land there.
 * The table test needs no files and works on the shared filters directly.
 */
#include "data/opfire.h"

#include "common/testsupport/tempdir.h"
#include "platform/gamefolder.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

class OpFire : public ::testing::Test {
  protected:
    void SetUp() override {
        // Puts the "game data" folder in place while leaving opfire.INI absent.
        dir_.Write("game data/readme.txt", "");
        SetGameFolder(dir_.path());
    }
    std::filesystem::path File() const { return dir_.path() / "game data" / "opfire.INI"; }
    zrtest::TempDir dir_;
};

OpFireFilter Marked() {
    OpFireFilter f;
    // The 0x5A fill (90) matches no value expected below, so a field the read leaves untouched
    // shows up.
    std::memset(&f, 0x5A, sizeof f);
    return f;
}

} // namespace

TEST_F(OpFire, WrittenSchemeReadsBackAsAFreshFilter) {
    OpFireFilter out = Marked();
    out.armourMin = 20;
    out.armourMax = 140;
    const uint8_t ranges[4] = {30, 8, 12, 5};
    std::memcpy(out.range, ranges, 4);
    const uint8_t engage[4] = {1, 0, 1, 0};
    std::memcpy(out.engage, engage, 4);
    out.antiAircraftHold = 1;
    out.active = 1;
    ASSERT_TRUE(WriteOpFireSettings(2, out));

    OpFireFilter in = Marked();
    ReadOpFireSettings(2, in);
    EXPECT_EQ(+in.armourMin, 20);
    EXPECT_EQ(+in.armourMax, 140);
    EXPECT_EQ(0, std::memcmp(in.range, ranges, 4));
    EXPECT_EQ(0, std::memcmp(in.engage, engage, 4));
    EXPECT_EQ(+in.antiAircraftHold, 1);
    // Written as 1 but read as 0: loading a scheme resets the active flag and the overwatch circle
    // instead of restoring them.
    EXPECT_EQ(+in.active, 0);
    EXPECT_EQ(int(in.overwatchX), -1);
    EXPECT_EQ(int(in.overwatchY), -1);
    EXPECT_EQ(int(in.overwatchRadius), 0);
    const std::string text = zrtest::ReadText(File());
    EXPECT_NE(text.find("[opfire2]"), std::string::npos);
    EXPECT_NE(text.find("AFVArmourMax=140"), std::string::npos);
    EXPECT_NE(text.find("CircleEngageAFV=1"), std::string::npos);
}

TEST_F(OpFire, StoredValuesAreCutToBytesAndFlagsMustBeOne) {
    dir_.Write("game data/opfire.INI",
               "[opfire1]\nAFVArmourMax=300\nCircleEngageAFV=2\nCircleEngageATG=1\n");
    OpFireFilter f = Marked();
    ReadOpFireSettings(1, f);
    // 300 keeps only its low byte: 300 - 256 = 44.
    EXPECT_EQ(+f.armourMax, 44);
    EXPECT_EQ(+f.engage[0], 0);
    EXPECT_EQ(+f.engage[3], 1);
    // Missing keys take their defaults.
    EXPECT_EQ(+f.armourMin, 0);
    EXPECT_EQ(+f.range[0], 66);
    EXPECT_EQ(+f.range[1], 9);
    EXPECT_EQ(+f.range[2], 11);
    EXPECT_EQ(+f.range[3], 0);
}

TEST_F(OpFire, SchemesOutsideOneToThreeDoNothing) {
    for (int scheme : {0, 4, -1}) {
        OpFireFilter f = Marked();
        ReadOpFireSettings(scheme, f);
        const OpFireFilter marked = Marked();
        // Comparing all bytes proves a rejected scheme leaves the caller's filter untouched.
        EXPECT_EQ(0, std::memcmp(&f, &marked, sizeof f)) << scheme;
        EXPECT_FALSE(WriteOpFireSettings(scheme, f));
    }
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST(OpFireFilters, EveryUnitSlotHasOneAndClearingEmptiesThemAll) {
    ASSERT_NE(OpFireFilterOf(0), nullptr);
    ASSERT_NE(OpFireFilterOf(999), nullptr);
    EXPECT_EQ(OpFireFilterOf(1000), nullptr);
    EXPECT_EQ(OpFireFilterOf(-1), nullptr);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(OpFireFilterOf(1)) -
                  reinterpret_cast<uint8_t*>(OpFireFilterOf(0)),
              25);
    // Marks the last slot, so a clear that stops short fails.
    OpFireFilterOf(999)->active = 1;
    ClearAllOpFireFilters();
    EXPECT_EQ(OpFireFilterOf(999)->active, 0);
}
