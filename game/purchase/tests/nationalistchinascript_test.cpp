// The purchase script of Nationalist China, seen through its buy attempts.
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

constexpr int kNationalistChina = 21, kCommunists = 14, kNationalistChinaJapan = 5;
constexpr int kNationalistChinaAssault = 0, kNationalistChinaAdvance = 1,
              kNationalistChinaDefend = 3;

using NationalistChinaScriptTest = ScriptTraceTest;

// Above 1000 points after slot 226 the opening buys slot 95 and the main
// block runs three times in round 0, else twice: one defensive slot 54 per
// run; slot 27 follows above 200 points.
TEST_F(NationalistChinaScriptTest, MainBlockRunsThreeOrTwoTimesInRoundZero) {
    struct Case {
        int points;
        std::vector<int> opening;
        int runs;
    } cases[] = {{5000, {1, 226, 95, 27}, 3}, {900, {1, 226, 27}, 2}, {150, {1, 226}, 2}};
    for (const Case& c : cases) {
        NewBattle(44, 6, kNationalistChinaDefend, kNationalistChinaAdvance);
        Run(kNationalistChina, kNationalistChinaJapan, c.points);
        EXPECT_EQ(SlotsOfRound(-1), c.opening) << c.points;
        if (c.points > 300) {
            const std::vector<int> round0 = SlotsOfRound(0);
            EXPECT_EQ(std::count(round0.begin(), round0.end(), 54), c.runs) << c.points;
            const std::vector<int> round1 = SlotsOfRound(1);
            EXPECT_EQ(std::count(round1.begin(), round1.end(), 54), 1) << c.points;
        }
    }
}

// The civil war: against another Nationalist side as side 1 (never as side
// 0), or against the Communists on a draw. A poor side's main slots tell:
// 387, 383 or 384 in a civil war, 379, 358, 359 or 362 otherwise.
TEST_F(NationalistChinaScriptTest, CivilWarMainSlots) {
    const std::vector<int> civil = {387, 383, 384}, plain = {379, 358, 359, 362};
    struct Case {
        int enemy, side;
        bool civilWar;
    } cases[] = {{kNationalistChina, 1, true},
                 {kNationalistChina, 0, false},
                 {kNationalistChinaJapan, 1, false}};
    for (const Case& c : cases) {
        NewBattle(44, 6, kNationalistChinaAdvance, kNationalistChinaAdvance);
        Run(kNationalistChina, c.enemy, 250, 1234, c.side);
        const std::vector<int>& expected = c.civilWar ? civil : plain;
        const std::vector<int> round0 = SlotsOfRound(0);
        ASSERT_FALSE(round0.empty());
        EXPECT_NE(std::find(expected.begin(), expected.end(), round0.front()), expected.end())
            << c.enemy << " side " << c.side << " slot " << round0.front();
    }
    // Against the Communists some seeds bring the civil war, some do not
    // (the purchase's first draw: seeds far apart).
    int civilRuns = 0;
    for (uint32_t k = 1; k <= 30; ++k) {
        NewBattle(46, 6, kNationalistChinaAdvance, kNationalistChinaAdvance);
        Run(kNationalistChina, kCommunists, 250, k * 0x9E3779B9u);
        const int first = SlotsOfRound(0).front();
        if (std::find(civil.begin(), civil.end(), first) != civil.end()) ++civilRuns;
    }
    EXPECT_GT(civilRuns, 0);
    EXPECT_LT(civilRuns, 30);
}

// Cassino (region 239) brings slot 398 in every round with 500 points or
// more; a river crossing brings slot 140 in place of slot 150.
TEST_F(NationalistChinaScriptTest, CassinoAndTheRiverCrossing) {
    NewBattle(44, 3, kNationalistChinaAssault, kNationalistChinaDefend);
    gScenario.location = 239;
    gWideRiver = 1;
    Run(kNationalistChina, kNationalistChinaJapan, 3000);
    for (int round = 0; round <= std::min(LastRound(), 4); ++round) {
        const std::vector<int> slots = SlotsOfRound(round);
        EXPECT_EQ(std::count(slots.begin(), slots.end(), 398), 1) << "round " << round;
    }
    EXPECT_TRUE(Attempted(140));
    EXPECT_FALSE(Attempted(150));
    NewBattle(44, 3, kNationalistChinaAssault, kNationalistChinaDefend);
    gScenario.location = 7;
    Run(kNationalistChina, kNationalistChinaJapan, 3000);
    EXPECT_FALSE(Attempted(398));
}

// The assault gun block: an assault buys slot 42 or 46 in every round, even
// a poor one and whatever the gun count; an advance against a side of
// another mission needs more than 500 points. With 400 points the heavy gun
// (46) is never drawn; with 800 the odd rounds, which the first gun block
// skips, show the assault block alone.
TEST_F(NationalistChinaScriptTest, AnAssaultBuysItsGunsInEveryRound) {
    struct Case {
        int mission, points;
        bool everyRound;
    } cases[] = {{kNationalistChinaAssault, 400, true},
                 {kNationalistChinaAssault, 800, true},
                 {kNationalistChinaAdvance, 400, false}};
    for (const Case& c : cases) {
        NewBattle(44, 6, c.mission, kNationalistChinaDefend);
        Run(kNationalistChina, kNationalistChinaJapan, c.points);
        ASSERT_GT(LastRound(), 20) << c.points;
        for (int round = 0; round <= LastRound(); ++round) {
            const std::vector<int> slots = SlotsOfRound(round);
            const auto guns42 = std::count(slots.begin(), slots.end(), 42);
            const auto guns46 = std::count(slots.begin(), slots.end(), 46);
            if (!c.everyRound) {
                EXPECT_EQ(guns42 + guns46, 0) << c.points << " round " << round;
            } else if (c.points <= 500) {
                EXPECT_EQ(guns42, 1) << c.points << " round " << round;
                EXPECT_EQ(guns46, 0) << c.points << " round " << round;
            } else if (round % 2 == 1) {
                EXPECT_EQ(guns42 + guns46, 1) << c.points << " round " << round;
            }
        }
    }
}

// Every round charges one point.
TEST_F(NationalistChinaScriptTest, RoundChargeOfOne) {
    NewBattle(44, 6, kNationalistChinaAdvance, kNationalistChinaDefend);
    Run(kNationalistChina, kNationalistChinaJapan, 60);
    EXPECT_EQ(LastRound() + 1, RoundsCharged(60, 1));
    EXPECT_EQ(gSpent, 0);
}

} // namespace
