// Penetration by range and ammunition type, the rolled penetration of a hit,
// and the best weapon against a target.
#include "combat/rules/combatflags.h"
#include "combat/rules/penetration.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"

namespace {

constexpr int kPenetrationMediumTank = 13;
constexpr int kAirWeaponClass = 11, kClusterBombClass = 14;

class Penetration : public CombatTest {};

} // namespace

TEST_F(Penetration, FallsWithRangeByType) {
    const int ap = Weapon(1, 5, 10, 20, 3);
    gWeaponCache[ap].pen[kAmmoAp] = 30;
    const int sabot = Weapon(2, 5, 10, 20, 3);
    gWeaponCache[sabot].pen[kAmmoSabot] = 30;
    gWeaponCache[sabot].sabotRange = 10;
    const int noSabotRange = Weapon(3, 5, 10, 20, 3);
    gWeaponCache[noSabotRange].pen[kAmmoSabot] = 30;
    const int heat = Weapon(4, 5, 10, 20, 3);
    gWeaponCache[heat].pen[kAmmoHeat] = 40;
    const int he = Weapon(5, 5, 10, 20, 4);
    gWeaponCache[he].pen[kAmmoHe] = 10;
    const int marked = Weapon(6, 5, 10, 20, 3);
    gWeaponCache[marked].pen[kAmmoAp] = 222;
    gWeaponCache[marked].pen[kAmmoHe] = 222;
    gWeaponCache[marked].pen[kAmmoHeat] = 25;
    const int airGun = Weapon(7, kAirWeaponClass, 10, 20, 2);
    gWeaponCache[airGun].pen[kAmmoSabot] = 30;
    gWeaponCache[airGun].sabotRange = 5;
    const struct {
        int weapon, range, type, expected;
    } cases[] = {
        {ap, 0, kAmmoAp, 30},
        {ap, 10, kAmmoAp, 20},
        {ap, 20, kAmmoAp, 10},
        {ap, 25, kAmmoAp, 5},
        {ap, 30, kAmmoAp, 0},
        {ap, 40, kAmmoAp, -10},
        {sabot, 5, kAmmoSabot, 20},
        {sabot, 10, kAmmoSabot, 10},
        {noSabotRange, 5, kAmmoSabot, 0},
        {heat, 0, kAmmoHeat, 40},
        {heat, 19, kAmmoHeat, 40},
        {he, 10, kAmmoHe, 8},
        {marked, 0, kAmmoAp, 25},
        {marked, 30, kAmmoAp, 25},
        {marked, 19, kAmmoHe, 25},
        // An aircraft gun at 1 hex: 1 x 10 stops at the gun's range, 20, not at
        // the SABOT range, 5: twice past its reach the round falls to
        // (30 - 60) / 3 (stopped at 5 it would keep 10). Right over the target
        // it has its whole 90 / 3.
        {airGun, 1, kAmmoSabot, -10},
        {airGun, 0, kAmmoSabot, 30},
        {500, 5, kAmmoAp, 0},
        {-1, 5, kAmmoAp, 0},
        {ap, 5, 4, 0},
        {ap, 5, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PenetrationAtRange(c.weapon, c.range, c.type), c.expected)
            << "weapon " << c.weapon << " type " << c.type << " at " << c.range;
}

TEST_F(Penetration, RolledPenetrationOfOneHit) {
    const int gun = Weapon(1, 5, 30, 20, 3);
    WeaponRecord& w = gWeaponCache[gun];
    w.pen[kAmmoAp] = 30;
    w.pen[kAmmoHeat] = 40;
    w.pen[kAmmoHe] = 9;
    {
        // AP at 10: k = 20; the warhead lifts it by 1, which falls back to
        // 20 on a draw above 10; range 10 is past a quarter of 20 and the
        // Random(10) of 3 is not above the warhead.
        zrtest::DrawScript script({{100, 20}, {100, 50}, {10, 3}});
        EXPECT_EQ(KillChanceAtRange(gun, 10, kAmmoAp), 20);
    }
    {
        // A lift above the base stays only on a draw of 10 or less.
        zrtest::DrawScript script({{100, 90}, {100, 5}, {10, 9}});
        EXPECT_EQ(KillChanceAtRange(gun, 10, kAmmoAp), 20); // 20 + 1, kept, then - 1
    }
    {
        // AP at 7 with a reference range of 30: 7 is short of the exact
        // quarter, 7.5, so no Random(10) is drawn for the last loss.
        const int longGun = Weapon(3, 5, 30, 30, 3);
        gWeaponCache[longGun].pen[kAmmoAp] = 30;
        zrtest::DrawScript script({{100, 50}, {100, 50}});
        EXPECT_EQ(KillChanceAtRange(longGun, 7, kAmmoAp), 25);
    }
    {
        // SABOT at 2: the second lift comes on its own draw above 75 although
        // the first draw failed, and the draw of 10 or less keeps it: 26 + 1 + 1.
        const int sabot = Weapon(4, 5, 30, 20, 3);
        gWeaponCache[sabot].pen[kAmmoSabot] = 30;
        gWeaponCache[sabot].sabotRange = 10;
        zrtest::DrawScript script({{100, 50}, {99, 50}, {99, 80}, {100, 5}});
        EXPECT_EQ(KillChanceAtRange(sabot, 2, kAmmoSabot), 28);
    }
    {
        // An aircraft gun at 2 hexes counts 2 x 10 = 20 on its curve, yet the
        // last lift of a small round asks for a range below 11 in hexes:
        // 1, no lift, no draw back to 1, no loss on 1 over 10, + 1 on 50 over 40.
        const int airGun = Weapon(5, kAirWeaponClass, 30, 20, 2);
        gWeaponCache[airGun].pen[kAmmoAp] = 3;
        zrtest::DrawScript script({{100, 50}, {10, 1}, {99, 50}});
        EXPECT_EQ(KillChanceAtRange(airGun, 2, kAmmoAp), 2);
    }
    {
        // HE penetration 0: the draw is taken even for a warhead of 1, which
        // then refuses the hit.
        const int rifle = Weapon(6, 1, 30, 8, 1);
        zrtest::DrawScript script({{75, 0}});
        EXPECT_EQ(KillChanceAtRange(rifle, 3, kAmmoHe), 0);
    }
    {
        // HEAT: a die of 95 adds RollDie(warhead).
        zrtest::DrawScript script({{100, 94}, {3, 2}});
        EXPECT_EQ(KillChanceAtRange(gun, 10, kAmmoHeat), 43);
    }
    {
        // HE above 1: the mean of three rolls, a die of 5 cancels it.
        zrtest::DrawScript script({{9, 8}, {9, 8}, {9, 8}, {6, 4}});
        EXPECT_EQ(KillChanceAtRange(gun, 10, kAmmoHe), 0);
    }
    {
        zrtest::DrawScript script({{9, 5}, {9, 5}, {9, 5}, {6, 0}, {3, 1}});
        EXPECT_EQ(KillChanceAtRange(gun, 10, kAmmoHe), 17 / 3 + 2);
    }
    {
        // A cluster bomb of HE 10: 10 x 0.15 is 1.5, above the mean of 1, so
        // the Random(99) is drawn (above 60: the bomblets' 1 stands).
        const int cluster = Weapon(2, kClusterBombClass, 30, 20, 1);
        gWeaponCache[cluster].pen[kAmmoHe] = 10;
        zrtest::DrawScript script({{10, 1}, {10, 0}, {10, 0}, {6, 1}, {99, 70}});
        EXPECT_EQ(KillChanceAtRange(cluster, 10, kAmmoHe), 1);
    }
    EXPECT_EQ(KillChanceAtRange(500, 10, kAmmoAp), 0);
    EXPECT_EQ(KillChanceAtRange(gun, 10, 7), 0);
}

TEST_F(Penetration, BestWeaponAgainstAnArmouredTarget) {
    const int small = Weapon(1, 5, 10, 20, 2);
    gWeaponCache[small].pen[kAmmoAp] = 20;
    const int big = Weapon(2, 5, 10, 20, 3);
    gWeaponCache[big].pen[kAmmoAp] = 50;
    const int shortGun = Weapon(3, 5, 10, 4, 3);
    gWeaponCache[shortGun].pen[kAmmoAp] = 90;
    const int tank = Unit(0, kPenetrationMediumTank, 10, 10);
    const int enemy = Unit(1, kPenetrationMediumTank, 15, 10);
    for (auto& location : gUnit[enemy].armour)
        for (auto& a : location)
            a = 10;
    gUnit[enemy].vehicle = 1;
    Arm(tank, 0, small, 0, 5);
    Arm(tank, 1, big, 0, 5);
    Arm(tank, 2, shortGun, 0, 5); // out of range at 5
    EXPECT_EQ(BestSlotAgainst(tank, 5, enemy), 1);
    EXPECT_EQ(BestWeaponAgainst(tank, 5, enemy), big);
    gUnit[tank].knockedOut[1] = 1;
    EXPECT_EQ(BestSlotAgainst(tank, 5, enemy), 0);
    for (int bad : {-1, 1000, int(gUnitCount)}) {
        EXPECT_EQ(BestSlotAgainst(bad, 5, enemy), -1) << bad;
        EXPECT_EQ(BestWeaponAgainst(bad, 5, enemy), -1) << bad;
    }
}

TEST_F(Penetration, BestHitChanceOverTheSlots) {
    gHitChancePreview = 1;
    gShotAmmo = kAmmoHe;
    const auto [rifle, squad, enemy] = MakeRifleDuel();
    EXPECT_EQ(CanFireAtTarget(squad, enemy), 0); // no weapon yet
    Arm(squad, 2, rifle, 20);
    EXPECT_EQ(CanFireAtTarget(squad, enemy), 22);
    gUnit[squad].ammo[2][kAmmoHe] = 0; // no rounds that suit infantry
    EXPECT_EQ(CanFireAtTarget(squad, enemy), 0);
    EXPECT_EQ(CanFireAtTarget(squad, 1000), 0);
}
