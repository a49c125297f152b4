// Hit chance: the accuracy curve, cover, and whole duels worked by hand.
#include "combat/rules/combatflags.h"
#include "combat/rules/hitchance.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

namespace {

constexpr int kChanceAntiTankGun = 6, kChanceInfantry = 1, kChanceMediumTank = 13;

class HitChance : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        gHitChancePreview = 1;
    }
};

} // namespace

TEST_F(HitChance, AccuracyFallsOverTheWeaponsRange) {
    const int gun = Weapon(1, 5, 10, 20, 3);
    const int rifle = Weapon(2, 1, 10, 20, 1);
    const int missile = Weapon(3, 13, 10, 40, 2);
    gWeaponCache[missile].sabotRange = 3;
    const int blank = Weapon(4, 5, 0, 20, 3);
    const struct {
        int weapon, range, expected;
    } cases[] = {
        {gun, 5, 370},    {gun, 15, 130},   {gun, 20, 10}, {gun, 21, -2},
        {rifle, 9, 205},  {500, 5, -4},     {-1, 5, -4},   {missile, 2, -3},
        {missile, 4, 25}, {missile, 8, 50}, {blank, 5, 0}, // no accuracy: 0 before anything divides
                                                           // by it
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeaponAccuracyAtRange(c.weapon, c.range), c.expected)
            << "weapon " << c.weapon << " at " << c.range;
}

TEST_F(HitChance, CoverFactorByIndex) {
    const int tank = Unit(1, kChanceMediumTank, 5, 5);
    const int squad = Unit(1, kChanceInfantry, 6, 5);
    const int expected[] = {3, 3, 4, 5, 6, 10, 15, 25, 50}; // -8 .. 0
    for (int cover = -8; cover <= 0; ++cover)
        EXPECT_EQ(CoverFactor(cover, squad), expected[cover + 8]) << cover;
    EXPECT_EQ(CoverFactor(1, tank), 100);
    EXPECT_EQ(CoverFactor(1, squad), 75);
    EXPECT_EQ(CoverFactor(1, 1000), 75);
    const int above[] = {125, 180, 210};
    for (int cover = 2; cover <= 4; ++cover)
        EXPECT_EQ(CoverFactor(cover, tank), above[cover - 2]) << cover;
}

TEST_F(HitChance, GunAgainstTankDuels) {
    // Ordered at a hex (1001) the gun aims at 100 per cent but loses the
    // unsuppressed bonus and the visibility limit: 66780 / 1000.
    const struct {
        int range, suppression, shotsAtTarget, expected;
        bool hexOrder;
    } cases[] = {
        {5, 0, 0, 21, false}, {5, 10, 0, 13, false}, {15, 0, 3, 43, false}, {5, 0, 0, 66, true}};
    gShotAmmo = kAmmoAp;
    for (const auto& c : cases) {
        ClearBattleState();
        gScenario.visibility = 20;
        const int weapon = Weapon(3, 5, 10, 20, 3);
        const int gun = Unit(0, kChanceAntiTankGun, 10, 10);
        const int tank = Unit(1, kChanceMediumTank, 10 + c.range, 10);
        GiveLeader(gun, 50);
        gUnit[tank].size = 3;
        gUnit[gun].target = int16_t(c.hexOrder ? 1001 : tank);
        gUnit[gun].suppression = uint8_t(c.suppression);
        gUnit[gun].shotsThisTurn = uint8_t(c.shotsAtTarget);
        EXPECT_EQ(ComputeHitChance(gun, weapon, tank, c.range, 0), c.expected)
            << "range " << c.range << ", suppression " << c.suppression;
    }
}

TEST_F(HitChance, RifleSquadAgainstInfantry) {
    const RifleDuel d = MakeRifleDuel();
    gShotAmmo = kAmmoHe;
    EXPECT_EQ(ComputeHitChance(d.squad, d.rifle, d.enemy, 3, 0), 22);
}

TEST_F(HitChance, Refusals) {
    const int gun = Weapon(3, 5, 10, 20, 3);
    const int missile = Weapon(4, 13, 10, 40, 2);
    gWeaponCache[missile].sabotRange = 3;
    const int firer = Unit(0, kChanceAntiTankGun, 10, 10);
    const int tank = Unit(1, kChanceMediumTank, 12, 10);
    const int offMap = Unit(1, kChanceMediumTank, 0, 10); // the outer ring is off the map
    gShotAmmo = kAmmoAp;
    EXPECT_EQ(ComputeHitChance(firer, 500, tank, 2, 0), kHitNoFirer);
    EXPECT_EQ(ComputeHitChance(1000, gun, tank, 2, 0), kHitNoFirer);
    EXPECT_EQ(ComputeHitChance(firer, gun, offMap, 10, 0), kHitTargetOffMap);
    EXPECT_EQ(ComputeHitChance(firer, missile, tank, 2, 0), kHitOutOfReachAp);
    gShotAmmo = kAmmoHe;
    EXPECT_EQ(ComputeHitChance(firer, missile, tank, 2, 0), kHitOutOfReachHe);
    gUnit[firer].status = kStatusRetreating;
    EXPECT_EQ(ComputeHitChance(firer, gun, tank, 2, 0), kHitNoFirer);
}

TEST_F(HitChance, MissingFormationHeadquartersAndLeaderRateZero) {
    // The command draw below 50 takes the headquarters' rating when it is
    // higher than the firer's own; broken links rate 0 and read nothing.
    gHitChancePreview = 0;
    gShotAmmo = kAmmoAp;
    const int weapon = Weapon(3, 5, 10, 20, 3);
    const int gun = Unit(0, kChanceAntiTankGun, 10, 10);
    const int tank = Unit(1, kChanceMediumTank, 15, 10);
    gUnit[tank].size = 3;
    for (int formation : {-1, 399, 30000}) {
        gUnit[gun].formation = int16_t(formation);
        gUnit[gun].leader = int16_t(formation);
        zrtest::DrawScript script({{100, 10}, {55, 54}, {55, 54}});
        // cmd is then the firer's experience (65): neither roll changes L.
        EXPECT_EQ(ComputeHitChance(gun, weapon, tank, 5, 0), 21) << formation;
    }
}

TEST_F(HitChance, CoverFromTheFirer) {
    const int firer = Unit(0, kChanceAntiTankGun, 10, 10);
    const int target = Unit(1, kChanceMediumTank, 14, 10);
    EXPECT_FALSE(HasCoverFromFirer(target, firer));
    gUnit[target].dugIn = 1;
    EXPECT_TRUE(HasCoverFromFirer(target, firer));
    gUnit[target].dugIn = 0;
    gBlock[14 * kMapMaxY + 10].flags = kHexRough;
    EXPECT_TRUE(HasCoverFromFirer(target, firer));
    gUnit[target].hexesMoved = 1; // a moving target finds no cover
    EXPECT_FALSE(HasCoverFromFirer(target, firer));
    gUnit[target].hexesMoved = 0;
    gBlock[14 * kMapMaxY + 10].flags = 0;
    gBlock[14 * kMapMaxY + 10].height = 2;
    EXPECT_TRUE(HasCoverFromFirer(target, firer));
    gBlock[10 * kMapMaxY + 10].height = 1;
    EXPECT_FALSE(HasCoverFromFirer(target, firer));
}

TEST_F(HitChance, VisibilityLimit) {
    gScenario.visibility = 6;
    EXPECT_EQ(VisibilityHitLimit(40, 0), 30);
    EXPECT_EQ(VisibilityHitLimit(1, 0), 1);
    gScenario.visibility = 7;
    EXPECT_EQ(VisibilityHitLimit(150, 0), 99);
    EXPECT_EQ(VisibilityHitLimit(-3, 0), 1);
}
