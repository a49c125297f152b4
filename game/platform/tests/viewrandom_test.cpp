#include "platform/random.h"
#include "platform/viewrandom.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int32_t> ViewDraws(int count, int32_t n) {
    std::vector<int32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(ViewRandom(n));
    return draws;
}

// Answers every draw with 0 and counts them: a source the view must never
// take from.
struct CountingSource : RandomSource {
    int taken = 0;
    int32_t Below(int32_t) override {
        ++taken;
        return 0;
    }
};

} // namespace

TEST(ViewRandom, ASeedGivesItsSequenceAgainAndAnotherSeedAnother) {
    SetViewRandomSeed(11);
    const std::vector<int32_t> first = ViewDraws(50, 1000);
    SetViewRandomSeed(11);
    EXPECT_EQ(ViewDraws(50, 1000), first);
    SetViewRandomSeed(12);
    EXPECT_NE(ViewDraws(50, 1000), first);
}

TEST(ViewRandom, DrawsStayInTheirRangeAndAnEmptyRangeGivesZero) {
    SetViewRandomSeed(3);
    for (int32_t n : {0, -1, -32768})
        EXPECT_EQ(ViewRandom(n), 0) << n;
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 600; ++i) {
        EXPECT_EQ(ViewRandom(1), 0);
        const int32_t r = ViewRandom(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
        ++seen[std::size_t(r)];
    }
    for (int face = 0; face < 6; ++face)
        EXPECT_GT(seen[std::size_t(face)], 50) << face;
    // A refused range takes no draw: the sequence goes on as without it.
    SetViewRandomSeed(9);
    const std::vector<int32_t> plain = ViewDraws(5, 100);
    SetViewRandomSeed(9);
    ViewRandom(0);
    ViewRandom(-5);
    EXPECT_EQ(ViewDraws(5, 100), plain);
}

// Drawing for the view takes nothing from the game's generator: not a
// draw, not a count, not an answer of the tests' scripted source; and the
// game's seeding and draws leave the view's sequence alone.
TEST(ViewRandom, NeitherGeneratorMovesTheOther) {
    SetRandomSeed(1);
    ResetRandomDrawCount();
    SetViewRandomSeed(1);
    ViewDraws(1000, 640);
    EXPECT_EQ(RandomDrawCount(), 0u);
    EXPECT_EQ(RandomDraw(), 0); // the first draws from seed 1, as if the view drew nothing
    EXPECT_EQ(RandomDraw(), 119927);

    CountingSource source;
    SetRandomSource(&source);
    ViewDraws(100, 10);
    SetRandomSource(nullptr);
    EXPECT_EQ(source.taken, 0);

    SetViewRandomSeed(5);
    const std::vector<int32_t> alone = ViewDraws(20, 500);
    SetViewRandomSeed(5);
    std::vector<int32_t> mixed;
    for (int i = 0; i < 20; ++i) {
        SetRandomSeed(uint32_t(i));
        Random(100);
        mixed.push_back(ViewRandom(500));
    }
    EXPECT_EQ(mixed, alone);
}

// A fire sound goes into the turn's recording, so the sounds' stream gives
// the same picks from one seed however many scatter draws the animations
// took in between, and none of its picks moves the view's stream.
TEST(ViewRandom, TheSoundsStreamIgnoresTheAnimationsDraws) {
    std::vector<int32_t> plain;
    SetViewRandomSeed(21);
    for (int i = 0; i < 20; ++i)
        plain.push_back(SoundRandom(99));
    SetViewRandomSeed(21);
    const std::vector<int32_t> viewOnly = ViewDraws(20, 99);
    for (int between : {0, 1, 7}) {
        SetViewRandomSeed(21);
        std::vector<int32_t> sounds, view;
        for (int i = 0; i < 20; ++i) {
            for (int k = 0; k < between; ++k)
                view.push_back(ViewRandom(99));
            sounds.push_back(SoundRandom(99));
        }
        EXPECT_EQ(sounds, plain) << between;
        if (between == 1) {
            EXPECT_EQ(view, viewOnly);
        }
    }
    EXPECT_NE(plain, viewOnly);
}
