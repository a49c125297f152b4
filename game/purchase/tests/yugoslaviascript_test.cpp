// The purchase script of Yugoslavia, seen through its buy attempts.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/tests/scripttracefixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kYugoslavia = 20, kYugoslaviaGermany = 16;
constexpr int kYugoslaviaAssault = 0, kYugoslaviaDefend = 3;

using YugoslaviaScriptTest = ScriptTraceTest;

// Round 0's main slot, bought twice, and the assault slot, by date and by
// enemy: another Yugoslav side changes the resistance's slots.
TEST_F(YugoslaviaScriptTest, MainAndAssaultSlotsByDateAndEnemy) {
    struct Case {
        int year, enemy;
        std::vector<int> first;
    } cases[] = {{40, kYugoslaviaGermany, {121, 121, 104}},
                 {43, kYugoslaviaGermany, {116, 116, 106}},
                 {43, kYugoslavia, {130, 130, 108}},
                 {42, kYugoslavia, {130, 130, 106}},
                 {46, kYugoslaviaGermany, {102, 102, 105}}};
    for (const Case& c : cases) {
        NewBattle(c.year, 6, kYugoslaviaAssault, kYugoslaviaDefend);
        Run(kYugoslavia, c.enemy, 5000);
        const std::vector<int> round0 = SlotsOfRound(0);
        ASSERT_GE(round0.size(), 3u) << c.year;
        EXPECT_EQ(std::vector<int>(round0.begin(), round0.begin() + 3), c.first)
            << c.year << " against " << c.enemy;
    }
}

// In 7/41 the air block and the defence block choose nothing, which leaves
// the last slot alone: block 7 of round 1 buys again the anti-aircraft slot
// 20 that block 3 chose just before (draws all high).
TEST_F(YugoslaviaScriptTest, BlockThatChoosesNothingKeepsTheLastSlot) {
    NewBattle(41, 7, kYugoslaviaDefend, kYugoslaviaAssault);
    gScenario.visibility = 20;
    gAirControl[0] = 1;
    HighDraws draws;
    Run(kYugoslavia, kYugoslaviaGermany, 5000);
    const std::vector<int> round1 = SlotsOfRound(1);
    ASSERT_GE(round1.size(), 5u);
    EXPECT_EQ(std::vector<int>(round1.begin(), round1.begin() + 5),
              std::vector<int>({142, 142, 76, 20, 20}));
}

TEST_F(YugoslaviaScriptTest, EveryDateAndMissionEnds) {
    for (int year = 30; year <= 49; year += 2)
        for (int mission = 0; mission < 4; ++mission) {
            NewBattle(year, 1 + year % 12, mission, mission == 3 ? 0 : 3);
            gWideRiver = mission == 0;
            gAirControl[0] = 1;
            gScenario.visibility = 20;
            Run(kYugoslavia, year % 4 ? kYugoslaviaGermany : kYugoslavia, 3000,
                static_cast<uint32_t>(year * 4 + mission));
            ASSERT_LE(LastRound(), 100);
            for (const BuyAttempt& a : trace_)
                ASSERT_EQ(a.nation, kYugoslavia);
        }
}

} // namespace
