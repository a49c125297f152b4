// The computer's choice of a direct-fire target: the firer at (10, 10), its
// enemies along the same row (a target's distance is its column offset),
// the hit chances and armour answers set by each case, scripted draws.
#include "ai/rules/aitargets.h"
#include "ai/tests/aitestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"

#include <string>
#include <vector>

namespace {

// The test turns the kind into record flags: a gun sets only vehicle, a motorised unit only
// motorised, an airborne one both motorised and airborne, and a foot unit none of them.
enum class Kind { kFoot, kMotorised, kGun, kAirborne };

// The defaults describe a ready, visible foot unit one hex east of the firer, so that a case names
// only what differs.
struct Target {
    int unitClass = 1;
    // Signed column offset from the firer: 7 stands in column 17 and -7 in column 3, both at
    // distance 7.
    int d = 1;
    Kind kind = Kind::kFoot;
    int hit = 20;              // every usable slot's hit chance
    // When given, it needs an entry for each of the kWeaponSlots slots, because the test reads
    // them all without looking at the size.
    std::vector<int> slotHits; // per slot, when given
    uint8_t status = kStatusReady;
    bool defeats = false;
    bool seen = true;
    bool missile = false;
    bool armoured = false; // hull side armour, so not a soft target
};

// The default is an uncrewed infantry firer with one usable weapon. A switched-off or knocked-out
// slot should be among the first `slots`, or the case proves nothing about it.
struct Firer {
    int unitClass = 1;
    bool crewed = false;
    int slots = 1;        // usable weapon slots from slot 0
    int switchedOff = -1; // a slot switched off
    int knockedOut = -1;  // a slot knocked out
};

struct TargetCase {
    std::string name;
    Firer firer;
    std::vector<Target> targets;
    int round;
    std::vector<zrtest::ScriptedDraw> draws;
    int chosen; // index into targets, or -1
    // The value AiSelectTargets returns, which is -1 when no target is chosen; a score of 0 still
    // chooses one.
    int score;
};

constexpr int kTargetsInfantry = 1, kInfAt = 2, kAtGun = 6, kTargetsMediumTank = 13, kApc = 25,
              kTruck = 27;
constexpr int kHelicopter = 53, kCrew = 54;

Target Of(int unitClass, int d, Kind kind, int hit = 20) {
    Target t;
    t.unitClass = unitClass;
    t.d = d;
    t.kind = kind;
    t.hit = hit;
    return t;
}

Target Foot(int unitClass, int d, int hit = 20) {
    return Of(unitClass, d, Kind::kFoot, hit);
}

// Each class but the truck gets side armour, which keeps it from counting as a soft target; the
// truck cases depend on this difference.
Target Vehicle(int unitClass, int d, int hit, bool defeats) {
    Target t = Of(unitClass, d, Kind::kMotorised, hit);
    t.defeats = defeats;
    t.armoured = unitClass != kTruck;
    return t;
}

// The target is taken by value, so the change touches only this copy. The plain function pointer
// accepts lambdas without captures only.
Target With(Target t, void (*change)(Target&)) {
    change(t);
    return t;
}

Firer FirerOf(int unitClass, bool crewed = false) {
    Firer f;
    f.unitClass = unitClass;
    f.crewed = crewed;
    return f;
}

// Cases next to each other often sit on both sides of a limit. Infantry 7 hexes away with hit
// chance 20 scores 23, and with 21 scores 24. In the close duel at 4 hexes a draw of 61 gives 48,
// while 60 leaves 23. A script with no draws marks a case where chance plays no part.
const std::vector<TargetCase> kTargetCases = {
    {"NoEnemyInSight",
     Firer{},
     {With(Foot(kTargetsInfantry, 3), [](Target& t) { t.seen = false; })},
     0,
     {},
     -1,
     -1},
    {"EqualScoresGoToTheLowerIndex",
     Firer{},
     {Foot(kTargetsInfantry, 7), Foot(kTargetsInfantry, -7)},
     0,
     {},
     0,
     23},
    {"BetterScoreBeatsTheLowerIndex",
     Firer{},
     {Foot(kTargetsInfantry, 7), Foot(kTargetsInfantry, -7, 21)},
     0,
     {},
     1,
     24},
    {"UnhurtableVehicleScoresZeroAndIsChosen",
     Firer{},
     {Vehicle(kTargetsMediumTank, 4, 50, false)},
     0,
     {},
     0,
     0},
    {"UnhurtableVehicleLosesToAnythingBetter",
     Firer{},
     {Vehicle(kTargetsMediumTank, 4, 50, false), Foot(kTargetsInfantry, 7)},
     0,
     {},
     1,
     23},
    {"MinusOneIsNeverChosen",
     FirerOf(kAtGun, true),
     {With(Foot(kTargetsInfantry, 4), [](Target& t) { t.status = kStatusRouted; })},
     0,
     {},
     -1,
     -1},
    {"EmptySoftTransportFarAwayInRoundSeven",
     Firer{},
     {Vehicle(kTruck, 3, 20, false)},
     7,
     {},
     -1,
     -1},
    {"EmptySoftTransportFarAwayFromRoundEight",
     Firer{},
     {Vehicle(kTruck, 3, 20, false)},
     8,
     {},
     0,
     20},
    {"EmptySoftTransportTwoHexesAway", Firer{}, {Vehicle(kTruck, 2, 20, false)}, 0, {}, 0, 20},
    {"CrewThreeHexesAwayIsNeverChosen", Firer{}, {Foot(kCrew, 3)}, 9, {}, -1, -1},
    {"CrewTwoHexesAway", Firer{}, {Foot(kCrew, 2)}, 9, {{99, 60}}, 0, 23},
    {"SwitchedOffSlotTakesNoPart",
     [] {
         // Slot 0 would hit with 90 but is switched off, so the 20 of slot 1 must decide and give
         // 23, the same score as a firer with that one weapon.
         Firer f;
         f.slots = 2;
         f.switchedOff = 0;
         return f;
     }(),
     {With(Foot(kTargetsInfantry, 7),
           [](Target& t) {
               t.slotHits = {90, 20, 0, 0};
           })},
     0,
     {},
     0,
     23},
    {"KnockedOutSlotTakesNoPart",
     [] {
         // The mirror of the case before: here slot 1 holds the 90 and is knocked out, which
         // leaves the 20 of slot 0.
         Firer f;
         f.slots = 2;
         f.knockedOut = 1;
         return f;
     }(),
     {With(Foot(kTargetsInfantry, 7),
           [](Target& t) {
               t.slotHits = {20, 90, 0, 0};
           })},
     0,
     {},
     0,
     23},
    {"TankAgainstEmptyCarrierDrawsItsScore",
     FirerOf(kTargetsMediumTank),
     {Vehicle(kApc, 5, 50, true)},
     3,
     {{9, 4}},
     0,
     48},
    {"MissileCarrierIsWorthAHundredMore",
     Firer{},
     {With(Vehicle(kApc, 10, 40, true), [](Target& t) { t.missile = true; })},
     8,
     {},
     0,
     140},
    {"InfantryCloseDuelWinsTheDraw", Firer{}, {Foot(kTargetsInfantry, 4)}, 0, {{99, 61}}, 0, 48},
    {"InfantryCloseDuelLosesTheDraw", Firer{}, {Foot(kTargetsInfantry, 4)}, 0, {{99, 60}}, 0, 23},
    {"AirborneTargetTakesTheBestUsableSlot",
     [] {
         // Slot 2 has the best chance, 80, but is switched off. Of the remaining 30 and 45 the
         // higher one is taken, and it is the score as it stands.
         Firer f;
         f.slots = 3;
         f.switchedOff = 2;
         return f;
     }(),
     {With(Of(kHelicopter, 6, Kind::kAirborne),
           [](Target& t) {
               t.slotHits = {30, 45, 80, 0};
           })},
     0,
     {},
     0,
     45},
    {"AirborneTargetNoSlotCanHitIsNeverChosen",
     Firer{},
     {With(Of(kHelicopter, 6, Kind::kAirborne),
           [](Target& t) {
               // The firer has a weapon in slot 0 only, where the chance is 0. The 90 belongs to a
               // slot without a weapon and must not make the helicopter a target.
               t.slotHits = {0, 90, 0, 0};
           })},
     0,
     {},
     -1,
     -1},
    {"RoutedAntiTankGunCloseAndHittable",
     FirerOf(kAtGun, true),
     {With(Of(kAtGun, 5, Kind::kGun, 12), [](Target& t) { t.status = kStatusRouted; })},
     0,
     {},
     0,
     15},
    {"RoutedAntiTankGunHardToHit",
     FirerOf(kAtGun, true),
     {With(Of(kAtGun, 5, Kind::kGun, 9), [](Target& t) { t.status = kStatusRouted; })},
     0,
     {},
     -1,
     -1},
    {"RoutedAntiTankGunElevenHexesAway",
     FirerOf(kAtGun, true),
     {With(Of(kAtGun, 11, Kind::kGun, 50), [](Target& t) { t.status = kStatusRouted; })},
     0,
     {},
     -1,
     -1},
    {"GunAgainstAntiTankGun", FirerOf(kAtGun, true), {Of(kAtGun, 5, Kind::kGun, 30)}, 0, {}, 0, 40},
    {"InfantryAgainstAntiTankGun", Firer{}, {Of(kAtGun, 4, Kind::kGun)}, 0, {}, 0, 81},
    {"GunAgainstCloseInfantryAntiTank", FirerOf(kAtGun, true), {Foot(kInfAt, 3)}, 0, {}, 0, 45},
    {"TankPassesOverFarInfantryInTheOpeningRounds",
     FirerOf(kTargetsMediumTank),
     {Foot(kTargetsInfantry, 6)},
     2,
     {},
     -1,
     -1},
    {"TankTakesFarInfantryFromRoundThree",
     FirerOf(kTargetsMediumTank),
     {Foot(kTargetsInfantry, 6)},
     3,
     {},
     0,
     20},
};

class TargetChoice : public AiTest, public ::testing::WithParamInterface<TargetCase> {};

// Builds the firer and its enemies from the case, then checks both results of AiSelectTargets: the
// returned score and the target it stores in the firer's record.
TEST_P(TargetChoice, ChoosesTheBestScoredEnemy) {
    const TargetCase& c = GetParam();
    const int firer = AiUnit(0, c.firer.unitClass, 10, 10);
    UnitRecord& f = gUnit[firer];
    f.vehicle = c.firer.crewed ? 1 : 0;
    for (int slot = 0; slot < c.firer.slots; ++slot)
        Give(firer, slot, 1 + slot);
    if (c.firer.switchedOff >= 0) f.fireEnabled[c.firer.switchedOff] = 0;
    if (c.firer.knockedOut >= 0) f.knockedOut[c.firer.knockedOut] = 1;
    // A stale value that is no unit of the case: the expected -1 can then appear only if the call
    // itself clears the old target.
    f.target = 555;

    std::vector<int> targets;
    for (const Target& t : c.targets) {
        // Units are created in list order, so the earlier target has the lower index, on which the
        // tie case relies.
        const int u = AiUnit(1, t.unitClass, 10 + t.d, 10);
        UnitRecord& r = gUnit[u];
        r.status = t.status;
        r.motorised = t.kind == Kind::kMotorised || t.kind == Kind::kAirborne ? 1 : 0;
        r.vehicle = t.kind == Kind::kGun ? 1 : 0;
        r.airborne = t.kind == Kind::kAirborne ? 1 : 0;
        // Any side armour above zero would do here; whether the firer's rounds defeat it comes
        // from SetDefeats and not from this thickness.
        if (t.armoured) r.armour[1][kAmmoAp] = 30;
        // Class 13 is the missile. Its cache slot 9 stays clear of the firer's weapons, which take
        // cache slots from 1 up to 3.
        if (t.missile) Give(u, 1, 9, 13);
        if (t.slotHits.empty())
            SetHitChance(u, t.hit);
        else
            for (int slot = 0; slot < kWeaponSlots; ++slot)
                SetHitChance(u, slot, t.slotHits[slot]);
        SetDefeats(u, t.defeats);
        if (t.seen) See(firer, u);
        // The cases name targets by position in their list; this keeps the unit number for each
        // position.
        targets.push_back(u);
    }

    zrtest::DrawScript draws(c.draws);
    EXPECT_EQ(AiSelectTargets(firer, c.round), c.score);
    EXPECT_EQ(gUnit[firer].target, c.chosen < 0 ? -1 : targets[c.chosen]);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, TargetChoice, ::testing::ValuesIn(kTargetCases),
                         [](const auto& info) { return info.param.name; });

struct MissileCase {
    std::string name;
    int weaponClass;
    int slot;
    bool switchedOn;
    bool expected;
};

class MissileTest : public AiTest, public ::testing::WithParamInterface<MissileCase> {};

// Slot 0 always holds an ordinary weapon, so the search has to go on past it to find the class 13
// weapon in a later slot.
TEST_P(MissileTest, LooksAtEveryWeaponWhetherSwitchedOnOrNot) {
    const MissileCase& c = GetParam();
    const int u = AiUnit(1, kInfAt, 5, 5);
    Give(u, 0, 3, 1);
    Give(u, c.slot, 4, c.weaponClass);
    // Switching the slot off must not change the answer: the question is what the unit carries,
    // not what it may fire now.
    gUnit[u].fireEnabled[c.slot] = c.switchedOn ? 1 : 0;
    EXPECT_EQ(HasAntiTankMissile(u), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissileTest,
                         ::testing::Values(MissileCase{"MissileInTheLastSlot", 13, 3, true, true},
                                           MissileCase{"MissileSwitchedOff", 13, 2, false, true},
                                           MissileCase{"ClusterBombIsNoMissile", 14, 1, true,
                                                       false},
                                           MissileCase{"NoMissile", 1, 1, true, false}),
                         [](const auto& info) { return info.param.name; });

// Catches a search that takes the reference of an empty slot for cache slot 0 and so finds a
// missile the unit does not have.
TEST_F(AiTest, AnEmptyWeaponSlotIsNoMissile) {
    const int u = AiUnit(1, kInfAt, 5, 5);
    Weapon(0, 13, 50, 10, 1); // cache slot 0 holds a missile, but no slot points at it
    EXPECT_FALSE(HasAntiTankMissile(u));
}

} // namespace
