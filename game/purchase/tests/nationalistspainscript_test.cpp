// The purchase script of Nationalist Spain, seen through its buy attempts.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/tests/scripttracefixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNationalists = 33, kRepublicans = 32, kItaly = 34;
constexpr int kNationalistSpainAssault = 0, kNationalistSpainAdvance = 1,
              kNationalistSpainDefend = 3;

using NationalistSpainScriptTest = ScriptTraceTest;

// With 300 points or less the main block's choice by date is bought (it
// used to be chosen and dropped).
TEST_F(NationalistSpainScriptTest, SmallPointsMainChoiceIsBought) {
    struct Case {
        int month, year, slot;
    } cases[] = {{8, 36, 307}, {9, 38, 319}, {6, 41, 319}, {3, 42, 36}, {6, 45, 330}};
    for (const Case& c : cases) {
        NewBattle(c.year, c.month, kNationalistSpainAdvance, kNationalistSpainDefend);
        Run(kNationalists, kRepublicans, 250);
        const std::vector<int> round0 = SlotsOfRound(0);
        ASSERT_FALSE(round0.empty()) << c.month << "/" << c.year;
        EXPECT_EQ(round0[0], c.slot) << c.month << "/" << c.year;
    }
}

// A river crossing opens with slot 150, free like the headquarters.
TEST_F(NationalistSpainScriptTest, RiverCrossingOpensWithTheCrossing) {
    NewBattle(38, 6, kNationalistSpainAssault, kNationalistSpainDefend);
    gWideRiver = 1;
    Run(kNationalists, kRepublicans, 800);
    const std::vector<int> opening = SlotsOfRound(-1);
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ(opening[1], 150);
}

// Italian formations come once per purchase, only in 6/37-5/39, and every
// mission of the service years ends.
TEST_F(NationalistSpainScriptTest, ItalianBuysOnceAndEveryMissionEnds) {
    int italian = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        NewBattle(38, 3, kNationalistSpainAssault, kNationalistSpainDefend);
        Run(kNationalists, kRepublicans, 20000, seed);
        int firsts = 0;
        for (const BuyAttempt& a : trace_)
            if (a.nation == kItaly && (a.slot == 5 || a.slot == 42)) ++firsts;
        EXPECT_LE(firsts, 1);
        italian += firsts;
    }
    EXPECT_GT(italian, 0);
    for (int year = 36; year <= 49; ++year)
        for (int mission = 0; mission < 4; ++mission) {
            NewBattle(year, 1 + year % 12, mission, mission == 3 ? 0 : 3);
            gWideRiver = mission == 1;
            gAirControl[0] = 1;
            gScenario.visibility = 20;
            Run(kNationalists, kRepublicans, 3000, static_cast<uint32_t>(year * 4 + mission));
            ASSERT_LE(LastRound(), 100);
            for (const BuyAttempt& a : trace_) {
                ASSERT_TRUE(a.nation == kNationalists || a.nation == kItaly) << a.nation;
                if (a.nation == kItaly) {
                    ASSERT_TRUE(year >= 37 && year <= 39) << year;
                }
            }
        }
}

} // namespace
