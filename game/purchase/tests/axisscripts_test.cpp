// The purchase scripts of the Axis nations, traced through their buy
// attempts on fixed seeds (no order of battle: the points never fall).
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitslots.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/scripttracefixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using AxisScriptTest = ScriptTraceTest;

TEST_F(AxisScriptTest, SlovakRiverCrossingUsesSlot102) {
    struct Case {
        int mission;
        int frozen;
        bool crosses;
    } cases[] = {{0, 0, true}, {1, 0, true}, {0, 1, false}, {3, 0, false}, {2, 0, false}};
    for (const Case& c : cases) {
        gWideRiver = 1;
        gLastGeneration.deepWinter = static_cast<uint8_t>(c.frozen);
        SetBattle(43, 6, c.mission, 3);
        Run(1, 11, 5000);
        EXPECT_EQ(Attempted(102), c.crosses) << c.mission << " " << c.frozen;
        EXPECT_FALSE(Attempted(150)) << c.mission << " " << c.frozen;
    }
}

TEST_F(AxisScriptTest, JapanAgainstTheAmericansIsASmallForce) {
    // Small-force flag whatever the budget: block 14 buys only slot 121,
    // block 13 never slot 4 or 123, block 17 never buys.
    struct Case {
        int enemy, year, month;
    } cases[] = {{12, 39, 1}, {13, 42, 6}, {12, 44, 11}, {13, 45, 5}};
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SetBattle(c.year, c.month, 0, 3);
            Run(5, c.enemy, 30000, seed);
            for (int never : {24, 91, 99, 39, 4, 123, 74, 300, 146})
                EXPECT_FALSE(Attempted(never)) << never << " enemy " << c.enemy << " " << seed;
            EXPECT_TRUE(Attempted(121)) << c.enemy << " " << seed;
        }
}

TEST_F(AxisScriptTest, JapanLateBlockBuysAtMostOncePerPurchase) {
    int runsWithLateBuy = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SetBattle(45, 9, 0, 3);
        Run(5, 11, 30000, seed);
        const int late = Attempts(74) + Attempts(300) + Attempts(146);
        EXPECT_LE(late, 1) << seed;
        runsWithLateBuy += late;
    }
    EXPECT_GT(runsWithLateBuy, 0);
}

TEST_F(AxisScriptTest, JapanDefenderNeverOffersSlot48) {
    // Kept as written: block 12 holds no way to slot 48; only an assault's
    // block 11 may choose it.
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SetBattle(44, 6, 3, 0);
        Run(5, 7, 30000, seed);
        EXPECT_FALSE(Attempted(48)) << seed;
    }
}

TEST_F(AxisScriptTest, BulgariaBuysSlot22EveryRoundFrom1939) {
    struct Case {
        int year, points;
        bool every;
    } cases[] = {{39, 60, true}, {44, 5000, true}, {38, 5000, false}};
    for (const Case& c : cases) {
        SetBattle(c.year, 6, 1, 3);
        Run(19, 11, c.points);
        ASSERT_GT(LastRound(), 3) << c.year;
        for (int round = 0; round <= LastRound(); ++round) {
            const auto slots = SlotsOfRound(round);
            EXPECT_EQ(std::count(slots.begin(), slots.end(), 22), c.every ? 1 : 0)
                << c.year << " round " << round;
        }
    }
}

TEST_F(AxisScriptTest, BulgariaThirdBlockBuysNothingInMarchAndApril1945) {
    gPref[kPrefAiTankHeavy] = 1; // the third block runs every round
    struct Case {
        int month;
        int slot; // 0: none of the block's slots
    } cases[] = {{2, 104}, {3, 0}, {4, 0}, {5, 93}};
    for (const Case& c : cases) {
        SetBattle(45, c.month, 0, 3);
        Run(19, 11, 5000);
        for (int slot : {84, 82, 111, 104, 93})
            EXPECT_EQ(Attempted(slot), slot == c.slot) << c.month << " slot " << slot;
    }
}

TEST_F(AxisScriptTest, ItalianArmourBuysSlot79ThreeTimesIn1942To1943) {
    // With more than 1000 points the armour step buys 79 at once, its list a
    // second time, and 79 stays the block's choice: three attempts in a row.
    gPref[kPrefAiTankHeavy] = 1;
    struct Case {
        int year, month;
        bool triple;
    } cases[] = {{42, 11, false}, {42, 12, true}, {43, 1, true}, {43, 2, true}, {43, 3, false}};
    for (const Case& c : cases) {
        SetBattle(c.year, c.month, 1, 3);
        Run(34, 11, 20000);
        bool triple = false;
        for (size_t i = 0; i + 2 < trace_.size(); ++i)
            triple = triple ||
                     (trace_[i].slot == 79 && trace_[i + 1].slot == 79 && trace_[i + 2].slot == 79);
        EXPECT_EQ(triple, c.triple) << c.month << "/" << c.year;
    }
}

TEST_F(AxisScriptTest, FinnishAntiAircraftOnlyFrom1931) {
    gScenario.visibility = 20; // side 0: the anti-aircraft block is not skipped
    for (int year : {30, 31}) {
        SetBattle(year, 6, 3, 0);
        Run(35, 11, 5000);
        EXPECT_EQ(Attempted(71), year == 31) << year;
        EXPECT_FALSE(Attempted(22)) << year;
    }
}

TEST_F(AxisScriptTest, HungaryInfantryBlockNeedsTenPoints) {
    // Defending with too little for anything else: block 3 alone decides
    // the garrison flag (0 in round 0) and buys slot 39.
    struct Case {
        int points;
        bool runs;
    } cases[] = {{9, false}, {10, true}};
    for (const Case& c : cases) {
        SetBattle(43, 6, 3, 0);
        gBuyGarrison = 1;
        Run(38, 11, c.points);
        EXPECT_EQ(Attempted(39), c.runs) << c.points;
        EXPECT_EQ(gBuyGarrison, c.runs ? 0 : 1) << c.points;
    }
}

TEST_F(AxisScriptTest, ThailandEndsOnlyByPointsRoundsOrCaps) {
    // A free headquarters and no charge a round: with nothing to buy the
    // points never fall and the rounds run to the limit.
    SetBattle(43, 6, 1, 3);
    Run(41, 11, 1000);
    EXPECT_EQ(LastRound(), 100);
    EXPECT_EQ(gSpent, 0);
    Run(19, 11, 100); // Bulgaria's charge of 2 a round ends it sooner
    EXPECT_LT(LastRound(), 100);
}

TEST_F(AxisScriptTest, RomaniaCapIs500UnitsAlsoInABeachAssault) {
    // One-point infantry, ten to a platoon, in every slot of the infantry
    // choice of 1935. Overland the rounds stop once 500 units stand; in a
    // beach assault the cap stays 500 (not 350), so the rounds go on to the
    // round limit while the formation buy refuses units beyond 350.
    AddUnit(2, 1, 1);
    for (int slot : {1, 70, 71, 207})
        AddFormation(slot, 1, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    Install(39);
    struct Case {
        int beach;
        int minUnits, maxUnits;
        bool toRoundLimit;
    } cases[] = {{0, 500, 530, false}, {1, 351, 370, true}};
    for (const Case& c : cases) {
        ClearBattleState();
        gBeach = static_cast<uint8_t>(c.beach);
        SetBattle(35, 6, 0, 3);
        Run(39, 11, 5000);
        EXPECT_GE(CountUnits(0), c.minUnits) << c.beach;
        EXPECT_LE(CountUnits(0), c.maxUnits) << c.beach;
        EXPECT_EQ(LastRound() == 100, c.toRoundLimit) << c.beach;
    }
}

TEST_F(AxisScriptTest, ARiverCrossingFromTheBeachCapsTheRoundsAt400Units) {
    // Every slot holds ten one-point infantry. The formation buy refuses
    // units beyond 350 in a beach landing, so the rounds stop early only
    // when the cap is 350: on a beach alone, not when the assault also
    // crosses a river, where the cap is 400.
    AddUnit(2, 1, 1);
    for (int slot = 0; slot < 300; ++slot)
        AddFormation(slot, 1, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    Install(19);
    struct Case {
        int river;
        bool toRoundLimit;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        ClearBattleState();
        gBeach = 1;
        gWideRiver = static_cast<uint8_t>(c.river);
        SetBattle(43, 6, 0, 3);
        Run(19, 11, 5000);
        EXPECT_GE(CountUnits(0), 350) << c.river;
        EXPECT_LE(CountUnits(0), 370) << c.river;
        EXPECT_EQ(LastRound() == 100, c.toRoundLimit) << c.river;
    }
}

// The first draw of a German purchase: above 33 against a western enemy,
// the special count starts at 10.
bool SpecialCountStartsAt10(uint32_t seed) {
    SetRandomSeed(seed);
    return Random(99) > 33;
}

TEST_F(AxisScriptTest, GermanHeavyArmourWaitsOnTheSpecialCount) {
    // Round block 24 buys 106, 140, 27, 143, 139 or 144 only while the
    // special count is below Random (6): never when it starts at 10.
    const int heavy[] = {106, 140, 27, 143, 139, 144};
    struct Case {
        int enemy;
        int year, month;
    } cases[] = {{12, 44, 3}, {7, 43, 6}, {11, 43, 6}};
    for (const Case& c : cases) {
        int runsWithHeavy = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SetBattle(c.year, c.month, 0, 3);
            Run(16, c.enemy, 30000, seed);
            bool bought = false;
            for (const BuyAttempt& a : trace_)
                for (int slot : heavy)
                    bought = bought || (a.round >= 0 && a.slot == slot);
            const bool western = c.enemy != 11;
            if (western && SpecialCountStartsAt10(seed)) {
                EXPECT_FALSE(bought) << c.enemy << " " << seed;
            }
            runsWithHeavy += bought ? 1 : 0;
        }
        EXPECT_GT(runsWithHeavy, 0) << c.enemy; // the count 0 lets them through
    }
}

TEST_F(AxisScriptTest, GermanVariantSlotsNeverOnTheWesternFront) {
    // Era step 5's variant (main 15, alternative 8) needs no west-front flag.
    struct Case {
        int enemy;
        bool variantSeen;
    } cases[] = {{7, false}, {12, false}, {11, true}};
    for (const Case& c : cases) {
        bool seen = false;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SetBattle(43, 6, 1, 3);
            Run(16, c.enemy, 30000, seed);
            seen = seen || Attempted(15) || Attempted(8);
        }
        EXPECT_EQ(seen, c.variantSeen) << c.enemy;
    }
}

// The fortification blocks of Germany (3/43 on), Finland (1/35-12/46) and
// Russia (1/41-12/46) make three tests of one choice: an urban defender
// buys slot 999 at most once a round, and does buy it.
TEST_F(AxisScriptTest, FortificationsOnceARound) {
    for (int nation : {16, 35, 11}) {
        SetBattle(43, 6, 3, 0);
        gUrbanBattle = 1;
        Run(nation, nation == 11 ? 16 : 11, 3000);
        EXPECT_TRUE(Attempted(999)) << nation;
        for (int round = 0; round <= LastRound(); ++round) {
            const std::vector<int> slots = SlotsOfRound(round);
            EXPECT_LE(std::count(slots.begin(), slots.end(), 999), 1) << nation << " " << round;
        }
    }
}

// Germany's block 34 buys its last infantry (449, 455 after 1943) only with
// fewer than 250 points, after slot 30.
TEST_F(AxisScriptTest, GermanLastInfantryOnlyWhenPoor) {
    struct Case {
        int points;
        bool lastInfantry;
    } cases[] = {{3000, false}, {200, true}};
    for (const Case& c : cases) {
        SetBattle(43, 6, 3, 0);
        Run(16, 11, c.points);
        EXPECT_EQ(Attempted(449), c.lastInfantry) << c.points;
        EXPECT_EQ(Attempted(30), true) << c.points;
    }
}

TEST_F(AxisScriptTest, GermanHeadquartersIsFree) {
    // A 100-point headquarters: the points spent start again from 0 after it.
    AddUnit(2, 1, 100);
    AddFormation(1, 1, {2});
    AddFormation(32, 1, {2});
    Install(16);
    SetBattle(43, 6, 1, 3);
    int spentAtFirstBuy = -1;
    gPurchaseTrace = [&](const BuyAttempt& a) {
        if (a.slot != 1 && spentAtFirstBuy < 0) spentAtFirstBuy = gSpent;
    };
    Run(16, 11, 5000);
    EXPECT_EQ(spentAtFirstBuy, 0);
    EXPECT_GT(gSpent, 0);
    EXPECT_LE(gSpent, gAllowed);
}

TEST_F(AxisScriptTest, HungarianDefenderFirstTwoRoundsOnSeed1234) {
    // Worked from the script's text with the generator's draws for seed 1234
    // (defending in 6/43 against Russia, 2000 points, visibility 5, nothing
    // bought). Opening: HQ; mine buy; rem 1980 > 1500 and Random (99) < 50: 49.
    // Round 0: mine buy (draw < 65); Random (2) = 1: 43; infantry 5 -> 6 on
    // Random (99) < 50, again (first 2 runs), mission slot 63; Random (600) <
    // rem: 48 (second draw not < 50); block 7 (count 0): 8; block 8 draws
    // Random (600) and stops on the mission; 33 (count < 4); 38 (defending);
    // 35 (count 0 < Random (3)); 32 (Random (99) > 66); 15 -> 14 on the draws.
    // Round 1: the same but block 11's draw is not above its count of 1 and
    // block 12 keeps 29.
    SetBattle(43, 6, 3, 0);
    Run(38, 11, 2000, 1234);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 49}));
    EXPECT_EQ(SlotsOfRound(0), std::vector<int>({43, 6, 6, 63, 48, 8, 33, 38, 35, 32, 14}));
    EXPECT_EQ(SlotsOfRound(1), std::vector<int>({43, 6, 6, 63, 48, 8, 33, 38, 29, 14}));
}

TEST_F(AxisScriptTest, EveryAxisScriptEndsAndNamesOnlySlotsOfItsFile) {
    // Dates across the service years, the four missions and the special
    // battles in turn, rich and poor: the rounds end by the limit at the
    // latest and every attempt names a formation slot of the file (1-999)
    // of the side's own nation or of no other.
    int run = 0;
    for (int nation : {1, 5, 16, 19, 34, 35, 38, 39, 41})
        for (int year = 31; year <= 47; year += 4)
            for (int mission = 0; mission < 4; ++mission) {
                const int kind = run++ % 5; // plain, beach, river, urban, winter
                ClearBattleState();
                SetBattle(year, 1 + (year * 7 + mission) % 12, mission, mission == 3 ? 0 : 3);
                gBeach = kind == 1;
                gWideRiver = kind == 2;
                gUrbanBattle = kind == 3;
                gScenario.season = kind == 4 ? 2 : 1;
                gScenario.visibility = 30;
                gAirControl[0] = 2;
                gPref[kPrefAiTankHeavy] = static_cast<uint8_t>(run % 7 == 0);
                Run(nation, run % 2 ? 11 : 12, run % 3 ? 40000 : 700, static_cast<uint32_t>(run));
                SCOPED_TRACE(testing::Message() << "nation " << nation << " year " << year
                                                << " mission " << mission << " kind " << kind);
                EXPECT_LE(LastRound(), 100);
                for (const BuyAttempt& a : trace_) {
                    EXPECT_GE(a.slot, 1);
                    EXPECT_LE(a.slot, 999);
                    EXPECT_EQ(a.nation, nation);
                }
            }
}

} // namespace
