/*
 * Checks the counter-battery rule from its year and nation ratings through to the damage it does.
 * The fixture sets two off-map batteries with the same gun against each other, the enemy's having
 * fired already. A test changes a value or two, scripts the draws and calls CounterBatteryFire for
 * side 0, then reads the drawn lines and the unit records. The scripts pin the order and size of
 * the listed draws, so a rule that asks for its dice in another order fails here.
 */
#include "combat/rules/counterbattery.h"
#include "combat/rules/targetrules.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using zrtest::DrawPrefix;
using zrtest::DrawScript;
using zrtest::ScriptedDraw;

namespace {

constexpr int kArtillery = 10;
constexpr int kRocket = 31;
constexpr int kCounterUsa = 12;

// The years sit on both sides of the band edges, such as 38 and 39 or 69 and 70. Nation numbers
// such as -1 and 100 must simply rate 0.
TEST(CounterBatteryRatingTest, YearBandsAndTheNationsRated) {
    const struct {
        int year, band;
    } bands[] = {{30, 0}, {38, 0}, {39, 1}, {40, 1}, {41, 2}, {42, 3}, {43, 3},
                 {44, 4}, {69, 4}, {70, 5}, {79, 5}, {80, 6}, {89, 6}, {90, 7}};
    for (const auto& b : bands)
        EXPECT_EQ(CounterBatteryBand(b.year), +b.band) << b.year;
    const struct {
        int nation, year, rating;
    } ratings[] = {{7, 44, 4}, {11, 38, 1}, {12, 42, 4}, {16, 41, 4}, {16, 45, 2}, {14, 38, 0},
                   {5, 43, 4}, {34, 41, 4}, {2, 44, 0},  {99, 44, 0}, {-1, 44, 0}, {100, 44, 0}};
    for (const auto& r : ratings)
        EXPECT_EQ(CounterBatteryRating(r.nation, r.year), +r.rating) << r.nation << "/" << r.year;
}

// An American battery (experience 80, 20 HE rounds of a gun of range 100 and
// HE kill 30) against a German battery that fired four times this turn, in
// 1944 at turn 20: skill (80 - 60) x 4 = 80, located below 80 + 40.
class CounterBatteryTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        gPref[kPrefMorale] = 1;
        gPref[kPrefAmmo] = 1;
        gScenario.year = 44;
        gScenario.turn = 20;
        gScenario.nation[0] = kCounterUsa;
        gun = Weapon(5, 7, 18, 100, 6);
        gWeaponCache[gun].kill[kAmmoHe] = 30;
        battery = Unit(0, kArtillery, -1, -1, 80);
        UnitRecord& b = gUnit[battery];
        std::memcpy(b.name, "Long Toms", 9);
        b.offMapNow = 1;
        b.offMapClass = 1;
        Arm(battery, 0, gun, 20);
        enemy = Unit(1, kArtillery, -1, -1, 70);
        UnitRecord& e = gUnit[enemy];
        std::memcpy(e.name, "Feldhaubitzen", 13);
        e.offMapNow = 1;
        e.offMapClass = 1;
        e.men = 8;
        e.morale = 60;
        // Shots, fired flag and bombardment target are the marks of this turn's fire: hits must
        // clear all three, while a volley without hits leaves the shots and the target.
        e.slotShots[0] = 4;
        e.hasFired = 1;
        e.target = 1001;
        Arm(enemy, 0, gun, 10);
    }
    // Located at 119 of 2000, the HE volley counts (0 <= 80) with 5 of 10.
    static std::vector<ScriptedDraw> Volley() { return {{2000, 119}, {120, 0}, {10, 4}}; }
    // Five pairs of hit draws giving `hits` hits (at most 5).
    static void AddHitDraws(std::vector<ScriptedDraw>& draws, int hits) {
        // The five turns match the {10, 4} of Volley, which counts as 5; another value there needs
        // another number of pairs here.
        for (int i = 0; i < 5; ++i) {
            draws.push_back({10, i < hits ? 1 : 0});
            draws.push_back({200, 199});
        }
    }
    int gun = -1, battery = -1, enemy = -1;
};

TEST_F(CounterBatteryTest, OnlyAReadyVeteranBatteryWithRoundsAndNoOtherOrderFires) {
    const struct Case {
        const char* name;
        int experience, rounds, target, status;
        bool fires;
    } cases[] = {
        {"ready", 80, 20, -1, kStatusReady, true},
        {"holding its fire for the mission planner", 80, 20, 1005, kStatusReady, true},
        {"experience 64", 64, 20, -1, kStatusReady, false},
        {"3 HE rounds", 80, 3, -1, kStatusReady, false},
        {"a bombardment order", 80, 20, 1001, kStatusReady, false},
        {"pinned", 80, 20, -1, kStatusPinned, false},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh battle, since a volley spends rounds and leaves lines behind.
        // The fixture's own SetUp has already run, hence the tear-down first.
        TearDown();
        SetUp();
        UnitRecord& b = gUnit[battery];
        b.experience = uint8_t(c.experience);
        b.ammo[0][kAmmoHe] = uint8_t(c.rounds);
        b.target = int16_t(c.target);
        b.status = uint8_t(c.status);
        std::vector<ScriptedDraw> draws = Volley();
        AddHitDraws(draws, 0);
        {
            // A battery that must hold its fire gets an empty script, so even a single draw fails
            // the case. The braces end the script before the checks, and its destructor reports
            // draws not taken.
            DrawScript script(c.fires ? draws : std::vector<ScriptedDraw>{});
            CounterBatteryFire(0);
        }
        EXPECT_EQ(Printed("Long Toms firing"), +c.fires) << c.name;
        // A volley costs 4 rounds: 20 become 16, while a battery with 3 cannot pay and keeps them.
        EXPECT_EQ(+b.ammo[0][kAmmoHe], c.fires ? c.rounds - 4 : c.rounds) << c.name;
    }
}

TEST_F(CounterBatteryTest, AVolleyWithoutHitsBreaksUpNothing) {
    std::vector<ScriptedDraw> draws = Volley();
    AddHitDraws(draws, 0);
    {
        // Three volley draws and ten hit draws are all there may be; without a hit the rule must
        // not roll for anything more.
        DrawScript script(draws);
        CounterBatteryFire(0);
    }
    EXPECT_TRUE(Printed("Counter Battery Fire"));
    EXPECT_TRUE(Printed("Long Toms firing"));
    EXPECT_FALSE(Printed("Feldhaubitzen takes"));
    EXPECT_EQ(+gUnit[enemy].slotShots[0], 4);
    EXPECT_EQ(+gUnit[enemy].target, 1001);
}

TEST_F(CounterBatteryTest, HitsBreakUpTheEnemysFire) {
    const struct Case {
        int hits;
        const char* line;
    } cases[] = {{1, "Feldhaubitzen takes 1 hit"}, {2, "Feldhaubitzen takes 2 hits"}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        std::vector<ScriptedDraw> draws = Volley();
        AddHitDraws(draws, c.hits);
        {
            // Draws past the script are answered 299, cut to n - 1. Done is asked inside the
            // braces because DrawPrefix, unlike DrawScript, does not check for leftovers itself.
            DrawPrefix script(draws, 299);
            CounterBatteryFire(0);
            EXPECT_TRUE(script.Done()) << c.hits;
        }
        const UnitRecord& e = gUnit[enemy];
        EXPECT_TRUE(Printed(c.line)) << c.hits;
        EXPECT_EQ(+e.target, -1) << c.hits;
        EXPECT_EQ(+e.slotShots[0], 0) << c.hits;
        EXPECT_EQ(+e.hasFired, 0) << c.hits;
        EXPECT_GE(+e.suppression, 8) << c.hits;
    }
}

TEST_F(CounterBatteryTest, AnEnemyThatOutrangesTheBatteryIsNeverEngaged) {
    const int longGun = Weapon(6, 7, 18, 101, 6);
    gUnit[enemy].weapon[0] = int16_t(longGun);
    {
        // The locating draw still happens, and 0 is well below the limit, so range alone stops the
        // fire: 101 against 100. Nothing more is drawn, printed or spent.
        DrawScript script({{2000, 0}});
        CounterBatteryFire(0);
    }
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(+gUnit[battery].ammo[0][kAmmoHe], 20);
}

TEST_F(CounterBatteryTest, ARocketBatteryAddsUpToTwentyHits) {
    gUnit[battery].unitClass = kRocket;
    std::vector<ScriptedDraw> draws = Volley();
    AddHitDraws(draws, 0);
    // The draw counts from 0, so 6 of 20 stands for 7 hits, and 19 would give the twenty of the
    // test's name.
    draws.push_back({20, 6}); // 7 more hits
    {
        DrawPrefix script(draws, 0);
        CounterBatteryFire(0);
        EXPECT_TRUE(script.Done());
    }
    EXPECT_TRUE(Printed("Feldhaubitzen takes 7 hits"));
}

TEST_F(CounterBatteryTest, DamageReachingTheCostDestroysTheBatteryUnlessItHasNoType) {
    for (int slot : {7, -1}) {
        TearDown();
        SetUp();
        if (slot >= 0) {
            gTemplateCache[slot] = UnitTemplate{};
            gTemplateCache[slot].inUse = 1;
            gTemplateCache[slot].cost = 10;
        }
        UnitRecord& e = gUnit[enemy];
        // With slot -1 there is no template and so no cost to reach, and the same damage leaves
        // the battery in being.
        e.templateSlot = int16_t(slot);
        e.damage = 4;
        std::vector<ScriptedDraw> draws = Volley();
        AddHitDraws(draws, 2);
        // The fire broken up (3 x 2, then 8, neither halved by morale); then
        // the first hit: 151 of 200 strikes, no man of eight lost at 175,
        // damage + 0 + 6 reaches 10.
        draws.insert(draws.end(), {{300, 299}, {300, 299}, {200, 151}, {200, 175}, {15, 0}});
        {
            DrawPrefix script(draws, 0);
            CounterBatteryFire(0);
            EXPECT_TRUE(script.Done()) << slot;
        }
        if (slot >= 0) {
            EXPECT_TRUE(Printed(">>>> BATTERY DESTROYED !!"));
            EXPECT_EQ(+e.men, 0);
            EXPECT_EQ(+e.menLost, 8);
            EXPECT_EQ(+e.status, kStatusDestroyed);
        } else {
            EXPECT_FALSE(Printed("BATTERY DESTROYED"));
            EXPECT_EQ(+e.men, 8);
            // The first hit already brings the damage from 4 to 10; the bound leaves room for what
            // the second adds.
            EXPECT_GE(+e.damage, 10);
        }
    }
}

} // namespace
