// The purchase script of the LWP, seen through its buy attempts.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/tests/scripttracefixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kLwp = 9, kLwpRussia = 11, kLwpGermany = 16;
constexpr int kLwpAssault = 0, kLwpAdvance = 1, kLwpDefend = 3;

using LwpScriptTest = ScriptTraceTest;

// Slot 195 stands under an era that holds for no date: an assault on a
// beach never buys it, at any date or seed.
TEST_F(LwpScriptTest, BeachAssaultNeverBuysSlot195) {
    for (int year : {43, 44, 45, 46, 47})
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            NewBattle(year, 9, kLwpAssault, kLwpDefend);
            gBeach = 1;
            Run(kLwp, kLwpGermany, 20000, seed);
            EXPECT_FALSE(Attempted(195)) << year << " seed " << seed;
            EXPECT_GT(LastRound(), 0);
        }
}

// Russia's formations fill in until the LWP has its own (5/43-6/43 every
// round) and come now and then to 5/45; never after the war.
TEST_F(LwpScriptTest, RussianFormationsOnlyInTheWar) {
    struct Case {
        int month, year;
        bool russian;
    } cases[] = {{5, 43, true}, {6, 43, true}, {6, 46, false}, {3, 47, false}};
    for (const Case& c : cases) {
        NewBattle(c.year, c.month, kLwpDefend, kLwpAdvance);
        gScenario.visibility = 20;
        Run(kLwp, kLwpGermany, 20000);
        bool russian = false;
        for (const BuyAttempt& a : trace_)
            if (a.nation == kLwpRussia) russian = true;
        EXPECT_EQ(russian, c.russian) << c.month << "/" << c.year;
        EXPECT_EQ(gScenario.nation[0], kLwp);
    }
}

// The free headquarters and the 1943 opening: slot 140 first, and every
// battle of the service years ends within 101 rounds.
TEST_F(LwpScriptTest, OpeningAndEveryMissionEnds) {
    NewBattle(44, 6, kLwpAdvance, kLwpDefend);
    Run(kLwp, kLwpGermany, 300);
    ASSERT_GE(SlotsOfRound(-1).size(), 2u);
    EXPECT_EQ(SlotsOfRound(-1)[1], 140);
    for (int year = 42; year <= 47; ++year)
        for (int mission = 0; mission < 4; ++mission) {
            NewBattle(year, 1 + year % 12, mission, mission == 3 ? 0 : 3);
            gWideRiver = mission == 0;
            Run(kLwp, kLwpGermany, 3000, static_cast<uint32_t>(year * 4 + mission));
            ASSERT_LE(LastRound(), 100);
            for (const BuyAttempt& a : trace_)
                ASSERT_TRUE(a.nation == kLwp || a.nation == kLwpRussia) << a.nation;
        }
}

// A side with less than 301 points buys its small main slot and still makes
// the defence, advance and mine buys of the blocks that follow it.
TEST_F(LwpScriptTest, PoorSideKeepsTheBuysAfterItsMainSlot) {
    struct Case {
        int mission, slot;
        bool minesInRounds;
    } cases[] = {{kLwpDefend, 153, true}, {kLwpAdvance, 65, false}};
    for (const Case& c : cases) {
        NewBattle(44, 6, c.mission, c.mission == kLwpDefend ? kLwpAssault : kLwpDefend);
        Run(kLwp, kLwpGermany, 250);
        const std::vector<int> round0 = SlotsOfRound(0);
        ASSERT_FALSE(round0.empty());
        EXPECT_EQ(round0.front(), 69);
        EXPECT_NE(std::find(round0.begin(), round0.end(), c.slot), round0.end()) << c.mission;
        // The opening's mine buy makes 40; the rounds add more only in a defence.
        EXPECT_EQ(gMineBuy > 40, c.minesInRounds) << c.mission;
    }
}

} // namespace
