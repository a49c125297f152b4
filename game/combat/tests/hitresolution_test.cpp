#include "combat/rules/combatflags.h"
#include "combat/rules/hitresolution.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/recorder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using zrtest::DrawPrefix;
using zrtest::DrawScript;
using zrtest::ScriptedDraw;

namespace {

// An anti-tank gun "Pak" (warhead 2, AP 12 at range 8) one hex west of a
// medium tank "Panzer" that faces it: 4 men, survivability 3, front armour
// 9, side armour 5, turret front 3, top 1. Neither is hidden; morale has no
// effect, so suppression leaves both Ready.
class HitTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        gPref[kPrefTankTough0] = gPref[kPrefTankTough0 + 1] = 100;
        gun = Weapon(3, 6, 20, 8, 2);
        std::memcpy(gWeaponCache[gun].name, "Pak", 4);
        gWeaponCache[gun].pen[kAmmoAp] = 12;
        gWeaponCache[gun].pen[kAmmoHe] = 9;
        gWeaponCache[gun].pen[kAmmoHeat] = 20;
        firer = Unit(0, 6, 12, 10);
        tank = Unit(1, 13, 13, 10);
        gLoc[firer].hidden = gLoc[tank].hidden = 0;
        UnitRecord& t = gUnit[tank];
        std::memcpy(t.name, "Panzer", 7);
        gLoc[tank].sprite[1] = 5;
        t.hullFacing = t.turretFacing = 180;
        t.men = 4;
        t.morale = 0;
        t.survivability = 3;
        t.cost = 120;
        t.armour[0][kAmmoAp] = 9;
        t.armour[0][kAmmoHe] = 5;
        t.armour[0][kAmmoHeat] = 9;
        for (int a = 0; a < 4; ++a)
            t.armour[1][a] = t.armour[2][a] = 5;
        t.armour[4][kAmmoAp] = 3;
        t.armour[8][kAmmoAp] = 1;
        gShotRange = 1;
    }
    void Hit(int ammo, int roll = 50) { ResolveHitOnUnit(tank, gun, 1, ammo, firer, roll); }

    int gun = 0, firer = 0, tank = 0;
};

// The draws every shot of the gun at the tank opens with: the first
// suppression, the close-range shake, the hit location (hull, front).
constexpr ScriptedDraw kSuppress = {300, 299};
constexpr ScriptedDraw kShake = {3, 0};
constexpr ScriptedDraw kLocation = {90, 0};
constexpr ScriptedDraw kHull = {100, 0};
constexpr ScriptedDraw kTurret = {100, 75};
constexpr ScriptedDraw kNoRadar = {10, 9};
constexpr ScriptedDraw kMiss = {100, 99};

// The draws of a shot at the tank's front hull up to its penetration roll,
// then the rest of a full penetration that does not knock the tank out: the
// crew shaken, the knock-out test failed, no weapon knocked out, no man lost.
std::vector<ScriptedDraw> GetsThrough(std::vector<ScriptedDraw> penetration) {
    std::vector<ScriptedDraw> draws = {kSuppress, kShake, kLocation, kHull};
    draws.insert(draws.end(), penetration.begin(), penetration.end());
    draws.insert(draws.end(), {kNoRadar, {6, 0}, kSuppress, {6, 0}, {15, 14}, kMiss, kMiss, kMiss});
    return draws;
}

struct ArmourCase {
    int armour, angle, ammo, tough, expected;
};

TEST_F(HitTest, ArmourFollowsSlopeAndTheSidesToughness) {
    const ArmourCase cases[] = {
        {8, 30, kAmmoAp, 100, 9},  {10, 60, kAmmoAp, 100, 20}, {5, 45, kAmmoAp, 100, 7},
        {3, 0, kAmmoAp, 100, 3},   {8, 60, kAmmoHe, 100, 8},   {9, 0, kAmmoAp, 50, 4},
        {9, 0, kAmmoHeat, 100, 9},
    };
    for (const ArmourCase& c : cases) {
        gPref[kPrefTankTough0 + 1] = int16_t(c.tough);
        EXPECT_EQ(EffectiveArmour(c.armour, c.angle, c.ammo, 1), c.expected)
            << c.armour << " at " << c.angle << " degrees, ammo " << c.ammo << ", tough "
            << c.tough;
    }
}

TEST_F(HitTest, AFullPenetrationOfTheFrontHullReportsAndFacesTheKnockOutTest) {
    {
        DrawScript script(GetsThrough({{100, 0}}));
        Hit(kAmmoAp);
    }
    EXPECT_TRUE(Printed("Pen 12 Arm 9 @ 0 degrees"));
    EXPECT_TRUE(Printed("FRONT HULL hit on Panzer by Pak"));
    EXPECT_TRUE(Printed(" using AP ammo "));
    EXPECT_TRUE(Sounded(22));
    EXPECT_EQ(+gUnit[tank].damage, 1);
    EXPECT_EQ(+gUnit[tank].men, 4);
    // The knock-out test passes: a wreck credited to the gun.
    TearDown();
    SetUp();
    {
        DrawPrefix script(
            {kSuppress, kShake, kLocation, kHull, {100, 0}, kNoRadar, {6, 0}, kSuppress, {6, 5}},
            0);
        Hit(kAmmoAp);
        EXPECT_TRUE(script.Done());
    }
    EXPECT_TRUE(Printed("Panzer DESTROYED "));
    EXPECT_EQ(+gUnit[tank].status, kStatusDestroyed);
    EXPECT_EQ(+gUnit[tank].menLost, 4);
    EXPECT_EQ(+gUnit[tank].damage, 120);
}

struct EqualCase {
    const char* name;
    int armour, pen;
};

TEST_F(HitTest, AnEqualPenetrationGoesStraightToTheAreaEffects) {
    const EqualCase cases[] = {{"R = Q = 12", 12, 12}, {"armour 0 against penetration 0", 0, 0}};
    for (const EqualCase& c : cases) {
        TearDown();
        SetUp();
        gUnit[tank].armour[0][kAmmoAp] = uint8_t(c.armour);
        gWeaponCache[gun].pen[kAmmoAp] = uint8_t(c.pen);
        {
            // No suppression of the crew and no knock-out test between the
            // radar draw and the area effects.
            DrawScript script(
                {kSuppress, kShake, kLocation, kHull, {100, 0}, kNoRadar, kMiss, kMiss, kMiss});
            Hit(kAmmoAp);
        }
        EXPECT_TRUE(Sounded(22)) << c.name;
        EXPECT_EQ(+gUnit[tank].damage, 1) << c.name;
        EXPECT_FALSE(Printed("No Effect")) << c.name;
    }
}

TEST_F(HitTest, HeThatOnlyMatchesTheArmourKeepsItsEffectOneTimeInFour) {
    for (int draw : {25, 26}) {
        TearDown();
        SetUp();
        // HE penetration (5 + 6 + 6) / 3 = 5 against armour 5; no small HE.
        if (draw == 25) {
            DrawScript script({kSuppress,
                               kShake,
                               kLocation,
                               kHull,
                               {9, 5},
                               {9, 5},
                               {9, 5},
                               {6, 1},
                               {15, 0},
                               {100, 25},
                               kNoRadar,
                               kMiss,
                               kMiss,
                               kMiss});
            Hit(kAmmoHe);
        } else {
            DrawScript script({kSuppress,
                               kShake,
                               kLocation,
                               kHull,
                               {9, 5},
                               {9, 5},
                               {9, 5},
                               {6, 1},
                               {15, 0},
                               {100, 26},
                               kNoRadar,
                               {5, 0},
                               kSuppress});
            Hit(kAmmoHe);
        }
        EXPECT_TRUE(Printed(draw == 25 ? "Pen 5 Arm 5" : "Pen 0 Arm 5")) << draw;
        EXPECT_EQ(Printed("No Effect"), draw == 26) << draw;
        EXPECT_EQ(Sounded(22), draw == 25) << draw;
    }
}

TEST_F(HitTest, AShotThatFailsToPenetrateGlancesOffBySize) {
    gUnit[tank].armour[0][kAmmoAp] = 20;
    {
        gWeaponCache[gun].warhead = 1;
        DrawScript script(
            {kSuppress, kShake, kLocation, kHull, {100, 0}, kNoRadar, {1, 0}, kSuppress, {10, 9}});
        Hit(kAmmoAp);
    }
    EXPECT_TRUE(Printed("No Effect"));
    EXPECT_EQ(Sounds(), std::vector<int>{82});
    ClearSounds();
    {
        gWeaponCache[gun].warhead = 3;
        DrawScript script(
            {kSuppress, kShake, kLocation, kHull, {100, 0}, {100, 0}, kNoRadar, {5, 0}, kSuppress});
        Hit(kAmmoAp);
    }
    EXPECT_EQ(Sounds(), std::vector<int>{81});
}

TEST_F(HitTest, AWreckOnlyLosesTheMenItStillCounted) {
    struct Case {
        int status, men, menLost, after;
    } cases[] = {{kStatusDestroyed, 3, 2, 5},
                 {kStatusBurning, 3, 2, 5},
                 {kStatusDestroyed, 10, 250, 255}}; // men lost stops at 255
    for (const Case& c : cases) {
        gUnit[tank].status = uint8_t(c.status);
        gUnit[tank].men = uint8_t(c.men);
        gUnit[tank].menLost = uint8_t(c.menLost);
        DrawScript script({});
        Hit(kAmmoAp);
        EXPECT_EQ(+gUnit[tank].men, 0);
        EXPECT_EQ(+gUnit[tank].menLost, c.after);
        EXPECT_EQ(+gUnit[tank].damage, 0);
        EXPECT_TRUE(Lines().empty());
    }
    // Negative unit numbers are refused like those above 999.
    DrawScript none({});
    ResolveHitOnUnit(-1, gun, 1, kAmmoAp, firer, 50);
    ResolveHitOnUnit(tank, gun, 1, kAmmoAp, -2, 50);
    ResolveHitOnUnit(tank, -1, 1, kAmmoAp, firer, 50);
}

// A bunker whose crew has already left still counts its casualties in the
// singular when the shell finds nobody, and is then destroyed.
TEST_F(HitTest, AnEmptyBunkerReportsNoManAsOneLine) {
    UnitRecord& t = gUnit[tank];
    t.unitClass = 0;
    t.status = kStatusAbandoned;
    t.men = 0;
    for (int l = 0; l < 9; ++l)
        t.armour[l][kAmmoHe] = 60;
    DrawPrefix script({}, 0);
    Hit(kAmmoHe);
    EXPECT_TRUE(Printed(" 0 CASUALTY  (0)    "));
    EXPECT_TRUE(Printed("Panzer DESTROYED "));
}

TEST_F(HitTest, BlastsPassOverAircraftAndMostlyOverHelicopters) {
    for (int unitClass : {44, 47, 50, 60, 61, 62, 243, 255}) {
        gUnit[tank].unitClass = uint8_t(unitClass);
        DrawScript script({});
        ResolveHitOnUnit(tank, gun, kBlastRange, kAmmoHe, firer, -1);
        EXPECT_EQ(+gUnit[tank].damage, 0) << unitClass;
        EXPECT_EQ(+gUnit[tank].suppression, 0) << unitClass;
    }
    gUnit[tank].unitClass = 53;
    {
        DrawScript script({{100, 33}});
        ResolveHitOnUnit(tank, gun, kBlastRange, kAmmoHe, firer, -1);
    }
    {
        DrawPrefix script({{100, 32}}, 0);
        ResolveHitOnUnit(tank, gun, kBlastRange, kAmmoHe, firer, -1);
        EXPECT_GT(script.Extra(), 0u);
    }
}

TEST_F(HitTest, TheRunningGearStopsTheTankWithoutAPenetration) {
    gUnit[tank].speed = 5;
    {
        DrawScript script(
            {kSuppress, kShake, kLocation, kHull, {100, 0}, {100, 0}, kNoRadar, {3, 2}, kMiss});
        Hit(kAmmoAp);
    }
    EXPECT_TRUE(Printed("NON-PENETRATING hit on Panzer by Pak"));
    EXPECT_FALSE(Printed("Pen "));
    EXPECT_TRUE(Printed("Panzer IMMOBILISED"));
    EXPECT_EQ(+gUnit[tank].speed, 0);
    EXPECT_EQ(+gUnit[tank].men, 4);
    EXPECT_EQ(+gUnit[tank].knockedOut[0], 0);
    EXPECT_EQ(+gUnit[tank].damage, 1);
}

TEST_F(HitTest, ReactiveCellsWearOutAndOnlyAdvancedOnesStopPenetrators) {
    // One plain cell against HEAT: used and defeating the warhead, then gone.
    gUnit[tank].era[0] = 1;
    {
        DrawScript script({kSuppress, kShake, kLocation, kHull, kSuppress, {99, 0}, {16, 0}});
        Hit(kAmmoHeat);
    }
    EXPECT_TRUE(Printed("REACTIVE CELL defeats HEAT warhead"));
    EXPECT_EQ(+gUnit[tank].era[0], 0);
    {
        DrawScript script(GetsThrough({{100, 49}}));
        Hit(kAmmoHeat);
    }
    EXPECT_EQ(+gUnit[tank].era[0], 0);
    EXPECT_EQ(+gUnit[tank].damage, 1);
    // An advanced cell goes from 11 to 0; plain cells never stop AP.
    for (int cells : {11, 3}) {
        TearDown();
        SetUp();
        gUnit[tank].era[0] = uint8_t(cells);
        const std::vector<ScriptedDraw> draws =
            cells == 3 ? GetsThrough({kSuppress, {28, 0}, {100, 0}})
                       : std::vector<ScriptedDraw>{kSuppress, kShake,    kLocation,
                                                   kHull,     kSuppress, {28, 0}};
        {
            DrawScript script(draws);
            Hit(kAmmoAp);
        }
        EXPECT_EQ(Printed("Advanced ERA CELL defeats penetrator"), cells == 11) << cells;
        EXPECT_EQ(+gUnit[tank].era[0], cells == 11 ? 0 : 2) << cells;
        EXPECT_EQ(Printed("FRONT HULL hit on Panzer"), cells == 3) << cells;
    }
}

TEST_F(HitTest, AKnockedOutMainGunHitAgainCostsTheCrew) {
    struct Case {
        const char* name;
        ScriptedDraw part;
        int menLost;
    } cases[] = {{"top", kMiss, 4}, {"turret", kTurret, 0}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        gUnit[tank].knockedOut[0] = 1;
        // A firer well above the tank strikes its top.
        if (c.menLost) gBlock[12 * kMapMaxY + 10].height = 20;
        {
            // After the failed knock-out test every area draw answers 0: the
            // main gun is hit again (a standing tank is never stopped).
            DrawPrefix script({kSuppress,
                               kShake,
                               kLocation,
                               c.part,
                               {100, 0},
                               kNoRadar,
                               {6, 0},
                               kSuppress,
                               {6, 0},
                               {15, 14}},
                              0);
            Hit(kAmmoAp);
            EXPECT_TRUE(script.Done()) << c.name;
        }
        EXPECT_EQ(+gUnit[tank].men, 0) << c.name;
        EXPECT_EQ(+gUnit[tank].menLost, c.menLost) << c.name;
        EXPECT_EQ(+gUnit[tank].status, kStatusDestroyed) << c.name;
    }
}

TEST_F(HitTest, ASwimmingTankSinksOrTakesNoHarm) {
    gUnit[tank].unitClass = 134;
    gUnit[tank].landingState = 4;
    {
        DrawScript script({{100, 0}});
        Hit(kAmmoAp);
    }
    EXPECT_EQ(+gUnit[tank].status, kStatusReady);
    EXPECT_EQ(+gUnit[tank].suppression, 0);
    EXPECT_TRUE(Lines().empty());
    {
        // The wreck is off the map before the shock of its loss: no one is near.
        DrawScript script({{100, 99}, kSuppress});
        Hit(kAmmoAp);
    }
    EXPECT_TRUE(Printed("Panzer sunk!"));
    EXPECT_EQ(+gUnit[tank].status, kStatusDestroyed);
    EXPECT_EQ(+gUnit[tank].menLost, 4);
}

} // namespace
