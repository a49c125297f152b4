// The purchase scripts of France, Vichy France and India, traced through their buy
// attempts on fixed seeds (no order of battle: every buy costs nothing, so
// the points remaining stay at the budget and only the draws vary).
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/scripttracefixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

constexpr int kFranceIndiaFrance = 6, kVichy = 8, kIndia = 18, kFranceIndiaBritain = 7,
              kFranceIndiaJapan = 5, kFranceIndiaGermany = 16;
constexpr int kFranceIndiaAssault = 0, kFranceIndiaAdvance = 1, kFranceIndiaDelay = 2,
              kFranceIndiaDefend = 3;

bool In(int slot, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), slot) != set.end();
}

using FranceTest = ScriptTraceTest;

TEST_F(FranceTest, EachEraBuysFromItsOwnSlotOfEveryList) {
    struct Case {
        int year, month, artillery;
        std::initializer_list<int> main;
    } cases[] = {
        {40, 3, 46, {6, 7, 111, 318}},
        {42, 9, 369, {351, 7}},
        {44, 6, 287, {270, 307, 210, 232, 301, 233}},
    };
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SetBattle(c.year, c.month, kFranceIndiaDefend, kFranceIndiaAssault);
            Run(kFranceIndiaFrance, kFranceIndiaGermany, 5000, seed);
            const std::vector<int> opening = SlotsOfRound(-1);
            EXPECT_EQ(opening, std::vector<int>({1, c.artillery})) << c.year;
            EXPECT_TRUE(In(SlotsOfRound(0).front(), c.main)) << c.year << " seed " << seed;
        }
}

TEST_F(FranceTest, SupportOpeningUsesSlot288OnlyUpToDecember1946) {
    struct Case {
        int year, month;
        std::vector<int> opening;
    } cases[] = {{46, 12, {1, 287, 288}},
                 {47, 1, {1, 287, 51}},
                 {42, 9, {1, 369, 370}},
                 {40, 3, {1, 46, 51}}};
    for (const Case& c : cases) {
        SetBattle(c.year, c.month, kFranceIndiaAdvance, kFranceIndiaDefend);
        Run(kFranceIndiaFrance, kFranceIndiaGermany, 5000);
        EXPECT_EQ(SlotsOfRound(-1), c.opening) << c.month << "/" << c.year;
        EXPECT_EQ(discount_[2], 2); // General Support
    }
}

TEST_F(FranceTest, BlockTwelveNeverBuysAfterSixBuys) {
    // Defending in 6/44: only the opening and block 12 buy 287 or 288.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SetBattle(44, 6, kFranceIndiaDefend, kFranceIndiaAssault);
        Run(kFranceIndiaFrance, kFranceIndiaGermany, 5000, seed);
        int inRounds = 0;
        for (const BuyAttempt& a : trace_)
            inRounds += a.round >= 0 && (a.slot == 287 || a.slot == 288);
        EXPECT_EQ(inRounds, 6) << seed;
        EXPECT_GT(LastRound(), 10);
    }
}

TEST_F(FranceTest, SecondMineBuyOnlyEarlyAndBelow120) {
    // Block 1 is the only mine buy of the rounds and comes before block 3's
    // first attempt, so the mines at that attempt show each round's buys.
    struct Case {
        int year, month;
        bool early;
    } cases[] = {{40, 3, true}, {42, 9, false}, {44, 6, false}};
    for (const Case& c : cases) {
        int doubles = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SetBattle(c.year, c.month, kFranceIndiaDefend, kFranceIndiaAssault);
            Run(kFranceIndiaFrance, kFranceIndiaGermany, 5000, seed);
            std::map<int, int> minesAtRound; // at the round's first attempt
            for (size_t i = 0; i < trace_.size(); ++i)
                minesAtRound.emplace(trace_[i].round, mines_[i]);
            for (const auto& [round, mines] : minesAtRound) {
                if (round < 1 || !minesAtRound.count(round - 1)) continue;
                const int before = minesAtRound[round - 1];
                if (mines - before == 80) {
                    ++doubles;
                    EXPECT_LT(before + 40, 120) << c.year << " round " << round;
                }
                EXPECT_LE(mines - before, c.early ? 80 : 40);
            }
        }
        EXPECT_EQ(doubles > 0, c.early) << c.year;
    }
}

// Block 17's poor branch tests slot 171 only in the early era: a middle-era
// side with 250 points (draws all high; small force, skip anti-aircraft)
// reaches its slot 360 in round 0 after eight draws: the small force,
// block 2's RollDie (4), block 3's RollDie (4), block 8's, block 9's two,
// block 10's and block 11's, and no RollDie (2) for slot 171.
TEST_F(FranceTest, MiddleEraMakesNoEarlyEraDraw) {
    NewBattle(42, 9, kFranceIndiaAdvance, kFranceIndiaDefend);
    HighDraws draws;
    Run(kFranceIndiaFrance, kFranceIndiaGermany, 250);
    const std::vector<int> round0 = SlotsOfRound(0);
    EXPECT_EQ(round0, std::vector<int>({351, 365, 357, 360, 350}));
    for (size_t i = 0; i < trace_.size(); ++i)
        if (trace_[i].round == 0 && trace_[i].slot == 360) {
            EXPECT_EQ(draws_[i], 8u);
        }
}

using VichyTest = ScriptTraceTest;

TEST_F(VichyTest, InfantryBlockRunsTwiceAgainstAnAsianEnemy) {
    struct Case {
        int enemy, doubleBuy, passes;
    } cases[] = {{kFranceIndiaJapan, 0, 2},
                 {kFranceIndiaJapan, 1, 1},
                 {kFranceIndiaGermany, 0, 1},
                 {41, 0, 2}};
    for (const Case& c : cases) {
        gPref[kPrefAiTankHeavy] = static_cast<uint8_t>(c.doubleBuy);
        SetBattle(41, 6, kFranceIndiaAdvance, kFranceIndiaDefend);
        Run(kVichy, c.enemy, 5000);
        for (int round = 0; round <= 3; ++round) {
            const std::vector<int> slots = SlotsOfRound(round);
            const int infantry =
                static_cast<int>(std::count_if(slots.begin(), slots.end(), [](int s) {
                    return In(s, {6, 7, 115, 207});
                }));
            EXPECT_EQ(infantry, c.passes) << c.enemy << " round " << round;
        }
    }
}

TEST_F(VichyTest, RoundsAddNothingToTheSpentPoints) {
    // A side that can buy nothing ends only at round 100, spending nothing.
    SetBattle(41, 6, kFranceIndiaAdvance, kFranceIndiaDefend);
    Run(kVichy, kFranceIndiaGermany, 3000);
    EXPECT_EQ(LastRound(), 100);
    EXPECT_EQ(gSpent, 0);
}

using IndiaTest = ScriptTraceTest;

TEST_F(IndiaTest, OpeningArtilleryIsBritishAgainstGermanyIn1941) {
    struct Case {
        int enemy, points, beach, slotNation;
    } cases[] = {{kFranceIndiaGermany, 1000, 0, kFranceIndiaBritain},
                 {kFranceIndiaJapan, 1000, 0, kIndia},
                 {34, 1000, 0, kIndia},
                 {kFranceIndiaGermany, 999, 0, 0}};
    for (const Case& c : cases) {
        SetBattle(41, 1, kFranceIndiaDelay, kFranceIndiaAdvance);
        Run(kIndia, c.enemy, c.points);
        ASSERT_GE(trace_.size(), 2u);
        EXPECT_EQ(trace_[0].slot, 1);
        if (c.slotNation == 0) {
            EXPECT_NE(trace_[1].slot, 48) << c.points;
            continue;
        }
        EXPECT_EQ(trace_[1].slot, 48) << c.enemy;
        EXPECT_EQ(trace_[1].nation, c.slotNation) << c.enemy;
        EXPECT_EQ(trace_[1].round, -1);
    }
}

TEST_F(IndiaTest, EveryRoundChargesOnePoint) {
    // Nothing can be bought: the points fall by one a round to the end test.
    SetBattle(41, 6, kFranceIndiaAdvance, kFranceIndiaDefend);
    Run(kIndia, kFranceIndiaJapan, 50);
    EXPECT_EQ(LastRound(), 44); // 50 - 45 = 5 ends the rounds
    EXPECT_EQ(gSpent, 0);       // and the charges bought nothing
}

TEST_F(IndiaTest, ArmourBlockBefore1940StopsAfterFourBuysUnlessDoubleBuying) {
    // Against Japan in 1939 only block 17 tries slots 6 and 7.
    for (int pref : {0, 1})
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            gPref[kPrefAiTankHeavy] = static_cast<uint8_t>(pref);
            SetBattle(39, 10, kFranceIndiaAssault, kFranceIndiaDefend);
            Run(kIndia, kFranceIndiaJapan, 20000, seed);
            int armour = 0;
            for (const BuyAttempt& a : trace_)
                armour += a.round >= 0 && (a.slot == 6 || a.slot == 7);
            if (pref == 0)
                EXPECT_EQ(armour, 4) << seed;
            else
                EXPECT_GT(armour, 4) << seed;
        }
}

TEST_F(IndiaTest, BritishArmourReplacesTheIndianSlotAgainstTheEuropeanAxis) {
    SetBattle(41, 6, kFranceIndiaAdvance, kFranceIndiaDefend);
    Run(kIndia, kFranceIndiaGermany, 20000);
    int british = 0;
    for (const BuyAttempt& a : trace_)
        if (a.nation == kFranceIndiaBritain) {
            ++british;
            EXPECT_TRUE(In(a.slot, {11, 17, 47, 48, 98, 119, 269, 270, 31, 33, 168})) << a.slot;
        }
    EXPECT_GT(british, 0);
    EXPECT_FALSE(Attempted(81) || Attempted(82)); // the Indian tanks of later years
}

// Profile lines that read two ways, each pinned by a slot that one reading
// buys and the other never does.
using ScriptReadingTest = ScriptTraceTest;

TEST_F(ScriptReadingTest, SlotsThatOnlyTheTakenReadingBuys) {
    struct Case {
        const char* what;
        int nation, enemy, year, month, mission, points, slot;
        bool attempted;
    } cases[] = {
        {"Vichy block 11 falls through under the Asian rule", kVichy, kFranceIndiaJapan, 41, 6,
         kFranceIndiaDefend, 5000, 4, true},
        {"Vichy's poor infantry pass buys no defence slot", kVichy, kFranceIndiaGermany, 41, 6,
         kFranceIndiaDefend, 250, 64, false},
        {"India block 21 buys 31 outside 5/40-12/42", kIndia, kFranceIndiaGermany, 44, 6,
         kFranceIndiaDelay, 5000, 31, true},
    };
    for (const Case& c : cases) {
        SetBattle(c.year, c.month, c.mission, c.mission == kFranceIndiaDefend ? 0 : 1);
        Run(c.nation, c.enemy, c.points);
        EXPECT_EQ(Attempted(c.slot, c.nation), c.attempted) << c.what;
    }
}

} // namespace
