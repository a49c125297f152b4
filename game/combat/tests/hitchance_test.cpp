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

#include <vector>

namespace {

constexpr int kChanceAntiTankGun = 6, kChanceFlak = 8, kChanceInfantry = 1, kChanceMediumTank = 13;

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
        int range, suppression = 0, shotsAtTarget = 0, expected;
        bool hexOrder = false;
        int visibility = 20;
        bool aimsElsewhere = false; // its current target is another tank
        int moved = 0, fireControl = 0;
        int firerClass = kChanceAntiTankGun;
        bool flyingTarget = false;
        int targetMoved = 0, weaponRange = 20;
    } cases[] = {
        {.range = 5, .expected = 21},
        {.range = 5, .suppression = 10, .expected = 13},
        {.range = 15, .shotsAtTarget = 3, .expected = 43},
        {.range = 5, .expected = 66, .hexOrder = true},
        // In the murk a hex order still skips the limit (a unit order: 66 x 0.75 = 49).
        {.range = 5, .expected = 66, .hexOrder = true, .visibility = 6},
        // The 3 shots at the other tank still add 15000 here (without them: 10).
        {.range = 15, .shotsAtTarget = 3, .expected = 25, .aimsElsewhere = true},
        // Moved 2 without a stabiliser the gun is not steady, yet keeps
        // (10 / 5 + 5) x 50 x 1000 / 65 of the close fire-control share (15 without).
        {.range = 5, .expected = 19, .moved = 2, .fireControl = 10},
        // Against a flying target a radar-directed flak gun (fire control 120)
        // adds 120 / 2, not its fire-control figure 21 / 2.
        {.range = 5,
         .expected = 65,
         .fireControl = 120,
         .firerClass = kChanceFlak,
         .flyingTarget = true},
        // Far out the flak gun's chance at a flying target is already below 4:
        // it keeps its 2 and is not raised to the floor of 4.
        {.range = 20, .expected = 2, .firerClass = kChanceFlak, .flyingTarget = true},
        // A radar-directed gun loses a fifth against a tank on the ground that
        // moved more than 60 as against an aircraft (71 without the loss).
        {.range = 5,
         .expected = 58,
         .fireControl = 120,
         .firerClass = kChanceFlak,
         .targetMoved = 61},
        // Ordered at the hex of a moving tank far beyond its accuracy and fire
        // control (12 + 5 x 1 + 5 below 25), the gun loses a tenth after the
        // quarter of the hex order (9 without it).
        {.range = 25, .expected = 8, .hexOrder = true, .targetMoved = 2, .weaponRange = 30},
    };
    gShotAmmo = kAmmoAp;
    for (const auto& c : cases) {
        ClearBattleState();
        gScenario.visibility = uint8_t(c.visibility);
        const int weapon = Weapon(3, 5, 10, c.weaponRange, 3);
        const int gun = Unit(0, c.firerClass, 10, 10);
        const int tank = Unit(1, kChanceMediumTank, 10 + c.range, 10);
        const int other = Unit(1, kChanceMediumTank, 10, 14);
        GiveLeader(gun, 50);
        gUnit[tank].size = 3;
        gUnit[gun].target = int16_t(c.hexOrder ? 1001 : c.aimsElsewhere ? other : tank);
        gUnit[gun].suppression = uint8_t(c.suppression);
        gUnit[gun].shotsThisTurn = uint8_t(c.shotsAtTarget);
        gUnit[gun].hexesMoved = uint8_t(c.moved);
        gUnit[gun].fireControl = uint8_t(c.fireControl);
        gUnit[tank].airborne = c.flyingTarget ? 1 : 0;
        gUnit[tank].hexesMoved = uint8_t(c.targetMoved);
        EXPECT_EQ(ComputeHitChance(gun, weapon, tank, c.range, 0), c.expected)
            << "range " << c.range << ", suppression " << c.suppression << ", shots "
            << c.shotsAtTarget << ", visibility " << c.visibility << ", moved " << c.moved;
    }
}

TEST_F(HitChance, GuidedMissileAgainstATankInAShotAndInAPreview) {
    // A veteran crew's missile at a still tank: well above 90,000 before the
    // operator's rolls. A shot takes them and stops at 90,000; a preview takes
    // neither. The suppression of 10 then keeps 60 per cent of either.
    const struct {
        bool preview;
        std::vector<zrtest::ScriptedDraw> draws;
        int expected;
    } cases[] = {
        // The command draw 99 takes the own leader (50); the operator's two
        // rolls and the command roll change nothing.
        // 54 and 2 for the veteran.
        {false, {{100, 99}, {175, 0}, {155, 0}, {60, 0}, {60, 0}}, 56},
        // 86 of the whole figure and 2 (56 if it stopped at 90,000).
        {true, {}, 88},
    };
    gShotAmmo = kAmmoAp;
    for (const auto& c : cases) {
        ClearBattleState();
        gScenario.visibility = 20;
        gHitChancePreview = c.preview ? 1 : 0;
        const int missile = Weapon(3, 13, 100, 40, 3);
        gWeaponCache[missile].sabotRange = 3;
        const int crew = Unit(0, kChanceAntiTankGun, 10, 10, 100);
        const int tank = Unit(1, kChanceMediumTank, 20, 10);
        GiveLeader(crew, 50);
        gUnit[tank].size = 3;
        gUnit[crew].target = int16_t(tank);
        gUnit[crew].suppression = 10;
        zrtest::DrawScript script(c.draws);
        EXPECT_EQ(ComputeHitChance(crew, missile, tank, 10, 0), c.expected)
            << (c.preview ? "preview" : "shot");
    }
}

TEST_F(HitChance, BombingAircraftCountAsStillForTheCloseRangeBonuses) {
    // Aircraft of the bombing classes count as unmoved whatever they flew, so
    // on the ground they keep the bonuses that ask for a still firer; a tank
    // that moved as much loses them.
    constexpr int kFighterBomber = 44, kLevelBomber = 62, kGroundAttack = 243;
    const struct {
        const char* what;
        int firerClass, weaponClass, warhead, range, targetClass;
        int expected;
    } cases[] = {
        {"big shell", kLevelBomber, 5, 5, 5, kChanceInfantry, 20},    // 17 without
        {"machine gun", kGroundAttack, 5, 1, 3, kChanceInfantry, 15}, // 14 without
        {"point blank", kFighterBomber, 5, 3, 2, 254, 43},            // 38 without
    };
    gShotAmmo = kAmmoHe;
    for (const auto& c : cases) {
        ClearBattleState();
        gScenario.visibility = 20;
        const int weapon = Weapon(3, c.weaponClass, 10, 20, c.warhead);
        const int firer = Unit(0, c.firerClass, 10, 10);
        const int target = Unit(1, c.targetClass, 10 + c.range, 10);
        GiveLeader(firer, 50);
        gUnit[firer].target = int16_t(target);
        gUnit[firer].hexesMoved = 3;
        EXPECT_EQ(ComputeHitChance(firer, weapon, target, c.range, 0), c.expected) << c.what;
    }
}

TEST_F(HitChance, SquadsAgainstInfantry) {
    const struct {
        int firerClass = 1, weaponClass = 1, accuracy = 10, targetSize = 1;
        bool indirect = false;
        int expected;
    } cases[] = {
        {.expected = 22},
        // An indirect firer's base of 100 takes no size term against men on
        // foot (100 + 2 x 4 would give 17).
        {.targetSize = 4, .indirect = true, .expected = 16},
        // A machine gun with a poor weapon is raised once, to 10, at range 3:
        // not on to the 15 of range 5 and less.
        {.firerClass = 4, .weaponClass = 5, .accuracy = 1, .expected = 10},
    };
    gShotAmmo = kAmmoHe;
    for (const auto& c : cases) {
        ClearBattleState();
        gScenario.visibility = 20;
        const RifleDuel d = MakeRifleDuel();
        gUnit[d.squad].unitClass = uint8_t(c.firerClass);
        gUnit[d.squad].indirectFire = c.indirect ? 1 : 0;
        gWeaponCache[d.rifle].weaponClass = uint8_t(c.weaponClass);
        gWeaponCache[d.rifle].accuracy = uint8_t(c.accuracy);
        gUnit[d.enemy].size = uint8_t(c.targetSize);
        EXPECT_EQ(ComputeHitChance(d.squad, d.rifle, d.enemy, 3, 0), c.expected)
            << "firer class " << c.firerClass << ", weapon class " << c.weaponClass
            << (c.indirect ? ", indirect" : "");
    }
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
