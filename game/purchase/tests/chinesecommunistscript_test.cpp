// The purchase script of the Chinese Communists, seen through its buy
// attempts.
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

constexpr int kCommunistCommunists = 14, kCommunistJapan = 5;
constexpr int kCommunistAdvance = 1, kCommunistDefend = 3;

using ChineseCommunistScriptTest = ScriptTraceTest;

// Above 1000 points the opening buys slot 95; the main block runs twice in
// round 0 whatever the budget: two main slots, each with the defensive slot
// 54, and the first run's extras (226, 85 or 86, 10) once; once in round 1.
TEST_F(ChineseCommunistScriptTest, MainBlockRunsTwiceInRoundZero) {
    NewBattle(44, 6, kCommunistDefend, kCommunistAdvance);
    Run(kCommunistCommunists, kCommunistJapan, 5000);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 226, 95}));
    const std::vector<int> round0 = SlotsOfRound(0);
    ASSERT_GE(round0.size(), 7u);
    EXPECT_EQ(round0[1], 54);
    EXPECT_EQ(std::vector<int>(round0.begin() + 2, round0.begin() + 5),
              std::vector<int>({226, 86, 10}));
    EXPECT_EQ(round0[6], 54);

    NewBattle(44, 6, kCommunistDefend, kCommunistAdvance);
    Run(kCommunistCommunists, kCommunistJapan, 900);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 226}));
    const std::vector<int> poor = SlotsOfRound(0);
    EXPECT_EQ(std::count(poor.begin(), poor.end(), 54), 2);
    const std::vector<int> next = SlotsOfRound(1);
    EXPECT_EQ(std::count(next.begin(), next.end(), 54), 1);
}

TEST_F(ChineseCommunistScriptTest, RoundsChargeOnePointAndEveryMissionEnds) {
    NewBattle(44, 6, kCommunistAdvance, kCommunistDefend);
    Run(kCommunistCommunists, kCommunistJapan, 60);
    EXPECT_EQ(LastRound() + 1, RoundsCharged(60, 1));
    EXPECT_EQ(gSpent, 0);
    for (int year = 33; year <= 49; year += 2)
        for (int mission = 0; mission < 4; ++mission) {
            NewBattle(year, 1 + year % 12, mission, mission == 3 ? 0 : 3);
            gWideRiver = mission == 0;
            gScenario.season = year % 3 == 0 ? 2 : 1;
            gAirControl[0] = 1;
            gScenario.visibility = 20;
            Run(kCommunistCommunists, kCommunistJapan, 3000,
                static_cast<uint32_t>(year * 4 + mission));
            ASSERT_LE(LastRound(), 100);
            for (const BuyAttempt& a : trace_)
                ASSERT_EQ(a.nation, kCommunistCommunists);
        }
}

} // namespace
