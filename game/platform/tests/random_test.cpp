#include "data/scenario.h"
#include "platform/random.h"

#include <gtest/gtest.h>

TEST(Random, FirstDrawsFromSeedOne) {
    SetRandomSeed(1);
    const int32_t expected[] = {0, 119927, 950081144, 759785117, 1840109577};
    for (int32_t e : expected)
        EXPECT_EQ(RandomDraw(), e);
}

TEST(Random, RangesAndZero) {
    SetRandomSeed(77);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(RollDie(0), 0);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Random(1), 0);
        EXPECT_EQ(RollDie(1), 1);
        int32_t r = Random(6);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 6);
        int32_t d = RollDie(6);
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 6);
    }
}

TEST(Random, DrawsAreCounted) {
    ResetRandomDrawCount();
    Random(0); // n = 0 takes no draw
    Random(10);
    RollDie(3);
    EXPECT_EQ(RandomDrawCount(), 2u);
}

TEST(Random, EmptyOrInvertedRangeGivesZeroWithoutADraw) {
    SetRandomSeed(5);
    for (int32_t n : {0, -1, -6, -32768}) {
        ResetRandomDrawCount();
        EXPECT_EQ(Random(n), 0) << n;
        EXPECT_EQ(RandomBelow(n), 0) << n;
        EXPECT_EQ(RandomDrawCount(), 0u) << n;
    }
    // The generator's sequence is untouched by the refused ranges.
    SetRandomSeed(1);
    Random(-4);
    RandomDraw();
    EXPECT_EQ(RandomDraw(), 119927);
}

TEST(Random, DateWindowIncludesBothEnds) {
    struct Case {
        int month, year;
        bool inside;
    } cases[] = {{6, 42, true},  {12, 42, true}, {5, 43, true}, {5, 42, false},
                 {6, 43, false}, {1, 41, false}, {1, 44, false}};
    for (const Case& c : cases) {
        gScenario.month = static_cast<uint8_t>(c.month);
        gScenario.year = static_cast<uint8_t>(c.year);
        EXPECT_EQ(IsDateBetween(6, 42, 5, 43), c.inside) << c.month << "/" << c.year;
    }
}
