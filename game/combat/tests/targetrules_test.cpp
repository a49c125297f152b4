// Soft targets, which slots may engage what, the op-fire filter learning
// from fire, armour a weapon defeats, and the name test.
#include "combat/rules/combatflags.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/opfire.h"
#include "data/rules/unitrules.h"
#include "data/unitrecord.h"

#include <cstring>

namespace {

// Checks which targets a weapon slot may engage and what incoming fire teaches an op-fire filter.
// Each combat test lays out units and weapons in the global tables through helpers, then changes a
// field or two and asks again, so a later expectation rests on the state the earlier lines left.
// Where a rule rolls dice, a DrawScript in scope supplies each draw as a bound and the value to
// return, the bound itself being out of reach.
constexpr int kTargetInfantry = 1, kAntiTankGun = 6, kTargetMediumTank = 13, kTruck = 27,
              kBunker = 254;

class TargetRules : public CombatTest {};

} // namespace

TEST_F(TargetRules, SoftTargets) {
    const int tank = Unit(1, kTargetMediumTank, 5, 5);
    // One point at a single location is enough to make the tank a hard target. The airborne flag
    // set further down overrides it, with the armour still in place.
    gUnit[tank].armour[1][kAmmoAp] = 1;
    const int truck = Unit(1, kTruck, 6, 5);
    const int bunker = Unit(1, kBunker, 7, 5);
    const int squad = Unit(1, kTargetInfantry, 8, 5);
    const int bike = Unit(1, 49, 9, 5);
    EXPECT_FALSE(IsSoftTarget(tank));
    EXPECT_TRUE(IsSoftTarget(truck));
    EXPECT_FALSE(IsSoftTarget(bunker));
    EXPECT_TRUE(IsSoftTarget(squad));
    EXPECT_TRUE(IsSoftTarget(bike));
    EXPECT_TRUE(IsSoftTarget(1001));
    EXPECT_FALSE(IsSoftTarget(-1));
    gUnit[tank].airborne = 1;
    EXPECT_TRUE(IsSoftTarget(tank));
}

TEST_F(TargetRules, HexOrdersBySlot) {
    const int weapon = Weapon(1, 5, 10, 20, 3);
    const int u = Unit(0, kTargetMediumTank, 5, 5);
    Arm(u, 0, weapon, 1);
    Arm(u, 2, weapon, 0, 1);
    gUnit[u].smokeRounds = 2;
    EXPECT_TRUE(WeaponSlotCanEngage(u, kOrderDirectSmoke, 0));
    EXPECT_FALSE(WeaponSlotCanEngage(u, kOrderDirectSmoke, 2)); // warhead 3
    // Slot 2 needs a warhead above 3 for direct smoke: refused at 3, it is accepted at 4. Slot 0
    // is accepted at 3, so the limit is not applied to it.
    gWeaponCache[weapon].warhead = 4;
    EXPECT_TRUE(WeaponSlotCanEngage(u, kOrderDirectSmoke, 2));
    EXPECT_TRUE(WeaponSlotCanEngage(u, kOrderSmokeMission, 3));
    EXPECT_TRUE(WeaponSlotCanEngage(u, kOrderAreaFire, 0));
    EXPECT_FALSE(WeaponSlotCanEngage(u, kOrderAreaFire, 2));
    EXPECT_TRUE(WeaponSlotCanEngage(u, kOrderCluster, 2));
    EXPECT_FALSE(WeaponSlotCanEngage(u, 1005, 0));
    gUnit[u].smokeRounds = 0;
    EXPECT_FALSE(WeaponSlotCanEngage(u, kOrderDirectSmoke, 0));
}

TEST_F(TargetRules, ShapedChargesAgainstInfantryNeedRoundsToSpare) {
    const int weapon = Weapon(1, 5, 10, 20, 3);
    gWeaponCache[weapon].pen[kAmmoAp] = 222;
    gWeaponCache[weapon].kill[kAmmoHe] = 2;
    const int firer = Unit(0, kTargetMediumTank, 5, 5);
    const int squad = Unit(1, kTargetInfantry, 10, 5);
    for (int rounds : {4, 5}) {
        Arm(firer, 0, weapon, 0, rounds);
        EXPECT_EQ(WeaponSlotCanEngage(firer, squad, 0), rounds > 4) << rounds;
    }
    // The slot still holds the 5 rounds from the last pass of the loop, so the refusal comes from
    // the penetration and not from a shortage.
    gWeaponCache[weapon].pen[kAmmoAp] = 90; // plain AP does not engage infantry
    EXPECT_FALSE(WeaponSlotCanEngage(firer, squad, 0));
    // HE in range engages; out of range it does not.
    Arm(firer, 1, weapon, 3);
    EXPECT_TRUE(WeaponSlotCanEngage(firer, squad, 1));
    gWeaponCache[weapon].range = 4;
    EXPECT_FALSE(WeaponSlotCanEngage(firer, squad, 1));
}

TEST_F(TargetRules, ComputerSideWeighsShapedChargesAgainstDugInInfantry) {
    const int weapon = Weapon(1, 5, 10, 40, 3);
    gWeaponCache[weapon].kill[kAmmoHe] = 2;
    // From column 4 the squads at columns 34 and 7 of the same row are 30 and 3 hexes away. Side 0
    // is made the computer's below, so that the draws apply to this firer.
    const int firer = Unit(0, kTargetMediumTank, 4, 5);
    Arm(firer, 0, weapon, 0, 0, 0, 9);
    const int far = Unit(1, kTargetInfantry, 34, 5);
    const int near = Unit(1, kTargetInfantry, 7, 5);
    gUnit[far].dugIn = gUnit[near].dugIn = 1;
    gCompSide = 0;
    // At 30 hexes: 80 in 100 fail the first draw, half the rest the second.
    {
        zrtest::DrawScript script({{99, 79}});
        EXPECT_FALSE(WeaponSlotCanEngage(firer, far, 0));
    }
    // The first draw of 80 just passes, so the second decides: 49 refuses and 50 engages. 98 is
    // the highest value a bound of 99 can give.
    const struct {
        int second;
        bool engages;
    } cases[] = {{49, false}, {50, true}, {98, true}};
    for (const auto& c : cases) {
        zrtest::DrawScript script({{99, 80}, {99, c.second}});
        EXPECT_EQ(WeaponSlotCanEngage(firer, far, 0), c.engages) << c.second;
    }
    {
        zrtest::DrawScript script({}); // close in: always, without a draw
        EXPECT_TRUE(WeaponSlotCanEngage(firer, near, 0));
    }
    // While spotting runs, only within 3 hexes.
    gSpottingBusy = 1;
    // The near squad at exactly 3 hexes is still engaged, so the limit includes 3.
    EXPECT_FALSE(WeaponSlotCanEngage(firer, far, 0));
    EXPECT_TRUE(WeaponSlotCanEngage(firer, near, 0));
    // A guided missile draws against infantry at any range, far or near.
    gWeaponCache[weapon].weaponClass = 13;
    // Spotting is still on, and the far squad is refused on 80 although the near one is engaged on
    // 50. For the near one the missile adds a draw that the weapon skipped before.
    const struct {
        int target, draw;
        bool engages;
    } missile[] = {{far, 80, false}, {near, 49, false}, {near, 50, true}};
    for (const auto& c : missile) {
        zrtest::DrawScript script({{99, c.draw}});
        EXPECT_EQ(WeaponSlotCanEngage(firer, c.target, 0), c.engages) << c.target << " " << c.draw;
    }
    gSpottingBusy = 0;
}

TEST_F(TargetRules, ArmourDefeatedByTheRolledPenetration) {
    const int weapon = Weapon(1, 5, 10, 20, 3);
    gWeaponCache[weapon].pen[kAmmoHeat] = 20; // rolled 20 x 1.15 = 22 (1.15 lies below)
    const int firer = Unit(0, kTargetMediumTank, 5, 5);
    const int owner = Unit(1, kTargetMediumTank, 9, 5);
    for (auto& location : gUnit[owner].armour)
        location[kAmmoHeat] = 30;
    // Penetration equal to the armour is enough: the rolled 22 defeats 22 but not 23. Location 8
    // counts only for a firer on higher ground, so the same 22 there is ignored from the level.
    const struct {
        int thinnest, location;
        bool firerHigh, defeated;
    } cases[] = {
        {22, 7, false, true}, {23, 3, false, false}, {22, 8, false, false}, {22, 8, true, true}};
    for (const auto& c : cases) {
        // Back to 30 all round, which 22 cannot defeat, so that each case has a single thin
        // location and none left from the case before.
        for (auto& location : gUnit[owner].armour)
            location[kAmmoHeat] = 30;
        gUnit[owner].armour[c.location][kAmmoHeat] = uint8_t(c.thinnest);
        gBlock[5 * kMapMaxY + 5].height = c.firerHigh ? 10 : 0;
        zrtest::DrawScript script({{100, 49}}); // the HEAT die: 50, full penetration
        EXPECT_EQ(CanDefeatArmour(weapon, 4, kAmmoHeat, firer, owner), c.defeated)
            << c.thinnest << " at " << c.location;
    }
}

TEST_F(TargetRules, OpFireFilterLearnsFromIncomingFire) {
    const int weapon = Weapon(1, 5, 10, 20, 3);
    gWeaponCache[weapon].pen[kAmmoHeat] = 20;
    const int owner = Unit(0, kTargetMediumTank, 5, 5);
    const int tank = Unit(1, kTargetMediumTank, 12, 5);
    gUnit[tank].armour[1][kAmmoAp] = 5;
    gUnit[tank].armour[0][kAmmoAp] = 70;
    const int squad = Unit(1, kTargetInfantry, 8, 5);
    const int gun = Unit(1, kAntiTankGun, 9, 5);
    OpFireFilter& filter = *OpFireFilterOf(owner);
    filter = OpFireFilter{};
    RecordIncomingFire(owner, squad, 3, weapon); // inactive: nothing
    EXPECT_EQ(filter.range[1], 0);
    filter.active = 1;
    filter.armourMin = 40;
    filter.armourMax = 60;
    filter.range[1] = 5;
    RecordIncomingFire(owner, squad, 3, weapon);
    EXPECT_EQ(filter.range[1], 5); // already beyond 3
    // The distance handed in is what counts, not where the squad stands, 3 hexes off. One is added
    // to it, so 6 is stored as 7. The range is only widened: the 3 above would have given 4
    // against the 5 held.
    RecordIncomingFire(owner, squad, 6, weapon);
    EXPECT_EQ(filter.range[1], 7);
    RecordIncomingFire(owner, gun, 4, weapon);
    EXPECT_EQ(filter.range[3], 5);
    gLastAmmoType = kAmmoHeat;
    {
        zrtest::DrawScript script({{100, 49}});
        RecordIncomingFire(owner, tank, 7, weapon); // 22 defeats the owner's bare armour
    }
    EXPECT_EQ(filter.range[0], 8);
    // The armour taken is the 70 at location 0, not the 5 at location 1. It lies above the old
    // maximum of 60 and moves that bound alone.
    EXPECT_EQ(filter.armourMax, 70);
    EXPECT_EQ(filter.armourMin, 40);
    gUnit[tank].airborne = 1;
    filter.antiAircraftHold = 1;
    RecordIncomingFire(owner, tank, 7, weapon);
    EXPECT_EQ(filter.antiAircraftHold, 0);
}

TEST_F(TargetRules, NamesContainWithoutRegardToCase) {
    EXPECT_TRUE(NameContains("Panzerfaust 60", "FAUST"));
    EXPECT_TRUE(NameContains("bazooka", "Bazooka"));
    EXPECT_FALSE(NameContains("PIAT", "faust"));
    EXPECT_FALSE(NameContains(nullptr, "a"));
    EXPECT_FALSE(NameContains("a", nullptr));
    // Both are read into 120-character buffers: a part beyond them is not found.
    char name[140];
    std::memset(name, 'x', sizeof name);
    // The letters begin at 130, past the 120 characters read; in the second try they fill 110 to
    // 114 and are found.
    std::memcpy(name + 130, "Flame", 6);
    EXPECT_FALSE(NameContains(name, "flame"));
    std::memcpy(name + 110, "Flame", 6);
    EXPECT_TRUE(NameContains(name, "flame"));
}
