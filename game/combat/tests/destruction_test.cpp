/*
 * Checks what the loss of a unit does around it: to the units it carries, to ammunition aboard and
 * to friends nearby, and also how a formation finds a new headquarters. The tests call
 * DestroyUnit, or the shock and headquarters rules directly, and read the unit records, drawn
 * lines or sounds. Where chance decides the result, a test either scripts each draw or counts
 * outcomes over many seeded runs. Loops over cases start a fresh battle or empty the unit list,
 * because a destroyed unit stays marked as such.
 */
#include "combat/rules/combatflags.h"
#include "combat/rules/destruction.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/rules/rebuild.h"
#include "data/unitrecord.h"
#include "platform/random.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using zrtest::DrawScript;
using zrtest::ScriptedDraw;

namespace {

class DestructionTest : public CombatScreenTest {
  protected:
    // Both ends of the link are set: the passenger index leads down the chain and the carrier
    // index back up. A unit holds one passenger index, so a longer chain is built link by link.
    static void Load(int carrier, int passenger) {
        gUnit[carrier].passenger = int16_t(passenger);
        gUnit[passenger].carrier = int16_t(carrier);
    }
};

TEST_F(DestructionTest, ATransportTakesItsWholeCarriedChainWithIt) {
    const int truck = Unit(0, 27, 10, 10);
    const int squad = Unit(0, 1, -1, -1);
    const int gun = Unit(0, 6, -1, -1);
    Load(truck, squad);
    Load(squad, gun);
    gUnit[truck].men = 2;
    gUnit[squad].men = 9;
    gUnit[gun].men = 4;
    // One man lost earlier shows that losses add up: 1 + 4 gives the 5 expected below.
    gUnit[gun].menLost = 1;
    DestroyUnit(truck, 1, 7);
    const struct { int unit, menLost; } expected[] = {{truck, 2}, {squad, 9}, {gun, 5}};
    for (const auto& e : expected) {
        EXPECT_EQ(+gUnit[e.unit].status, kStatusDestroyed) << e.unit;
        EXPECT_EQ(+gUnit[e.unit].men, 0) << e.unit;
        EXPECT_EQ(+gUnit[e.unit].menLost, e.menLost) << e.unit;
        EXPECT_EQ(+gUnit[e.unit].passenger, -1) << e.unit;
    }
    // A unit is destroyed once: a second call changes nothing.
    gUnit[truck].men = 3;
    DestroyUnit(truck, 1, 7);
    // Counting the three men again would have made this 5.
    EXPECT_EQ(+gUnit[truck].menLost, 2);
}

TEST_F(DestructionTest, AUnitCarryingExplosivesStillKeepsItsBooks) {
    const int charge = Weapon(4, 20, 0, 1, 6);
    const int sappers = Unit(0, 20, 10, 10);
    const int riders = Unit(0, 1, -1, -1);
    Arm(sappers, 0, charge, 2);
    Load(sappers, riders);
    gUnit[sappers].men = 6;
    gUnit[riders].men = 5;
    DestroyUnit(sappers, 1, 3);
    EXPECT_EQ(+gUnit[sappers].status, kStatusDestroyed);
    EXPECT_EQ(+gUnit[sappers].menLost, 6);
    EXPECT_EQ(+gUnit[riders].status, kStatusDestroyed);
    EXPECT_EQ(+gUnit[riders].menLost, 5);
    // Both marks must be back at rest once DestroyUnit returns, although this unit had both a
    // charge and a passenger.
    EXPECT_FALSE(IsBeingDestroyed(sappers));
    EXPECT_EQ(gDestroying, 0);
}

TEST_F(DestructionTest, AnAmmunitionCarrierExplodesOnlyOnTheMapAndManned) {
    struct Case {
        const char* name;
        int x, status;
        bool explodes;
    } cases[] = {{"on the map", 10, kStatusReady, true},
                 {"abandoned", 10, kStatusAbandoned, false},
                 {"off the map", -1, kStatusReady, false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const int carrier = Unit(0, 56, c.x, c.x < 0 ? -1 : 10);
        gUnit[carrier].status = uint8_t(c.status);
        // With the explosion: the hex escapes the crater of the blast and of the
        // fire (two escape rolls), the fire burns, then one secondary
        // explosion is counted and none goes off.
        std::initializer_list<ScriptedDraw> draws = {{100, 0}, {100, 0}, {10, 0}, {4, 3}, {3, 1}};
        // The empty list needs a name because a conditional expression takes no braced list. With
        // it, even one draw fails the case, so an explosion may not so much as be rolled for.
        std::initializer_list<ScriptedDraw> none = {};
        DrawScript script(c.explodes ? draws : none);
        DestroyUnit(carrier, 1, -1);
        EXPECT_EQ(CountLines("Ammo Explosion at 10,10!"), c.explodes ? 1 : 0) << c.name;
        EXPECT_EQ(+gUnit[carrier].status, kStatusDestroyed) << c.name;
    }
}

TEST_F(DestructionTest, SecondaryExplosionsFollowTheirOdds) {
    constexpr int kRuns = 1200;
    int withSecondary = 0, withTwo = 0;
    SetRandomSeed(17);
    for (int run = 0; run < kRuns; ++run) {
        ClearLines();
        // Emptying the unit list here and the record below keeps the runs from piling up units, as
        // ClearLines keeps each count to its own run.
        gUnitCount = 0;
        const int carrier = Unit(0, 56, 10, 10);
        DestroyUnit(carrier, 1, -1);
        const int n = CountLines("Secondary Explosion at");
        withSecondary += n > 0;
        withTwo += n == 2;
        gUnit[carrier] = UnitRecord{};
    }
    // 1/3 of the runs (400), and two explosions in 1/4 of those (100).
    EXPECT_NEAR(withSecondary, kRuns / 3, 50);
    // The bound follows the count found, not the ideal 400: 360 runs with an explosion would allow
    // 60 to 120 with two.
    EXPECT_NEAR(withTwo, withSecondary / 4, 30);
}

TEST_F(DestructionTest, AHelicopterCrashesOnlyWhenOnTheMap) {
    for (int x : {10, -1}) {
        ClearSounds();
        gUnitCount = 0;
        const int heli = Unit(0, 53, x, x < 0 ? -1 : 10);
        DestroyUnit(heli, 1, -1);
        // The whole list is compared, so a second sound fails as well as a missing one.
        EXPECT_EQ(Sounds(), x < 0 ? std::vector<int>{} : std::vector<int>{4}) << x;
        gUnit[heli] = UnitRecord{};
    }
}

TEST_F(DestructionTest, TheShockOfALossReachesFriendsByDistance) {
    struct Case {
        bool motorised;
        std::vector<int> suppression; // of units 1..4 hexes 1, 3, 5, 7 away
    } cases[] = {{true, {5, 3, 1, 0}}, {false, {2, 1, 0, 0}}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const int lost = Unit(0, c.motorised ? 27 : 1, 10, 10);
        std::vector<int> friends;
        for (int d : {1, 3, 5, 7})
            friends.push_back(Unit(0, 1, 10 + d, 10));
        const int enemy = Unit(1, 1, 11, 11); // the enemy is not shaken
        // Each friend draws 299 of 300, above its experience and morale; the
        // lost unit itself is shaken too.
        std::vector<ScriptedDraw> draws = {{300, 299}};
        draws.push_back({c.motorised ? 3 : 2, 0});
        draws.push_back({300, 299});
        // A shaken unit draws three times, one out of reach just once. That makes 3 + 3 x 3 + 1 =
        // 13 draws for the motorised loss and 3 + 2 x 3 + 2 = 11 for the one on foot.
        for (int i = 0; i < 4; ++i) {
            draws.push_back({300, 299});
            if (c.suppression[std::size_t(i)] > 0) {
                draws.push_back({c.motorised ? (i < 2 ? 3 : 2) : 2, 0});
                draws.push_back({300, 299});
            }
        }
        std::vector<int> got;
        {
            DrawScript script(draws);
            // Despite the name, none of these units rides on the lost one: the call reaches
            // friends standing on the map. The enemy has no entry in the script, so a draw for it
            // would fail the test.
            SuppressPassengersOfDestroyed(lost);
        }
        for (int f : friends)
            got.push_back(gUnit[f].suppression);
        EXPECT_EQ(got, c.suppression) << (c.motorised ? "motorised" : "on foot");
        EXPECT_EQ(+gUnit[enemy].suppression, 0);
    }
}

TEST_F(DestructionTest, AFormationWhoseHeadquartersLeftTakesItsFirstUnit) {
    const int a = Unit(0, 1, 10, 10);
    const int b = Unit(0, 1, 11, 10);
    const int c = Unit(0, 1, 12, 10);
    const int other = Unit(0, 1, 13, 10);
    FormationRecord& f = gForm[2];
    f.inUse = 1;
    // The designated headquarters stands in formation 5, which is how it has left formation 2.
    f.designatedHq = int16_t(other);
    f.deployState = 3;
    gForm[5].inUse = 1;
    gForm[5].designatedHq = int16_t(other);
    for (int u : {a, b, c}) {
        gUnit[u].formation = 2;
        // 7 is none of the expected positions, so 0, 1 and 2 show that each unit was numbered
        // anew.
        gUnit[u].formPosition = 7;
    }
    gUnit[other].formation = 5;
    ReassignFormationHeadquarters();
    EXPECT_EQ(+f.designatedHq, a);
    EXPECT_EQ(+f.hq, a);
    EXPECT_EQ(+f.deployState, 10);
    EXPECT_EQ(+gUnit[a].formPosition, 0);
    EXPECT_EQ(+gUnit[b].formPosition, 1);
    EXPECT_EQ(+gUnit[c].formPosition, 2);
    // The formation the headquarters belongs to keeps it.
    EXPECT_EQ(+gForm[5].hq, other);
    EXPECT_EQ(+gForm[5].deployState, 0);
    EXPECT_EQ(+gUnit[other].formPosition, 0);
}

} // namespace
