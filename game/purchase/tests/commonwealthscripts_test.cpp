// The purchase scripts of Britain, ANZAC and Canada, traced through their
// buy attempts on fixed seeds (no order of battle: every buy costs nothing,
// so the points remaining stay at the budget and only the draws vary).
#include "data/battlestate.h"
#include "data/purchasetables.h"
#include "platform/random.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/scripttracefixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCanada = 30, kBritain = 7, kJapan = 5, kGermany = 16;
constexpr int kAssault = 0, kAdvance = 1, kDefend = 3;

using CanadaTest = ScriptTraceTest;

TEST_F(CanadaTest, OpeningFieldArtilleryByDateAndPoints) {
    struct Case {
        int year, month, mission, points, beach;
        std::vector<int> opening;
    } cases[] = {
        {40, 6, kAdvance, 1500, 0, {1, 48}}, // 1/30-3/41 above 1200
        {40, 6, kAdvance, 1200, 0, {1, 46}},
        {41, 4, kAdvance, 751, 0, {1, 57}}, // from 4/41 above 750
        {41, 4, kAdvance, 750, 0, {1, 46}},
        {41, 4, kAdvance, 300, 0, {1}},
    };
    for (const Case& c : cases) {
        trace_.clear();
        gBeach = static_cast<uint8_t>(c.beach);
        SetBattle(c.year, c.month, c.mission, kDefend);
        Run(kCanada, 0, c.points, kGermany);
        EXPECT_EQ(SlotsOfRound(-1), c.opening) << c.month << "/" << c.year << " " << c.points;
    }
    // An assault landing buys its landing artillery, 60 or 61.
    trace_.clear();
    gBeach = 1;
    SetBattle(44, 6, kAssault, kDefend);
    Run(kCanada, 0, 1500, kGermany);
    const std::vector<int> opening = SlotsOfRound(-1);
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_TRUE(opening[1] == 60 || opening[1] == 61) << opening[1];
}

TEST_F(CanadaTest, BritishFormationsOnlyAgainstJapanInDecember1941) {
    struct Case {
        int month, enemy;
        bool british;
    } cases[] = {{12, kJapan, true}, {11, kJapan, false}, {12, kGermany, false}};
    for (const Case& c : cases) {
        trace_.clear();
        SetBattle(41, c.month, kDefend, kAssault);
        gMineBuy = 0;
        Run(kCanada, 0, 3000, c.enemy);
        int british = 0;
        for (const BuyAttempt& a : trace_)
            if (a.nation == kBritain) {
                ++british;
                EXPECT_TRUE(a.slot == 146 || a.slot == 380 || a.slot == 10) << a.slot;
            }
        EXPECT_EQ(british > 0, c.british) << c.month << " " << c.enemy;
        // Defending with more than 300 points: slot 146 every round.
        if (c.british) {
            EXPECT_GE(british, LastRound() + 1);
        }
    }
}

TEST_F(CanadaTest, EveryRoundChargesFourPoints) {
    SetBattle(43, 6, kAdvance, kDefend);
    Run(kCanada, 0, 100, kGermany);
    EXPECT_EQ(LastRound(), 23); // 100 - 24 x 4 = 4 ends the rounds
    EXPECT_EQ(gSpent, 96);
}

} // namespace
