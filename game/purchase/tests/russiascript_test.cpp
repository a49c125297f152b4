// The purchase script of Russia, seen through its buy attempts.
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

constexpr int kRussia = 11, kJapan = 5, kGermany = 16;
constexpr int kAssault = 0, kAdvance = 1, kDefend = 3;

using RussiaScriptTest = ScriptTraceTest;

// Slot 413 belongs to the city fights: region 42 (Stalingrad) at any date,
// region 43 (Velikye Luki) only in 9/42-12/42; other regions never.
TEST_F(RussiaScriptTest, StalingradSlotsByRegionAndDate) {
    struct Case {
        int region, year, month;
        bool city;
    } cases[] = {
        {42, 42, 10, true}, {43, 42, 10, true}, {42, 43, 6, true},
        {43, 43, 6, false}, {7, 42, 10, false},
    };
    for (const Case& c : cases) {
        int attempts = 0;
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            NewBattle(c.year, c.month, kDefend, kAdvance);
            gScenario.location = static_cast<uint16_t>(c.region);
            gUrbanBattle = 1;
            Run(kRussia, kGermany, 3000, seed);
            attempts += Attempts(413);
            // Slot 121 is chosen twice at most (bought again with its block).
            std::vector<int> rounds;
            for (const BuyAttempt& a : trace_)
                if (a.slot == 121) rounds.push_back(a.round);
            rounds.erase(std::unique(rounds.begin(), rounds.end()), rounds.end());
            EXPECT_LE(rounds.size(), 2u) << "seed " << seed;
        }
        EXPECT_EQ(attempts > 0, c.city) << c.region << " " << c.month << "/" << c.year;
    }
}

// In the autumn of 1942 at Stalingrad an urban defence buys slot 109 or 32
// in every even round (block 8), which no other region does.
TEST_F(RussiaScriptTest, StalingradUrbanDefenceBuysItsAssaultGroups) {
    NewBattle(42, 10, kDefend, kAdvance);
    gScenario.location = 42;
    gUrbanBattle = 1;
    Run(kRussia, kGermany, 3000);
    for (int round = 0; round <= std::min(LastRound(), 6); round += 2) {
        const std::vector<int> slots = SlotsOfRound(round);
        const bool group = std::count(slots.begin(), slots.end(), 109) +
                               std::count(slots.begin(), slots.end(), 32) >
                           0;
        EXPECT_TRUE(group) << "round " << round;
    }
    NewBattle(42, 10, kDefend, kAdvance);
    gScenario.location = 7;
    gUrbanBattle = 1;
    Run(kRussia, kGermany, 3000);
    for (int round = 0; round <= 2; ++round) {
        const std::vector<int> slots = SlotsOfRound(round);
        EXPECT_EQ(std::count(slots.begin(), slots.end(), 109), 0) << "round " << round;
    }
}

// Budgets above 30,000 points: block 13 buys slot 104 up to 1941 and 4 or 3
// later, and the closing block 38 slot 2 up to 1941 (3 or 70 later) after
// block 36's slot 42; a defender buys slot 55 only above 40,000.
TEST_F(RussiaScriptTest, BudgetAbove30000) {
    struct Case {
        int year, points;
        std::vector<int> rifles;  // block 13's choices in round 0
        std::vector<int> closing; // the last attempt of round 0
        bool army;
    } cases[] = {
        {41, 35000, {104}, {2}, false},
        {43, 35000, {4, 3}, {3, 70}, false},
        {43, 45000, {4, 3}, {3, 70}, true},
        {41, 20000, {103, 92}, {42}, false},
    };
    for (const Case& c : cases) {
        NewBattle(c.year, 6, kDefend, kAdvance);
        Run(kRussia, kGermany, c.points);
        const std::vector<int> round0 = SlotsOfRound(0);
        const bool rifle = std::any_of(c.rifles.begin(), c.rifles.end(), [&](int slot) {
            return std::count(round0.begin(), round0.end(), slot) > 0;
        });
        EXPECT_TRUE(rifle) << c.year << " " << c.points;
        ASSERT_FALSE(round0.empty());
        EXPECT_NE(std::find(c.closing.begin(), c.closing.end(), round0.back()), c.closing.end())
            << c.year << " " << round0.back();
        EXPECT_EQ(Attempted(55), c.army) << c.year << " " << c.points;
        EXPECT_EQ(gSpent, 0); // the free HQ, and no round charge
    }
}

// July 1943 with visibility 20 and no air: a draw above 55 gives the side
// RollDie (2) air support, 2 more above 5000 points; other months never.
// (The draw is the purchase's first: seeds far apart.)
TEST_F(RussiaScriptTest, AirSupportForJuly1943) {
    struct Case {
        int month, points;
        std::vector<int> granted;
    } cases[] = {{7, 6000, {3, 4}}, {7, 3000, {1, 2}}, {6, 6000, {}}, {7, 900, {}}};
    for (const Case& c : cases) {
        bool any = false;
        for (uint32_t k = 1; k <= 12; ++k) {
            NewBattle(43, c.month, kAdvance, kDefend);
            gScenario.visibility = 20;
            Run(kRussia, kGermany, c.points, k * 0x9E3779B9u);
            const int air = gAirControl[0];
            if (air == 0) continue;
            any = true;
            EXPECT_NE(std::find(c.granted.begin(), c.granted.end(), air), c.granted.end())
                << c.month << " " << c.points << " " << air;
        }
        EXPECT_EQ(any, !c.granted.empty()) << c.month << " " << c.points;
    }
}

// Against Japan block 15 buys its guns every round (no draw needed).
TEST_F(RussiaScriptTest, GunsEveryRoundAgainstJapan) {
    NewBattle(45, 8, kAdvance, kDefend);
    Run(kRussia, kJapan, 3000);
    for (int round = 0; round <= std::min(LastRound(), 5); ++round) {
        const std::vector<int> slots = SlotsOfRound(round);
        const bool guns = std::count(slots.begin(), slots.end(), 90) +
                              std::count(slots.begin(), slots.end(), 370) >
                          0;
        EXPECT_TRUE(guns) << "round " << round;
    }
}

} // namespace
