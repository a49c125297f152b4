// The purchase scripts of the USA and the USMC, traced through their buy
// attempts on fixed seeds (no order of battle: every buy costs nothing, so
// the points remaining stay at the budget and only the draws vary).
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/scripttracefixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kUsmc = 13, kUsUsa = 12, kUsJapan = 5, kUsGermany = 16;
constexpr int kUsAssault = 0, kUsAdvance = 1, kDelay = 2, kUsDefend = 3;

using UsmcTest = ScriptTraceTest;

TEST_F(UsmcTest, OpeningArtilleryByDateAndLanding) {
    struct Case {
        int year, month, mission, points, beach;
        std::vector<int> opening;
    } cases[] = {
        {41, 6, kUsAdvance, 2000, 0, {1, 42}}, // before 5/42
        {42, 5, kUsAdvance, 2000, 0, {1, 43}}, // from 5/42
        {44, 6, kUsAssault, 2000, 1, {1, 48}}, // assault landing
        {44, 6, kUsAdvance, 1000, 0, {1}},     // not above 1000
        {44, 6, kUsDefend, 2000, 0, {1, 43}},  // the mine buy first
    };
    for (const Case& c : cases) {
        gBeach = static_cast<uint8_t>(c.beach);
        SetBattle(c.year, c.month, c.mission, kUsDefend);
        Run(kUsmc, kUsJapan, c.points);
        EXPECT_EQ(SlotsOfRound(-1), c.opening) << c.year << "/" << c.month;
    }
}

TEST_F(UsmcTest, BeachAssaultRoundZeroBuysTheRiflesThreeTimesAndTwoTractors) {
    gBeach = 1;
    SetBattle(44, 6, kUsAssault, kUsDefend);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Run(kUsmc, kUsJapan, 5000, seed);
        const std::vector<int> round0 = SlotsOfRound(0);
        ASSERT_GE(round0.size(), 5u);
        const int rifles = round0[0];
        EXPECT_TRUE(rifles == 86 || rifles == 92 || rifles == 141) << rifles;
        EXPECT_EQ(std::vector<int>(round0.begin(), round0.begin() + 5),
                  std::vector<int>({rifles, rifles, rifles, 33, 33}));
        // The small-force flag is set by the landing: never the heavy slot 2.
        EXPECT_FALSE(Attempted(2));
    }
}

TEST_F(UsmcTest, BeforeApril1940TheArmourBlockNeedsMoreThan1000Points) {
    struct Case {
        int year, points;
        bool armour;
    } cases[] = {{38, 900, false}, {38, 5000, true}, {36, 5000, false}, {35, 5000, true}};
    for (const Case& c : cases) {
        SetBattle(c.year, 6, kUsAdvance, kUsDefend);
        Run(kUsmc, kUsGermany, c.points); // not Japan: the block runs every round
        const bool armour = Attempted(181) || Attempted(186);
        EXPECT_EQ(armour, c.armour) << c.year << " " << c.points;
        EXPECT_FALSE(Attempted(4) || Attempted(5) || Attempted(95) || Attempted(57));
    }
}

TEST_F(UsmcTest, GeneralSupportArtilleryOnlyInTheFirstFourAssaultRounds) {
    SetBattle(43, 6, kUsAssault, kUsDefend);
    Run(kUsmc, kUsJapan, 5000);
    int discounted = 0;
    for (size_t i = 0; i < trace_.size(); ++i) {
        if (discount_[i] == 0) continue;
        ++discounted;
        EXPECT_EQ(discount_[i], 2);
        EXPECT_EQ(trace_[i].slot, 45);
        EXPECT_LT(trace_[i].round, 4);
    }
    EXPECT_EQ(discounted, 4);
    EXPECT_EQ(gSupportDiscount, 0);
    EXPECT_EQ(gArtilleryCommandMode, 0);
}

TEST_F(UsmcTest, RiverCrossingBuysSlot55NotTheCommonBridge) {
    gWideRiver = 1;
    SetBattle(44, 6, kUsAdvance, kUsDefend);
    Run(kUsmc, kUsGermany, 5000);
    EXPECT_TRUE(Attempted(55));
    EXPECT_FALSE(Attempted(150));
}

using UsaTest = ScriptTraceTest;

TEST_F(UsaTest, ArdennesDefenceInDecember1944OpensWithTheHeavierRifles) {
    struct Case {
        int region, month, mission, urban;
        bool heavy;     // 452 in the opening for some seeds
        bool urbanRule; // 383 for more seeds than its general one-in-five
    } cases[] = {
        {66, 12, kUsDefend, 0, true, false},  {67, 12, kDelay, 0, true, false},
        {249, 12, kUsDefend, 0, true, false}, {65, 12, kUsDefend, 0, false, false},
        {66, 11, kUsDefend, 0, false, false}, {66, 12, kUsAdvance, 0, false, false},
        {249, 12, kUsDefend, 1, true, true},
    };
    for (const Case& c : cases) {
        int heavy = 0, mobile = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            gScenario.location = static_cast<uint16_t>(c.region);
            gUrbanBattle = static_cast<uint8_t>(c.urban);
            SetBattle(44, c.month, c.mission, kUsAdvance);
            Run(kUsUsa, kUsGermany, 1000, seed); // 1000: the general 383 rule needs more
            const std::vector<int> opening = SlotsOfRound(-1);
            heavy += std::count(opening.begin(), opening.end(), 452) > 0;
            mobile += std::count(opening.begin(), opening.end(), 383) > 0;
        }
        EXPECT_EQ(heavy > 0, c.heavy) << c.region << " " << c.month << " " << c.mission;
        EXPECT_EQ(mobile > 0, c.urbanRule) << c.region << " urban " << c.urban;
    }
}

TEST_F(UsaTest, AgainstJapanTheSmallForceSupportIsBought) {
    // Defending in 1944 with 5000 points: the full support's 76 and 101 are
    // tried only by a large force against another enemy.
    int full = 0;
    for (int enemy : {kUsJapan, kUsGermany})
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SetBattle(44, 12, kUsDefend, kUsAssault);
            Run(kUsUsa, enemy, 5000, seed);
            if (enemy == kUsJapan) {
                EXPECT_FALSE(Attempted(76) || Attempted(101)) << seed;
                EXPECT_FALSE(Attempted(73) || Attempted(117)) << seed; // Japan: never
            } else {
                full += Attempted(76) || Attempted(101);
            }
        }
    EXPECT_GT(full, 0);
}

TEST_F(UsaTest, ArtilleryDiscountByMission) {
    struct Case {
        int mission0, mission1, mode;
    } cases[] = {{kUsAssault, kUsDefend, 2}, {kUsDefend, kUsAssault, 1}, {kUsAdvance, kDelay, 1}};
    for (const Case& c : cases) {
        SetBattle(43, 6, c.mission0, c.mission1);
        Run(kUsUsa, kUsGermany, 3000);
        int rounds = 0;
        for (size_t i = 0; i < trace_.size(); ++i)
            if (discount_[i] != 0) {
                EXPECT_EQ(discount_[i], c.mode) << c.mission0;
                EXPECT_GE(trace_[i].round, 0); // 3000: no opening discount
                EXPECT_LE(trace_[i].round, 2);
                ++rounds;
            }
        // Block 8 stops at a count of 3, which block 10 also raises.
        EXPECT_GE(rounds, 1) << c.mission0;
        EXPECT_LE(rounds, 3) << c.mission0;
    }
    // A meeting engagement buys no discounted artillery.
    SetBattle(43, 6, kUsAdvance, kUsAdvance);
    Run(kUsUsa, kUsGermany, 6000);
    for (int d : discount_)
        EXPECT_EQ(d, 0);
}

TEST_F(UsaTest, OpeningBeforeMid1942UsesTheEarlyArtillery) {
    // Advancing against a defender with 5000 points: the general-support
    // buy is 389 up to 6/42 and 51 afterwards; points are never spent here.
    SetBattle(42, 6, kUsAdvance, kUsDefend);
    Run(kUsUsa, kUsGermany, 5000);
    std::vector<int> opening = SlotsOfRound(-1);
    EXPECT_EQ(opening[1], 390);
    EXPECT_EQ(opening[2], 389);
    SetBattle(42, 7, kUsAdvance, kUsDefend);
    Run(kUsUsa, kUsGermany, 5000);
    opening = SlotsOfRound(-1);
    EXPECT_EQ(opening[1], 46);
    EXPECT_EQ(opening[2], 51);
}

TEST_F(UsaTest, RiverCrossingsStopAfterElevenArmourBuys) {
    gWideRiver = 1;
    SetBattle(44, 6, kUsAssault, kUsDefend);
    Run(kUsUsa, kUsGermany, 30000);
    int crossings = 0;
    for (const BuyAttempt& a : trace_)
        crossings += a.slot == 150;
    EXPECT_GT(crossings, 0);
    // Block 13 counts at most one a round; after eleven no crossing is tried.
    int lastCrossingRound = -1;
    for (const BuyAttempt& a : trace_)
        if (a.slot == 150) lastCrossingRound = a.round;
    EXPECT_LT(lastCrossingRound, 20);
}

} // namespace
