// The purchase scripts of Belgium, the Netherlands, Norway, Greece and
// Sweden, seen through their buy attempts.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/settings.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/scripttracefixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// These codes go to Run as buyer or enemy and are compared with the nation recorded in each
// BuyAttempt, which differs from the buyer's when a script buys from an ally's file.
constexpr int kBelgium = 27, kNetherlands = 28, kNorway = 29, kGreece = 31, kSweden = 36;
constexpr int kFrance = 6, kSmallNationBritain = 7, kSmallNationJapan = 5, kCanada = 30,
              kSmallNationGermany = 16;
// Mission 2 has no name here, but it is a valid mission too: the last test walks 0 to 3.
constexpr int kSmallNationAssault = 0, kSmallNationAdvance = 1, kSmallNationDefend = 3;

using SmallNationScriptsTest = ScriptTraceTest;

// Belgium's air block buys slot 47 of an ally's file by date.
TEST_F(SmallNationScriptsTest, BelgianAircraftComeFromCanadaOrBritainByDate) {
    struct Case {
        int month, year, ally;
    } cases[] = {{10, 43, kCanada}, {3, 44, kCanada}, {6, 42, kSmallNationBritain}};
    for (const Case& c : cases) {
        NewBattle(c.year, c.month, kSmallNationAdvance, kSmallNationDefend);
        // Air control is what opens the air block: the first Greek test leaves it alone, at the
        // same visibility, and sees no aircraft. Both values are set after NewBattle in each pass,
        // so every date runs under the same conditions.
        gAirControl[0] = 1;
        gScenario.visibility = 20;
        Run(kBelgium, kSmallNationGermany, 5000);
        bool found = false;
        for (const BuyAttempt& a : trace_)
            if (a.round == 0 && a.slot == 47) {
                // The filter takes slot 47 from any nation, so a buy from the wrong ally fails
                // here, while a missing buy fails at the check of found.
                EXPECT_EQ(a.nation, c.ally) << c.month << "/" << c.year;
                found = true;
            }
        EXPECT_TRUE(found) << c.month << "/" << c.year;
        EXPECT_FALSE(Attempted(45)) << c.month << "/" << c.year;
        // A buy from an ally's file must leave side 0's own nation code in place.
        EXPECT_EQ(gScenario.nation[0], kBelgium);
    }
}

// Block 14 outside 1/34-6/40 buys once more the slot block 13 just chose;
// in 7/43-5/45 it adds Canada's slot 16.
TEST_F(SmallNationScriptsTest, BelgianBlock14RebuysTheCurrentSlot) {
    // January 1946 lies outside both 1/34-6/40 and 7/43-5/45, so block 14 only repeats the current
    // slot: block 13 buys 277, block 14 buys it again, and round 0 ends 277, 277.
    NewBattle(46, 1, kSmallNationDefend, kSmallNationAdvance);
    Run(kBelgium, kSmallNationGermany, 20000);
    const std::vector<int> round0 = SlotsOfRound(0);
    // Must stop the test on failure, because size() - 2 is unsigned and would wrap with fewer than
    // two entries.
    ASSERT_GE(round0.size(), 2u);
    EXPECT_EQ(round0[round0.size() - 2], 277);
    EXPECT_EQ(round0.back(), 277);

    // June 1944 falls inside 7/43-5/45, so Canada's slot 16 has to appear.
    NewBattle(44, 6, kSmallNationDefend, kSmallNationAdvance);
    Run(kBelgium, kSmallNationGermany, 20000);
    EXPECT_TRUE(Attempted(16, kCanada));
}

TEST_F(SmallNationScriptsTest, NorwegianOpeningBuysNothingAbroad) {
    struct Case {
        // The dates bracket a gap without slot 46: it is bought in 5/40, missing in 7/40, 6/43 and
        // 12/45, and back in 3/47.
        int month, year;
        bool buys46;
    } cases[] = {{7, 40, false}, {6, 43, false}, {12, 45, false}, {5, 40, true}, {3, 47, true}};
    for (const Case& c : cases) {
        NewBattle(c.year, c.month, kSmallNationAdvance, kSmallNationDefend);
        Run(kNorway, kSmallNationGermany, 2000);
        // Round -1 holds the opening buys, made before round 0.
        const std::vector<int> opening = SlotsOfRound(-1);
        ASSERT_FALSE(opening.empty());
        EXPECT_EQ(opening[0], 1);
        // The size check comes first, so an opening of slot 1 alone counts as not buying 46
        // instead of reading past the end.
        EXPECT_EQ(opening.size() > 1 && opening[1] == 46, c.buys46) << c.month << "/" << c.year;
    }
}

// France's slot 6 and Britain's slot 84 come only after block 2 bought in
// four rounds (rounds 0-3; block 3 follows block 2 in round 3), and only in
// 4/40-6/40.
TEST_F(SmallNationScriptsTest, NorwegianAlliedBuysOnlyAfterFourInfantryRounds) {
    // The allied buys depend on the draws, so they are counted over twenty seeds; the final check
    // on the count keeps the test from passing when no seed produced one.
    int allied = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        NewBattle(40, 5, kSmallNationAdvance, kSmallNationDefend);
        Run(kNorway, kSmallNationGermany, 30000, seed);
        for (const BuyAttempt& a : trace_) {
            if ((a.nation == kFrance && a.slot == 6) || a.nation == kSmallNationBritain) {
                // A French buy gets this far only with slot 6, so the comparison matters for
                // Britain, where any slot but 84 fails.
                EXPECT_EQ(a.nation == kFrance ? 6 : 84, a.slot);
                EXPECT_GE(a.round, 3) << "seed " << seed;
                ++allied;
            }
        }
    }
    EXPECT_GT(allied, 0);
    // July 1940 is one month past the window, so neither ally may be tried even with the same
    // 30000 points.
    NewBattle(40, 7, kSmallNationAdvance, kSmallNationDefend);
    Run(kNorway, kSmallNationGermany, 30000);
    EXPECT_FALSE(Attempted(84, kSmallNationBritain));
    EXPECT_FALSE(Attempted(6, kFrance));
}

// Without air the current slot is block 2's defensive slot 64; the
// anti-aircraft block buys it again before its own slot.
TEST_F(SmallNationScriptsTest, GreekAntiAircraftRebuysTheCurrentSlotFirst) {
    NewBattle(42, 6, kSmallNationDefend, kSmallNationAdvance);
    gScenario.visibility = 20;
    Run(kGreece, kSmallNationGermany, 10000);
    const std::vector<int> round0 = SlotsOfRound(0);
    ASSERT_GE(round0.size(), 4u);
    // Slot 185 opens the round, block 2 buys 64, the anti-aircraft block buys that current slot
    // again, and only then its own 192.
    EXPECT_EQ(std::vector<int>(round0.begin(), round0.begin() + 4),
              std::vector<int>({185, 64, 64, 192}));
}

// With the air block buying in the same round the slot bought again is the
// aircraft slot.
TEST_F(SmallNationScriptsTest, GreekAntiAircraftAfterTheAirBlockRebuysTheAircraft) {
    int seen = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        NewBattle(42, 6, kSmallNationDefend, kSmallNationAdvance);
        gScenario.visibility = 20;
        gAirControl[0] = 1;
        Run(kGreece, kSmallNationGermany, 30000, seed);
        // Starts at 1 because the check below reads the attempt before this one.
        for (size_t i = 1; i < trace_.size(); ++i) {
            if (trace_[i].slot != 192) continue;
            bool airThisRound = false;
            // Only attempts before i are searched, so the aircraft must have been bought earlier
            // in the same round than slot 192.
            for (size_t j = 0; j < i; ++j)
                if (trace_[j].round == trace_[i].round && trace_[j].slot == 111)
                    airThisRound = true;
            // Rounds without the aircraft are skipped: there the slot bought again is another one,
            // such as 64 in the test above.
            if (!airThisRound) continue;
            EXPECT_EQ(trace_[i - 1].slot, 111) << "seed " << seed;
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(SmallNationScriptsTest, GreekHeavyBlockBySlotDate) {
    struct Case {
        int year, slot;
    } cases[] = {{40, 324}, {43, 223}, {47, 322}};
    for (const Case& c : cases) {
        NewBattle(c.year, 6, kSmallNationDefend, kSmallNationAdvance);
        Run(kGreece, kSmallNationGermany, 10000);
        const std::vector<int> round0 = SlotsOfRound(0);
        EXPECT_NE(std::find(round0.begin(), round0.end(), c.slot), round0.end()) << c.year;
    }
}

// Block 10 in 1947 needs no small-force flag and fewer points than a draw
// of Random (500), or the double-buy preference.
TEST_F(SmallNationScriptsTest, GreekPostWarArtilleryNeedsFewPointsOrTheDoubleBuy) {
    // Random (500) gives at most 499, so 10000 points can never fall below the draw, and with the
    // preference off neither 94 nor 95 may appear.
    NewBattle(47, 6, kSmallNationDefend, kSmallNationAdvance);
    Run(kGreece, kSmallNationGermany, 10000);
    const std::vector<int> rich = SlotsOfRound(0);
    // The two counts are added because either slot shows that the block ran.
    EXPECT_EQ(std::count(rich.begin(), rich.end(), 95) + std::count(rich.begin(), rich.end(), 94),
              0);
    NewBattle(47, 6, kSmallNationDefend, kSmallNationAdvance);
    // This is the double-buy preference. It is the only difference from the first run, so any 94
    // or 95 in round 0 comes from it and not from the points.
    gPref[kPrefAiTankHeavy] = 1;
    Run(kGreece, kSmallNationGermany, 10000);
    const std::vector<int> doubled = SlotsOfRound(0);
    EXPECT_GT(std::count(doubled.begin(), doubled.end(), 95) +
                  std::count(doubled.begin(), doubled.end(), 94),
              0);
}

TEST_F(SmallNationScriptsTest, SwedenBefore1936HasNoAirOrAntiAircraft) {
    struct Case {
        int year;
        bool air;
    } cases[] = {{33, false}, {35, false}, {37, true}};
    // Air control and visibility are given for 1933 and 1935 as well, so only the date can hold
    // back the aircraft and anti-aircraft slots.
    for (const Case& c : cases) {
        NewBattle(c.year, 6, kSmallNationDefend, kSmallNationAdvance);
        gAirControl[0] = 1;
        gScenario.visibility = 20;
        Run(kSweden, kSmallNationGermany, 20000);
        EXPECT_EQ(Attempted(45), c.air) << c.year;
        EXPECT_EQ(Attempted(182) || Attempted(183), c.air) << c.year;
    }
}

TEST_F(SmallNationScriptsTest, SwedishRoundsChargeFourPoints) {
    NewBattle(35, 6, kSmallNationAdvance, kSmallNationDefend);
    Run(kSweden, kSmallNationGermany, 100);
    // Rounds count from 0, so the number played is the last round plus one.
    EXPECT_EQ(LastRound() + 1, RoundsCharged(100, 4));
    EXPECT_EQ(gSpent, 0);
}

// Against Japan the small-force flag is always set: the once-only attack
// block (slot 192 in 3/36-3/42) never runs, and the East Indies slots serve.
TEST_F(SmallNationScriptsTest, DutchAgainstJapanAlwaysASmallForce) {
    // An assault in June 1941 meets the attack block's date window of 3/36-3/42, which leaves the
    // small-force flag as the reason slot 192 is missing.
    NewBattle(41, 6, kSmallNationAssault, kSmallNationDefend);
    Run(kNetherlands, kSmallNationJapan, 20000);
    EXPECT_FALSE(Attempted(192));
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 89, 275}));
    for (int europe : {37, 78, 141, 43, 137})
        EXPECT_FALSE(Attempted(europe)) << europe;
    EXPECT_TRUE(Attempted(271));
    // The same battle with Germany as the enemy: the European slots refused above must now be
    // tried, which shows that the enemy alone makes the difference.
    NewBattle(41, 6, kSmallNationAssault, kSmallNationDefend);
    Run(kNetherlands, kSmallNationGermany, 20000);
    EXPECT_TRUE(Attempted(78) || Attempted(141));
    EXPECT_TRUE(Attempted(137));
}

// Every script ends over its service years (every third year, one month
// each), missions and battle kinds, and buys only slots inside the file and
// of the allies its text names.
TEST_F(SmallNationScriptsTest, EveryDateMissionAndBattleKindEnds) {
    struct Nation {
        int code;
        std::vector<int> allies;
    } nations[] = {{kBelgium, {kSmallNationBritain, kCanada}},
                   {kNetherlands, {}},
                   {kNorway, {kFrance, kSmallNationBritain}},
                   {kGreece, {}},
                   {kSweden, {}}};
    uint32_t seed = 1;
    for (const Nation& n : nations)
        for (int year = 30 + n.code % 3; year <= 49; year += 3)
            for (int month : {1 + year % 12})
                for (int mission = 0; mission < 4; ++mission)
                    for (int kind = 0; kind < 5; ++kind) {
                        // The enemy defends unless side 0 does, in which case it assaults, so the
                        // two sides never both defend.
                        NewBattle(year, month, mission, mission == 3 ? 0 : 3);
                        // Kind 0 is the plain battle, 1 a beach, 2 a wide river, 3 a town, and 4
                        // season 2 against Japan. Each flag is assigned in every pass, so none
                        // carries over from the kind before.
                        gBeach = kind == 1;
                        gWideRiver = kind == 2;
                        gUrbanBattle = kind == 3;
                        gScenario.season = kind == 4 ? 2 : 1;
                        gScenario.visibility = 20;
                        gAirControl[0] = 1;
                        // Only the plain battle gets 20000 points, the others 600. The seed
                        // expression cycles through 1 to 20, beginning at 2.
                        Run(n.code, kind == 4 ? kSmallNationJapan : kSmallNationGermany,
                            kind == 0 ? 20000 : 600, seed++ % 20 + 1);
                        ASSERT_LE(LastRound(), 100);
                        for (const BuyAttempt& a : trace_) {
                            ASSERT_GE(a.slot, 1);
                            ASSERT_LE(a.slot, 999);
                            if (a.nation == n.code) continue;
                            // With an empty ally list, as for the Netherlands, Greece and Sweden,
                            // any foreign buy fails here.
                            ASSERT_NE(std::find(n.allies.begin(), n.allies.end(), a.nation),
                                      n.allies.end())
                                << n.code << " bought from " << a.nation;
                        }
                        ASSERT_EQ(gScenario.nation[0], n.code);
                    }
}

} // namespace
