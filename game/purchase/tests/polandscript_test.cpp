// The purchase script of Poland, seen through its buy attempts.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/scripttracefixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int kPoland = 2, kPolandFrance = 6, kPolandBritain = 7, kPolandGermany = 16;
constexpr int kPolandAssault = 0, kPolandAdvance = 1, kPolandDefend = 3;

using PolandScriptTest = ScriptTraceTest;

// The opening's buys by date, budget and battle: slot 279 from 1942 above
// 1500 points, the main slot 3 (339 from 7/40, 60 on a beach assault) above
// 1000, the anti-aircraft slot 24 before 10/39 with visibility above 10.
TEST_F(PolandScriptTest, OpeningByDateAndBudget) {
    struct Case {
        int year, month, mission, points, visibility;
        bool beach;
        std::vector<int> opening;
    } cases[] = {
        {42, 6, kPolandAdvance, 5000, 5, false, {1, 279, 339}},
        {42, 6, kPolandAssault, 5000, 5, true, {1, 279, 60}},
        {39, 6, kPolandAdvance, 5000, 20, false, {1, 3, 24}},
        {39, 10, kPolandAdvance, 5000, 20, false, {1, 3}},
        {40, 3, kPolandAdvance, 1200, 5, false, {1, 3}},
        {44, 6, kPolandAdvance, 900, 5, false, {1}},
    };
    for (const Case& c : cases) {
        NewBattle(c.year, c.month, c.mission, kPolandDefend);
        gScenario.visibility = static_cast<uint8_t>(c.visibility);
        gBeach = c.beach;
        Run(kPoland, kPolandGermany, c.points);
        EXPECT_EQ(SlotsOfRound(-1), c.opening) << c.month << "/" << c.year;
    }
}

// Allied formations by period: French ones in 11/39-6/40, British ones in
// 7/40-5/44 (the armour to 12/43); the pre-war army and 1945 buy their own.
TEST_F(PolandScriptTest, AlliedFormationsByPeriod) {
    struct Case {
        int year, month;
        int ally; // 0: no allied buy
    } cases[] = {{39, 8, 0}, {40, 3, kPolandFrance}, {42, 6, kPolandBritain}, {45, 3, 0}};
    for (const Case& c : cases) {
        NewBattle(c.year, c.month, kPolandAssault, kPolandDefend);
        Run(kPoland, kPolandGermany, 5000);
        int allied = 0, otherAlly = 0;
        for (const BuyAttempt& a : trace_) {
            if (a.nation == c.ally) ++allied;
            if (a.nation != kPoland && a.nation != c.ally) ++otherAlly;
        }
        EXPECT_EQ(otherAlly, 0) << c.month << "/" << c.year;
        if (c.ally != 0) {
            EXPECT_GT(allied, 0) << c.month << "/" << c.year;
        }
        EXPECT_EQ(+gScenario.nation[0], kPoland);
    }
}

// The air block: French slot 45 in 1940, British slot 47 at later dates.
TEST_F(PolandScriptTest, AirFromTheAllies) {
    struct Case {
        int year, month, nation, slot;
    } cases[] = {
        {40, 3, kPolandFrance, 45}, {44, 8, kPolandBritain, 47}, {46, 1, kPolandBritain, 47}};
    for (const Case& c : cases) {
        NewBattle(c.year, c.month, kPolandDefend, kPolandAdvance);
        gAirControl[0] = 1;
        gScenario.visibility = 20;
        Run(kPoland, kPolandGermany, 3000);
        EXPECT_TRUE(Attempted(c.slot, c.nation)) << c.month << "/" << c.year;
    }
}

// Block 12 buys its artillery at General Support (half price), four times
// at most, the counter shared with block 17; block 13's crossing slot 150
// comes twice above 1000 points and block 15's crossing slot is 149.
TEST_F(PolandScriptTest, GeneralSupportAndTheCrossings) {
    NewBattle(44, 8, kPolandAssault, kPolandDefend);
    gWideRiver = 1;
    Run(kPoland, kPolandGermany, 5000);
    int supported = 0;
    for (size_t i = 0; i < trace_.size(); ++i)
        if (discount_[i] != 0) {
            EXPECT_EQ(discount_[i], 2) << trace_[i].slot;
            ++supported;
        }
    EXPECT_GE(supported, 1);
    EXPECT_LE(supported, 4);
    const std::vector<int> round0 = SlotsOfRound(0);
    EXPECT_GE(std::count(round0.begin(), round0.end(), 150), 2);
    EXPECT_TRUE(Attempted(149));
    EXPECT_EQ(gSupportDiscount, 0);
}

// Every round charges 2 points; nothing bought, the charge alone ends the
// rounds of a small budget.
TEST_F(PolandScriptTest, RoundChargeOfTwo) {
    NewBattle(43, 6, kPolandAdvance, kPolandDefend);
    Run(kPoland, kPolandGermany, 60);
    EXPECT_EQ(LastRound() + 1, RoundsCharged(60, 2));
    EXPECT_EQ(gSpent, 0);
    EXPECT_LT(LastRound(), 100);
}

} // namespace
