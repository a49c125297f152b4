// The purchase scripts of Britain, ANZAC and Canada, traced through their
// buy attempts on fixed seeds (no order of battle: every buy costs nothing,
// so the points remaining stay at the budget and only the draws vary).
#include "data/battlestate.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/scripttracefixture.h"

#include <gtest/gtest.h>

namespace {

// Nation codes: each goes to Run as the buying side or its enemy, and to the trace checks as the
// nation whose formation was attempted. The two differ when a script borrows another nation's
// formations.
constexpr int kCommonwealthCanada = 30, kAnzac = 15, kCommonwealthBritain = 7,
              kCommonwealthJapan = 5, kCommonwealthGermany = 16;
// SetBattle takes year, month, the buying side's mission, then the opponent's, so Defend followed
// by Assault makes the buyer the defender.
constexpr int kCommonwealthAssault = 0, kCommonwealthAdvance = 1, kCommonwealthDefend = 3;

using CanadaTest = ScriptTraceTest;

// The point limits are exclusive: in 6/40, 1500 points bring slot 48, while exactly 1200 fall back
// to 46. In 4/41, 751 and 750 straddle the next limit, and 300 leave only slot 1.
TEST_F(CanadaTest, OpeningFieldArtilleryByDateAndPoints) {
    struct Case {
        int year, month, mission, points, beach;
        std::vector<int> opening;
    } cases[] = {
        {40, 6, kCommonwealthAdvance, 1500, 0, {1, 48}}, // 1/30-3/41 above 1200
        {40, 6, kCommonwealthAdvance, 1200, 0, {1, 46}},
        {41, 4, kCommonwealthAdvance, 751, 0, {1, 57}}, // from 4/41 above 750
        {41, 4, kCommonwealthAdvance, 750, 0, {1, 46}},
        {41, 4, kCommonwealthAdvance, 300, 0, {1}},
    };
    for (const Case& c : cases) {
        // SetBattle has no beach argument, so the flag is set directly, and the cases rely on
        // SetBattle leaving it alone.
        gBeach = static_cast<uint8_t>(c.beach);
        SetBattle(c.year, c.month, c.mission, kCommonwealthDefend);
        Run(kCommonwealthCanada, kCommonwealthGermany, c.points);
        EXPECT_EQ(SlotsOfRound(-1), c.opening) << c.month << "/" << c.year << " " << c.points;
    }
    // An assault landing buys its landing artillery, 60 or 61.
    gBeach = 1;
    SetBattle(44, 6, kCommonwealthAssault, kCommonwealthDefend);
    Run(kCommonwealthCanada, kCommonwealthGermany, 1500);
    const std::vector<int> opening = SlotsOfRound(-1);
    // ASSERT rather than EXPECT, because the next line indexes the second entry. Either slot
    // passes, since the choice between them is drawn.
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_TRUE(opening[1] == 60 || opening[1] == 61) << opening[1];
}

// The first case meets both conditions; the other two each change one, the month or the enemy, so
// neither condition is enough alone.
TEST_F(CanadaTest, BritishFormationsOnlyAgainstJapanInDecember1941) {
    struct Case {
        int month, enemy;
        bool british;
    } cases[] = {{12, kCommonwealthJapan, true},
                 {11, kCommonwealthJapan, false},
                 {12, kCommonwealthGermany, false}};
    for (const Case& c : cases) {
        SetBattle(41, c.month, kCommonwealthDefend, kCommonwealthAssault);
        Run(kCommonwealthCanada, c.enemy, 3000);
        int british = 0;
        for (const BuyAttempt& a : trace_)
            if (a.nation == kCommonwealthBritain) {
                ++british;
                EXPECT_TRUE(a.slot == 146 || a.slot == 380 || a.slot == 10) << a.slot;
            }
        EXPECT_EQ(british > 0, c.british) << c.month << " " << c.enemy;
        // Defending with more than 300 points: slot 146 every round.
        if (c.british) {
            // Rounds count from 0, so LastRound() + 1 is their number. The check is a lower bound
            // because slots 380 and 10 also count as British attempts.
            EXPECT_GE(british, LastRound() + 1);
        }
    }
}

// Round 22 leaves 100 - 23 x 4 = 8 points and the script goes on; round 23 leaves 4 and it stops.
// The charge lowers the points remaining without showing in gSpent.
TEST_F(CanadaTest, EveryRoundChargesFourPoints) {
    SetBattle(43, 6, kCommonwealthAdvance, kCommonwealthDefend);
    Run(kCommonwealthCanada, kCommonwealthGermany, 100);
    EXPECT_EQ(LastRound(), 23); // 100 - 24 x 4 = 4 ends the rounds
    EXPECT_EQ(gSpent, 0);       // and the charges bought nothing
}

using BritainTest = ScriptTraceTest;

TEST_F(BritainTest, TheDefaultSlotBeyondTheOrderOfBattleBuysNothing) {
    // Block 15 runs every round of a defender; its default is formation 1006.
    AddUnit(1, 1, 10);
    AddFormation(1, 5, {1});
    Install(kCommonwealthBritain);
    SetBattle(43, 6, kCommonwealthDefend, kCommonwealthAssault);
    Run(kCommonwealthBritain, kCommonwealthGermany, 2000);
    EXPECT_TRUE(Attempted(1006));
    // The run may already have bought units through formation 1, so the count taken here is the
    // baseline for the direct purchase of 1006 below.
    const size_t units = UnitsOf(0).size();
    EXPECT_EQ(FormationCost(1006, 0), 0);
    BuyFormation(0, 1006);
    EXPECT_EQ(UnitsOf(0).size(), units);
}

TEST_F(BritainTest, The1941FlagFavoursTheCruiserPair) {
    // Slot 270 is only ever the main pair's second slot, which block 11
    // buys in round 0. The flag holds in 1941 before December in the
    // Balkans (18), East Africa (31) or theatre 5, and its rule draws > 40.
    struct Case {
        int month, region, theatre;
        bool flag;
    } cases[] = {{6, 18, 2, true}, {6, 31, 2, true}, {6, 7, 5, true}, {6, 7, 2, false}};
    int unflagged = 0;
    std::vector<int> flagged;
    for (const Case& c : cases) {
        int pairs = 0;
        // Every case uses the same 30 seeds, so differences in the count come from region and
        // theatre, not from luckier draws.
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            gScenario.location = static_cast<uint16_t>(c.region);
            gScenario.climate = static_cast<uint8_t>(c.theatre);
            SetBattle(41, c.month, kCommonwealthAdvance, kCommonwealthDefend);
            Run(kCommonwealthBritain, 11, 3000, seed);
            // Attempted yields at most 1 per run, so this counts seeds that tried slot 270, not
            // purchases of it.
            pairs += Attempted(270);
        }
        if (c.flag)
            flagged.push_back(pairs);
        else
            unflagged = pairs;
    }
    // The unflagged case is the last in the table, so its count is known only after the loop. A
    // draw above 40 would give about 18 of 30 seeds; the floor of 12 leaves room for chance.
    for (int pairs : flagged) {
        EXPECT_GT(pairs, unflagged);
        EXPECT_GE(pairs, 12); // about 3 in 5 seeds
    }
}

TEST_F(BritainTest, AgainstJapanIndianBattalionsTakeTheInfantrysPlace) {
    SetBattle(44, 6, kCommonwealthAdvance, kCommonwealthDefend);
    Run(kCommonwealthBritain, kCommonwealthJapan, 5000);
    int indian = 0;
    for (const BuyAttempt& a : trace_)
        if (a.nation == 18) {
            ++indian;
            EXPECT_EQ(a.slot, 210);
        }
    EXPECT_GT(indian, 0);
    // Only the enemy changes; the battle set above still stands. The check below needs Run to
    // start a new trace, or the Indian attempts of the first run would fail it.
    Run(kCommonwealthBritain, kCommonwealthGermany, 5000);
    for (const BuyAttempt& a : trace_)
        EXPECT_EQ(a.nation, kCommonwealthBritain);
}

using AnzacTest = ScriptTraceTest;

// Block 18 buys slot 38 itself in a beach assault; the 38 slot (416 against
// the European Axis from 1943) belongs to blocks 2, 6 and 11, which a rich
// assault does not reach.
TEST_F(AnzacTest, BeachAssaultBuysSlot38NotThe38Slot) {
    NewBattle(43, 3, kCommonwealthAssault, kCommonwealthDefend);
    // Set after NewBattle, so the landing holds whatever value NewBattle leaves in the flag.
    gBeach = 1;
    Run(kAnzac, kCommonwealthGermany, 5000);
    EXPECT_TRUE(Attempted(38));
    EXPECT_FALSE(Attempted(416));
}

// Against Germany, 2000 points add a British slot 11 that 1600 do not. Against Japan slot 11 is
// ANZAC's own, so the slot number alone cannot tell the two apart and the nations are compared
// too.
TEST_F(AnzacTest, OpeningBuysBritishArtilleryAgainstGermanyAndTanksAgainstJapan) {
    struct Case {
        int year, mission, points, enemy;
        std::vector<int> slots, nations;
    } cases[] = {
        {40,
         kCommonwealthAdvance,
         2000,
         kCommonwealthGermany,
         {1, 48, 11},
         {kAnzac, kAnzac, kCommonwealthBritain}},
        {40, kCommonwealthAdvance, 1600, kCommonwealthGermany, {1, 48}, {kAnzac, kAnzac}},
        {41,
         kCommonwealthAssault,
         3000,
         kCommonwealthJapan,
         {1, 48, 10, 11},
         {kAnzac, kAnzac, kAnzac, kAnzac}},
        {41, kCommonwealthAdvance, 2400, kCommonwealthJapan, {1, 48, 10}, {kAnzac, kAnzac, kAnzac}},
        {41, kCommonwealthAdvance, 1500, kCommonwealthJapan, {1}, {kAnzac}},
    };
    for (const Case& c : cases) {
        SetBattle(c.year, 6, c.mission, kCommonwealthDefend);
        Run(kAnzac, c.enemy, c.points);
        std::vector<int> slots, nations;
        // Round -1 is the opening, before the numbered rounds. Both lists grow together, so equal
        // positions describe the same attempt.
        for (const BuyAttempt& a : trace_)
            if (a.round == -1) {
                slots.push_back(a.slot);
                nations.push_back(a.nation);
            }
        EXPECT_EQ(slots, c.slots) << c.points << " " << c.enemy;
        EXPECT_EQ(nations, c.nations) << c.points << " " << c.enemy;
    }
}

// Enemies 16, 34 and 4 all give 416 in 1943. The last two cases change only the year or only the
// enemy, and each returns to slot 38.
TEST_F(AnzacTest, TheLowPointsInfantryIsSlot416AgainstTheAxisFrom1943) {
    struct Case {
        int year, enemy, slot;
    } cases[] = {{43, kCommonwealthGermany, 416},
                 {43, 34, 416},
                 {43, 4, 416},
                 {42, kCommonwealthGermany, 38},
                 {43, kCommonwealthJapan, 38}};
    for (const Case& c : cases) {
        SetBattle(c.year, 6, kCommonwealthAdvance, kCommonwealthDefend);
        Run(kAnzac, c.enemy, 150);
        const std::vector<int> round0 = SlotsOfRound(0);
        // Calling front() on an empty vector is undefined, so an empty round must end the test
        // here.
        ASSERT_FALSE(round0.empty());
        EXPECT_EQ(round0.front(), c.slot) << c.year << " " << c.enemy;
    }
}

} // namespace
