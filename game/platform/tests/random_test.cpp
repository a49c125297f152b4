#include "data/scenario.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <vector>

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

// A filled run draws what the same number of single draws would, and leaves
// the generator and the count where they would leave them: from a fresh
// state, and again from a state it started from before (a kept run).
TEST(Random, FillDrawsAsSingleDrawsWould) {
    struct Case {
        uint32_t seed;
        int count;
        int32_t n;
    } const cases[] = {{1, 43, 1000}, {1, 87, 255}, {9, 1, 8},   {9, 132, 127},
                       {1, 43, 1000}, {9, 1, 8},    {5, 300, 6}, {5, 0, 10}};
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases) {
            SetRandomSeed(c.seed);
            std::vector<uint32_t> expected;
            for (int i = 0; i < c.count; ++i)
                expected.push_back(static_cast<uint32_t>(Random(c.n)));
            const int32_t next = RandomDraw();

            SetRandomSeed(c.seed);
            ResetRandomDrawCount();
            std::vector<uint32_t> got(static_cast<std::size_t>(c.count) + 1, 12345u);
            RandomFill(got.data(), c.count, c.n);
            EXPECT_EQ(RandomDrawCount(), static_cast<uint64_t>(c.count)) << c.count << " " << c.n;
            EXPECT_EQ(got.back(), 12345u) << "nothing past the run";
            got.pop_back();
            EXPECT_EQ(got, expected) << pass << ": " << c.count << " draws below " << c.n;
            EXPECT_EQ(RandomDraw(), next) << pass << ": " << c.count << " draws below " << c.n;
        }
}

// With a source installed every draw goes to it, a kept run or not.
TEST(Random, FillAsksAnInstalledSource) {
    struct Counting : RandomSource {
        int32_t asked = 0;
        int32_t Below(int32_t n) override { return ++asked % n; }
    } source;
    SetRandomSeed(1);
    uint32_t values[4];
    RandomFill(values, 4, 1000);
    SetRandomSeed(1);
    SetRandomSource(&source);
    RandomFill(values, 4, 1000);
    SetRandomSource(nullptr);
    EXPECT_EQ(source.asked, 4);
    EXPECT_EQ(values[0], 1u);
    EXPECT_EQ(values[3], 4u);
}
