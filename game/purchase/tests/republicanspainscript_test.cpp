// The purchase script of Republican Spain, seen through its buy attempts.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/tests/scripttracefixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int kRepublicanSpain = 32, kNationalistSpain = 33;
constexpr int kRepublicanSpainAssault = 0, kRepublicanSpainAdvance = 1, kRepublicanSpainDefend = 3;

using RepublicanSpainScriptTest = ScriptTraceTest;

// Block 10's heavy assault slots 218 and 219 stand in the block's own
// window 6/37-3/39 (mended from a window that no date meets): a rich
// assault then buys them on some seeds; before 6/37 and after 3/39 never.
TEST_F(RepublicanSpainScriptTest, HeavyAssaultSlotsInTheirWindow) {
    struct Case {
        int year, month;
        bool heavy;
    } cases[] = {{37, 6, true}, {38, 6, true}, {39, 3, true}, {37, 5, false}, {39, 4, false}};
    for (const Case& c : cases) {
        bool heavy = false, heavier = false;
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            NewBattle(c.year, c.month, kRepublicanSpainAssault, kRepublicanSpainDefend);
            Run(kRepublicanSpain, kNationalistSpain, 3000, seed);
            heavy = heavy || Attempted(218);
            heavier = heavier || Attempted(219);
        }
        EXPECT_EQ(heavy, c.heavy) << c.month << "/" << c.year;
        EXPECT_EQ(heavier, c.heavy) << c.month << "/" << c.year;
    }
}

// The main slot after 4/39 is the last slot the script chose: the
// opening's slot 431 in round 0. With no opening buy block 2 buys nothing
// in round 0 (no slot chosen yet), and in round 1 it buys again the slot
// that closed round 0.
// The tank block stops at four of its own buys: with every draw high a 6/37
// assault buys 245 and 118 in rounds 0 and 2, and then no more 118.
TEST_F(RepublicanSpainScriptTest, TankBlockStopsAfterFourOfItsBuys) {
    NewBattle(37, 6, kRepublicanSpainAssault, kRepublicanSpainDefend);
    HighDraws draws;
    Run(kRepublicanSpain, kNationalistSpain, 5000);
    std::vector<int> rounds;
    for (const BuyAttempt& a : trace_)
        if (a.slot == 118) rounds.push_back(a.round);
    EXPECT_EQ(rounds, std::vector<int>({0, 2}));
}

TEST_F(RepublicanSpainScriptTest, MainSlotIsTheLastSlotAfterTheWar) {
    NewBattle(40, 6, kRepublicanSpainAdvance, kRepublicanSpainDefend);
    Run(kRepublicanSpain, kNationalistSpain, 1000);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 431}));
    const std::vector<int> round0 = SlotsOfRound(0);
    ASSERT_GE(round0.size(), 2u);
    EXPECT_EQ(round0[0], 431);
    EXPECT_EQ(round0[1], 431); // bought again in rounds 0-1

    NewBattle(40, 6, kRepublicanSpainDefend, kRepublicanSpainAdvance);
    Run(kRepublicanSpain, kNationalistSpain, 450);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1}));
    const std::vector<int> first = SlotsOfRound(0), second = SlotsOfRound(1);
    ASSERT_FALSE(first.empty());
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(first.front(), 64); // the defensive slot after an empty main slot
    EXPECT_EQ(second[0], first.back());
    EXPECT_EQ(second[1], first.back());
}

// The air block's slot by period, with air control and visibility 20; after
// 4/39 the last slot, here the main slot 431 bought just before.
TEST_F(RepublicanSpainScriptTest, AirSlotByPeriod) {
    struct Case {
        int year, month, slot;
    } cases[] = {{36, 5, 93}, {36, 8, 94}, {37, 3, 95}, {37, 12, 96},
                 {38, 5, 97}, {39, 1, 98}, {40, 6, 431}};
    for (const Case& c : cases) {
        NewBattle(c.year, c.month, kRepublicanSpainAdvance, kRepublicanSpainDefend);
        gAirControl[0] = 1;
        gScenario.visibility = 20;
        Run(kRepublicanSpain, kNationalistSpain, 3000);
        const std::vector<int> round0 = SlotsOfRound(0);
        ASSERT_GE(round0.size(), 3u);
        // Main slot, bought again in round 0, then the air slot.
        EXPECT_EQ(round0[2], c.slot) << c.month << "/" << c.year;
    }
}

// Every round charges 4 points.
TEST_F(RepublicanSpainScriptTest, RoundChargeOfFour) {
    NewBattle(38, 6, kRepublicanSpainAdvance, kRepublicanSpainDefend);
    Run(kRepublicanSpain, kNationalistSpain, 100);
    EXPECT_EQ(LastRound() + 1, RoundsCharged(100, 4));
    EXPECT_EQ(gSpent, 0);
}

} // namespace
