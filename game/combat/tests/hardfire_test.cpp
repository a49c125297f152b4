/*
 * Fires at hard targets under scripted random draws and checks the result in the printed lines,
 * the unit records and the rounds left. The fixture rebuilds a missile team and a tank in the
 * global tables, and its shot helper fires at whatever target the team's record names, so a test
 * changes the records first and shoots afterwards. Tests that loop over cases tear the fixture
 * down and set it up again, so that damage, charges and messages of one case do not reach the
 * next. The closing test plays a seeded exchange twice and compares everything it recorded.
 */
#include "combat/rules/combatflags.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/hardfire.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/mapview/animation.h"
#include "platform/random.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

using zrtest::DrawPrefix;

namespace {

// A missile team "ATGM" at (10, 10) with a guided missile (warhead 5, range
// 20) in slot 0, aimed at a standing tank "Panzer" 4 hexes east; nobody is
// hidden. Most tests answer every draw with 0: every chance below comes true.
class HardFireTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        gPref[kPrefTankTough0] = gPref[kPrefTankTough0 + 1] = 100;
        missile = Weapon(8, 13, 30, 20, 5);
        // The byte counts take in the closing zero of the text: 7 letters and 1 here, 4 and 1 for
        // "ATGM", 6 and 1 for "Panzer". A longer name needs a larger count, or the field is left
        // without its terminator.
        std::memcpy(gWeaponCache[missile].name, "Missile", 8);
        gWeaponCache[missile].pen[kAmmoHeat] = 40;
        gWeaponCache[missile].pen[kAmmoAp] = 20;
        team = Unit(0, 2, 10, 10);
        std::memcpy(gUnit[team].name, "ATGM", 5);
        Arm(team, 0, missile, 0, 0, 0, 5);
        tank = Unit(1, 13, 14, 10);
        std::memcpy(gUnit[tank].name, "Panzer", 7);
        gUnit[tank].men = 4;
        gUnit[tank].survivability = 6;
        // Armour of 90 at all 9 locations against all 4 kinds of ammo is more than twice the
        // missile's best pen of 40.
        for (int l = 0; l < 9; ++l)
            for (int a = 0; a < 4; ++a)
                gUnit[tank].armour[l][a] = 90;
        gLoc[team].hidden = gLoc[tank].hidden = 0;
        // Shoot() takes its target from this field, so a test with another target rewrites it.
        gUnit[team].target = int16_t(tank);
    }
    // The script lives until the function returns and so covers the whole shot. gRoundSpent is
    // cleared because tests shoot several times in a row, and a value left by one shot must not
    // reach the next.
    void Shoot(int slot = 0) {
        DrawPrefix script({}, 0);
        gRoundSpent = 0;
        FireAtHardTarget(team, slot, gUnit[team].target);
    }

    // Indices, not pointers: missile into gWeaponCache, team and tank into gUnit. SetUp assigns
    // them anew, so they stay usable after a test rebuilds the fixture.
    int missile = 0, team = 0, tank = 0;
};

TEST_F(HardFireTest, BadFirersAndTargetsEndTheShotSilently) {
    zrtest::DrawScript none({});
    FireAtHardTarget(-1, 0, tank);
    FireAtHardTarget(team, 0, -1);
    FireAtHardTarget(1000, 0, tank);
    // Both indices are good in this last case, so the reinforcement turn alone has to stop the
    // shot.
    gUnit[tank].reinforceTurn = 2;
    FireAtHardTarget(team, 0, tank);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(gFiredThisOrder, 0);
}

// A draw is written as the bound asked for and the value given back, so {100, 5} answers a draw
// below 100 with 5.
struct RollCase {
    int chance;
    std::vector<zrtest::ScriptedDraw> draws;
    int roll;
};

// At chance 10 a first draw of 5 comes off and a second draw decides whether it counts: 51 turns
// the roll into 101, above any percentage, while 50 lets the 5 stand. A first draw of 20 has
// missed already and takes no second one. Chance 11 is no longer a long chance, so its 5 stands at
// once.
TEST_F(HardFireTest, ALongChanceThatComesOffIsLostHalfTheTime) {
    const RollCase cases[] = {
        {10, {{100, 5}, {100, 51}}, 101},
        {10, {{100, 5}, {100, 50}}, 5},
        {10, {{100, 20}}, 20},
        {11, {{100, 5}}, 5},
    };
    for (const RollCase& c : cases) {
        zrtest::DrawScript script(c.draws);
        EXPECT_EQ(RollHardShot(c.chance), c.roll) << c.chance << " " << c.draws.size();
    }
}

// One field holds both the system and its charges: 2 and 1 belong to ARENA, 4 and 3 to VIRSS. The
// last VIRSS charge therefore goes from 3 straight to 0, since 2 would read as a full ARENA.
TEST_F(HardFireTest, ActiveDefenceEngagesAsLongAsItHasCharges) {
    struct Case {
        int charges;
        const char* line;
        std::vector<int> after;
    } cases[] = {{2, "ARENA Defence System defeats Missile", {1, 0, 0}},
                 {4, "VIRSS defeats Missile", {3, 0, 0}}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        gUnit[tank].electronicWarfare = uint8_t(c.charges);
        std::vector<int> after;
        // Three shots against two charges: the third finds the field at 0, must leave it there and
        // must not print the line again.
        for (int shot = 0; shot < 3; ++shot) {
            Shoot();
            after.push_back(gUnit[tank].electronicWarfare);
        }
        EXPECT_EQ(after, c.after) << c.line;
        EXPECT_EQ(CountLines(c.line), 2) << c.line;
    }
}

TEST_F(HardFireTest, OnlyATargetThatCanMoveEvadesAMissile) {
    for (int speed : {0, 5}) {
        TearDown();
        SetUp();
        gUnit[tank].speed = uint8_t(speed);
        Shoot();
        EXPECT_EQ(CountLines("Panzer evading missile"), speed > 0 ? 1 : 0) << speed;
        // The text stops short of the accuracy figure, so the check does not depend on its value.
        EXPECT_EQ(CountLines("Defensive manoeuvre lowers missile accuracy to "), speed > 0 ? 1 : 0);
    }
}

TEST_F(HardFireTest, AMissileFromALaterSlotAtAnAircraftUsesAp) {
    for (int slot : {0, 1}) {
        TearDown();
        SetUp();
        gPref[kPrefAmmo] = 1;
        Arm(team, slot, missile, 5, 5, 0, 5);
        const int plane = Unit(1, 44, 13, 10);
        gUnit[plane].airborne = 1;
        gUnit[plane].armour[0][kAmmoHe] = 10; // its hit points
        gUnit[team].target = int16_t(plane);
        Shoot(slot);
        // The rounds left tell which ammo was fired: both kinds start at 5 and the one used drops
        // to 4.
        const uint8_t* rounds = gUnit[team].ammo[slot];
        EXPECT_EQ(+rounds[kAmmoHeat], slot == 0 ? 4 : 5) << slot;
        EXPECT_EQ(+rounds[kAmmoAp], slot == 0 ? 5 : 4) << slot;
    }
}

TEST_F(HardFireTest, AHelicopterAlreadyEvadingDoesNotStartAgain) {
    const int flak = Weapon(9, 4, 20, 8, 2);
    gWeaponCache[flak].kill[kAmmoHe] = 6;
    for (int underway : {1, 0}) {
        TearDown();
        SetUp();
        Arm(team, 1, flak, 10);
        const int heli = Unit(1, 53, 12, 10);
        std::memcpy(gUnit[heli].name, "Heli", 5);
        gUnit[heli].airborne = 1;
        gUnit[heli].armour[0][kAmmoHe] = 10;
        gUnit[team].target = int16_t(heli);
        gEvasionUnderway = uint8_t(underway);
        {
            // Every draw high: the shot misses and the helicopter would turn away.
            DrawPrefix script({}, 98);
            // Called directly because Shoot() brings its own script, which would answer the draws
            // with 0 instead of 98.
            FireAtHardTarget(team, 1, heli);
        }
        EXPECT_EQ(CountLines("Heli TAKES EVASIVE ACTION !!!"), underway ? 0 : 1) << underway;
    }
}

TEST_F(HardFireTest, EvasiveActionPutsBackAnimationsAndMovement) {
    const int heli = Unit(0, 53, 12, 10);
    gUnit[heli].movesUsed = 2;
    gPref[kPrefAnimations] = 0;
    {
        DrawPrefix script({}, 0);
        TakeEvasiveAction(heli);
    }
    EXPECT_EQ(gPref[kPrefAnimations], 0);
    // The evasion itself is charged as movement: 2 used before, 5 after.
    EXPECT_EQ(+gUnit[heli].movesUsed, 5);
    // The flag must be released at the end, because while it is 1 a helicopter under fire does not
    // begin to evade.
    EXPECT_EQ(gEvasionUnderway, 0);
    EXPECT_EQ(+gUnit[heli].flightState, 1);
    // Fixed-wing aircraft do not evade.
    const int plane = Unit(0, 44, 12, 11);
    gUnit[plane].movesUsed = 2;
    TakeEvasiveAction(plane);
    EXPECT_EQ(+gUnit[plane].movesUsed, 2);
}

TEST_F(HardFireTest, DamageToAnAircraftIsReported) {
    const int flak = Weapon(9, 4, 20, 8, 2);
    const int plane = Unit(1, 44, 11, 10);
    std::memcpy(gUnit[plane].name, "Jabo", 5);
    std::memcpy(gUnit[team].name, "Flak", 5);
    {
        // AP: 0 + 4 hits, doubled by the warhead draw, then cut to 1 by the 25 % draw.
        DrawPrefix script({}, 0);
        // The damage rule is called without a shot, so no hit roll comes before the draws
        // explained above.
        DamageAircraft(plane, flak, team, 1, kAmmoAp);
    }
    EXPECT_TRUE(Printed("Jabo hit by Flak"));
    EXPECT_TRUE(Printed("Jabo damaged (1)"));
    EXPECT_EQ(+gUnit[plane].damage, 1);
}

// A HEAT missile that strikes a tank bursts on its hex: the squad beside
// the tank is shaken too.
TEST_F(HardFireTest, AHeatRoundBurstsOnTheTargetsHex) {
    const int squad = Unit(1, 1, 14, 10);
    gLoc[squad].hidden = 0;
    Shoot();
    // The squad was never aimed at, so any suppression comes from the burst. The amount is left
    // open.
    EXPECT_GT(gUnit[squad].suppression, 0);
}

// Both runs must agree in unit records, printed lines and number of draws. State that survives the
// fixture's rebuild and sways the rules would show up as a difference between them.
TEST_F(HardFireTest, AnExchangeOfArmourAndInfantryRunsTheSameTwice) {
    auto run = [&]() {
        TearDown();
        SetUp();
        gPref[kPrefAmmo] = 1;
        const int gun = Weapon(10, 6, 25, 12, 3);
        gWeaponCache[gun].pen[kAmmoAp] = 10;
        gWeaponCache[gun].pen[kAmmoHe] = 3;
        gWeaponCache[gun].kill[kAmmoHe] = 8;
        const int rifle = Weapon(11, 1, 10, 8, 1);
        gWeaponCache[rifle].kill[kAmmoHe] = 5;
        const int ours = Unit(0, 13, 10, 12);
        Arm(ours, 0, gun, 10, 10);
        gUnit[ours].men = 4;
        gUnit[ours].speed = 5;
        for (int a = 0; a < 4; ++a)
            gUnit[ours].armour[0][a] = gUnit[ours].armour[1][a] = 6;
        // These values, like the 6 of our own tank, lie below the gun's AP pen of 10. The 90 from
        // SetUp would be nine times that pen.
        gUnit[tank].armour[0][kAmmoAp] = 5;
        gUnit[tank].armour[1][kAmmoAp] = 3;
        Arm(tank, 0, gun, 10, 10);
        const int squad = Unit(1, 1, 13, 12);
        Arm(squad, 0, rifle, 20);
        gUnit[squad].men = 8;
        gUnit[ours].morale = gUnit[tank].morale = gUnit[squad].morale = 70;
        // Seeded after the units are built, so that nothing done during the setup can shift the
        // sequence, and the count covers the exchange alone.
        SetRandomSeed(9);
        ResetRandomDrawCount();
        const int orders[][2] = {{ours, tank}, {tank, ours}, {squad, ours}, {ours, squad},
                                 {tank, ours}, {ours, tank}, {squad, ours}, {ours, squad},
                                 {tank, ours}, {team, tank}};
        for (const auto& o : orders) {
            gUnit[o[0]].target = int16_t(o[1]);
            // Units fire more than once in this list, ours four times, so the shots counted for an
            // earlier order are wiped before the next.
            gUnit[o[0]].slotShots[0] = 0;
            FireUnitWeapons(o[0], -1);
        }
        // The records are copied byte by byte, which catches a difference in any field. It has to
        // be a copy, since the second run overwrites gUnit.
        std::vector<uint8_t> record(reinterpret_cast<const uint8_t*>(gUnit),
                                    reinterpret_cast<const uint8_t*>(gUnit + gUnitCount));
        return std::make_tuple(record, Lines(), RandomDrawCount());
    };
    const auto a = run();
    const auto b = run();
    EXPECT_EQ(std::get<0>(a), std::get<0>(b));
    EXPECT_EQ(std::get<1>(a), std::get<1>(b));
    EXPECT_EQ(std::get<2>(a), std::get<2>(b));
    // Two runs in which nothing happened would be equal as well; more than 50 draws show that
    // there was real fighting.
    EXPECT_GT(std::get<2>(a), 50u);
}

} // namespace
