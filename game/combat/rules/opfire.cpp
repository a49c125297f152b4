/*
 * Decides whether a unit shoots at an enemy outside its own turn and, if so, makes the shot.
 * DecideOpFire is a chain of refusals: it checks the pair, picks a slot, then asks the rules for
 * armour, concealment, long range and aircraft, where one refusal ends it with 0. A close assault
 * or a shot that went off gives 1. Many rules draw random numbers, so the same pair may get
 * different answers and moving a step changes the odds. The ammunition must be set before the hit
 * chance is computed, and the firer's target before ReactionFire. The functions outside the
 * unnamed namespace also serve the filtered decision.
 */
#include "combat/rules/opfire.h"

#include "combat/rules/ammochoice.h"
#include "combat/rules/closeassault.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/opfirefilter.h"
#include "combat/rules/penetration.h"
#include "combat/rules/shots.h"
#include "combat/rules/targetrules.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kHelicopterClass = 53;
constexpr int kCrewClass = 54;
constexpr int kLevelBomberClass = 62;
constexpr int kLightAircraftClass = 50;
constexpr int kInfantryWeapon = 1;
constexpr int kFlakWeapon = 4;
constexpr int kAutoCannon = 19;
// Stands in for the hex distance while an air attack is underway, so only weapons and fire limits
// reaching 50 can answer it.
constexpr int kAirAttackRange = 50;

bool NeverOpFires(int c) {
    return ClassIn(c, {44, 50, 61, 62, 243});
}
bool IsConcealedGunClass(int c) {
    return ClassIn(c, {6, 8, 22, 128, 157, 158, 181});
}
bool IsAntiTankGunClass(int c) {
    return ClassIn(c, {6, 8, 157, 158, 238});
}
bool IsScoutClass(int c) {
    return ClassIn(c, {55, 56, 57, 58, 63, 80, 81, 82, 94, 101, 150, 168, 212, 216, 225, 247});
}
bool IsTransportOrGliderClass(int c) {
    return ClassIn(c, {47, 60, 61, 255});
}
bool IsInfantryAntiTankClass(int c) {
    return ClassIn(c, {2, 142, 146, 206, 217});
}
bool IsCloseSupportVehicleClass(int c) {
    return ClassIn(c, {15, 17, 18, 36, 37, 39, 104, 105, 106, 121, 122, 124, 129, 130, 139});
}
bool IsLongRangeVehicleClass(int c) {
    return ClassIn(c, {15,  23,  24,  25,  26,  27,  28,  33,  34,  39,  52, 56,
                       104, 105, 106, 108, 125, 126, 127, 130, 136, 138, 167});
}
bool IsIndirectFireClass(int c) {
    return ClassIn(c, {5, 38, 133, 137, 151, 152, 153, 200, 201, 202, 242});
}
// Strike aircraft and transports that an auto cannon does not engage.
bool IsBigAircraftClass(int c) {
    return ClassIn(c, {62, 44, 243, 61, 60});
}

bool IsUsableSlot(const UnitRecord& u, int slot) {
    return u.weapon[slot] >= 0 && u.fireEnabled[slot] != 0 && u.knockedOut[slot] == 0;
}

bool IsConcealed(int unit) {
    return gLoc[unit].hidden == 1;
}

int MoveKindOf(int unit) {
    return UnitClassMobility[gUnit[unit].unitClass];
}

bool IsVehicleTarget(int target) {
    // This is a span over the order of the move kinds: a kind inserted between the two ends would
    // count as a vehicle here and in all the penetration steps that ask.
    const int mk = MoveKindOf(target);
    return mk >= kMobWheeledArmour && mk <= kMobAmphibious;
}

int SteelArmour(const UnitRecord& u, int location) {
    return u.armour[location][kAmmoAp];
}

bool IsHelicopter(int unit) {
    return gUnit[unit].unitClass == kHelicopterClass;
}

bool NearAnObjective(int unit) {
    // One objective within 4 hexes is enough; the order of the objectives has no effect.
    for (int i = 0; i < kObjectiveCount; ++i)
        if (HexDistance(gLoc[unit].x, gLoc[unit].y, gScenario.objectiveX[i],
                        gScenario.objectiveY[i]) < 5)
            return true;
    return false;
}

// Whether one of the target's weapons threatens the armoured firer's sides.
bool TargetThreatensFirer(int F, int T, int r) {
    const UnitRecord& f = gUnit[F];
    const UnitRecord& t = gUnit[T];
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const int weapon = t.weapon[slot];
        if (weapon <= 0) continue;
        const int wc = WeaponRecordOf(weapon).weaponClass;
        // These weapon classes count as a threat without any look at penetration or armour.
        if (wc == 13 || wc == 8 || wc == 9) return true;
        if (wc == kInfantryWeapon) continue;
        // The roles are swapped here: the ammunition is the one the target would choose against
        // the firer, at the same range.
        const int k = ChooseAmmoType(T, slot, F, nullptr, -1);
        const int p = PenetrationAtRange(weapon, r, k);
        if (k == kAmmoHeat) {
            // HEAT is measured against the HEAT armour and other ammunition against the steel
            // armour, at locations 1 and 5. Reaching the lower of the two is enough: penetration 8
            // against 7 and 10 is a threat.
            if (p >= f.armour[1][kAmmoHeat] || p >= f.armour[5][kAmmoHeat]) return true;
        } else if (p >= SteelArmour(f, 1) || p >= SteelArmour(f, 5)) {
            return true;
        }
    }
    return false;
}

// The armour rules of an armoured firer: whether it engages the target.
bool ArmourRulesEngage(int F, int T, int r) {
    const UnitRecord& t = gUnit[T];
    const bool concealed = IsConcealed(F);
    if (TargetThreatensFirer(F, T, r)) return true;
    // A target with a passenger is worth a shot at medium range; a concealed firer waits until it
    // is within 6 hexes.
    if (t.passenger >= 0 && (concealed ? r < 7 : r < Random(5) + 10)) return true;
    if (NearAnObjective(T)) return true;
    const int catT = ClassCategoryOf(t.unitClass);
    // Soft or thinly armoured targets are engaged only within a reach that depends on the firer.
    // Failing it is not yet a refusal, since the last line may still accept the target.
    if (IsSoftTarget(T) || catT == kCatCarrier || catT == kCatSoft || SteelArmour(t, 0) < 6) {
        if (concealed) {
            if (r < 6) return true;
        } else if (IsCloseSupportVehicleClass(gUnit[F].unitClass)) {
            if (r < Random(10) + 20) return true;
        } else if (r < Random(10) + 10) {
            return true;
        }
    }
    // Targets of the armour category and these two classes are engaged at whatever range the
    // caller let through.
    return catT == kCatArmour || t.unitClass == 41 || t.unitClass == 48;
}

// A concealed firer keeps quiet before a hard target unless its best slot
// has a fair chance.
bool HidesFromHardTarget(int F, int T, int r, bool engaged) {
    if (IsSoftTarget(T) || !IsConcealed(F) || r < 2) return false;
    const int s2 = BestSlotAgainst(F, r, T);
    // Having no slot for the target keeps the firer hidden even when the armour rules chose to
    // engage.
    if (s2 == -1) return true;
    const int h2 = ComputeHitChance(F, gUnit[F].weapon[s2], T, r, s2);
    // The engaged flag waives only this chance test. DecideOpFire sets it for firers of the armour
    // category alone, so others must reach the drawn threshold.
    return !engaged && h2 < Random(8) + 40;
}

// A concealed firer lets an unescorted soft vehicle pass.
bool LetsSoftVehiclePass(int F, int T, int r, int b, bool engaged) {
    const UnitRecord& t = gUnit[T];
    if (!t.motorised || t.airborne || !IsSoftTarget(T) || t.passenger >= 0) return false;
    if (!IsConcealed(F) || engaged || (IsHelicopter(T) && r < 2)) return false;
    // Machine guns are judged here and skip the stricter tests below: they hold only if the chance
    // is under 20 and the range is long as well.
    if (IsMachineGunClass(gUnit[F].unitClass)) return b < 20 && r > Random(3) + 7;
    // For other firers either failing is enough to hold, so the target must be both close and
    // likely to be hit.
    if (b < Random(10) + 50) return true;
    return r > Random(3) + 3;
}

// An anti-tank gun saves itself for armour.
bool AntiTankGunHolds(int F, int T, int r) {
    const UnitRecord& t = gUnit[T];
    if (!IsAntiTankGunClass(gUnit[F].unitClass) || t.airborne) return false;
    // A concealed gun is settled on this line: a motorised target is not held back by this rule,
    // others are unless very near.
    if (IsConcealed(F)) return !t.motorised && r > Random(3) + 1;
    // An unconcealed gun holds only against distant soft targets, and the higher threshold makes
    // it hold less often when they are motorised.
    if (IsSoftTarget(T) && r > Random(5) + 12) return Random(99) > (t.motorised ? 70 : 50);
    return false;
}

// Shots at long range with a poor chance are not worth giving the position away.
bool LongRangeHolds(int F, int T, int r, int b) {
    const UnitRecord& f = gUnit[F];
    const UnitRecord& t = gUnit[T];
    const bool concealed = IsConcealed(F);
    if (t.airborne || IsAircraftTarget(T)) {
        // Against flyers this rule matters only for a poor chance beyond 3 hexes. With b at 10 the
        // shot is not held here, whatever the range.
        if (!(b <= 9 && r > 3 && (r >= Random(5) + 6 || concealed))) return false;
    }
    if (b < 1) return true;
    // Leaves near shots alone: an unconcealed firer that is no vehicle, 8 hexes from an
    // unmotorised target, is not held, but at 9 hexes the tests below apply.
    if (!((!concealed && r >= 9) || (concealed && r >= 4) || t.motorised || f.vehicle))
        return false;
    const int catT = ClassCategoryOf(t.unitClass);
    if (RollDie(3) + RollDie(3) + 6 < r && f.motorised &&
        (catT == kCatInfantry || catT == kCatSupport)) {
        if (IsLongRangeVehicleClass(f.unitClass)) {
            if (b < Random(8) + 8 && r > Random(5) + 15) return true;
        } else if (b < Random(10) + 6 && r > Random(3) + 10) {
            return true;
        }
    }
    // At 12 hexes a b of 14 is poor and 15 is not. A target that is Retreating or worse is poor at
    // any range.
    const bool poor = (r > 10 && b < 15) || (r > 20 && b < 10) || (r > 30 && b < 5) ||
                      t.status >= kStatusRetreating;
    if (poor) {
        // Only an airborne target can be fired on despite a poor verdict: b of 5 at 12 hexes goes
        // on, because 3 or more is enough up to 15 hexes.
        const bool goesOn = t.airborne && ((b >= 10 && Random(99) > 10) || (b >= 3 && r <= 15) ||
                                           (b >= 4 && Random(99) > 50 && r <= Random(10) + 20));
        if (!goesOn) return true;
    }
    if (concealed && r > 20 && b < 20 && !t.airborne && Random(99) > 33) return true;
    return concealed && r > 20 && b < 5 && t.airborne && IsAntiAircraftClass(f.unitClass);
}

bool IsFlakWeapon(int weapon) {
    const int wc = WeaponRecordOf(weapon).weaponClass;
    return wc == kFlakWeapon || wc == kAutoCannon;
}

// The rules for an aircraft target; may change the weapon W. True refuses.
bool AircraftRulesHold(int F, int T, int r, int n, int b, int& W) {
    const UnitRecord& f = gUnit[F];
    const UnitRecord& t = gUnit[T];
    const bool aa = IsAntiAircraftClass(f.unitClass);
    const bool heli = IsHelicopter(T);
    // This stays the record of the weapon passed in, even after W is exchanged below; later tests
    // on the new weapon must look its record up again.
    const WeaponRecord& w = WeaponRecordOf(W);
    const int wh = w.warhead;
    const bool rifleAtHelicopter = heli && r < 3 && w.weaponClass == kInfantryWeapon;
    // Firers outside the anti-aircraft classes need at least 4 shots, except an infantry weapon
    // against a helicopter within 2 hexes.
    if (!aa && n < 4 && !rifleAtHelicopter) return true;
    // A small warhead reaches these aircraft only over half its range, and only if that range is
    // 30 or more: with range 40 it may fire at 20 hexes but not at 21.
    if ((t.unitClass == kLevelBomberClass ||
         (t.unitClass == kLightAircraftClass && gScenario.year > 70)) &&
        wh < 2 && (r > w.range / 2 || w.range < 30))
        return true;
    // The warhead sets a minimum distance: a warhead of 3 needs at least 5 hexes. Infantry weapons
    // and auto cannon are exempt against helicopters.
    if (r < wh + 2 && !(heli && (w.weaponClass == kInfantryWeapon || w.weaponClass == kAutoCannon)))
        return true;
    if (r < w.sabotRange && !gAirAttackUnderway) return true;
    // Builds the score that the draw must not exceed. Experience 40 outside the anti-aircraft
    // classes with b at 12 gives 70, halved to 35 during an air attack.
    int e = f.experience;
    if (aa) e += Random(5) + 5;
    if (b >= 10) e += 30;
    if (b < 3) e -= 5;
    if (gAirAttackUnderway) e /= 2;
    if (Random(90) > e) return true;
    // An auto cannon leaves the big aircraft and the transports alone.
    if (w.weaponClass == kAutoCannon && IsBigAircraftClass(t.unitClass)) return true;
    // Once such a firer has shots on its total, experience is matched against a draw from 1000
    // instead of 90, so it seldom goes on firing at longer range.
    if (wh < 2 && r > 3 && !aa && f.shotsTotal > 0 && Random(1000) > f.experience) return true;
    if (!IsFlakWeapon(W) && !aa) {
        // Takes the first flak weapon after slot 0, not the one with the longest reach. The caller
        // sees the change through W and checks its range afterwards.
        for (int slot = 1; slot < kWeaponSlots; ++slot)
            if (f.weapon[slot] >= 0 && IsFlakWeapon(f.weapon[slot])) {
                W = f.weapon[slot];
                break;
            }
    }
    // Without flak, a firer that is neither anti-aircraft nor infantry is left with one case: an
    // infantry weapon against a helicopter within 2 hexes.
    if (!aa && ClassCategoryOf(f.unitClass) != kCatInfantry && !IsFlakWeapon(W)) {
        const bool rifle = heli && r < 3 && WeaponRecordOf(W).weaponClass == kInfantryWeapon;
        if (!rifle) return true;
    }
    return false;
}

// Step one: who may fire at all.
bool MayDecide(int F, int T) {
    // Both numbers must pass these bounds before the records are touched, as gUnit is indexed
    // directly below.
    if (F < 0 || T < 0 || F >= gUnitCount || T >= gUnitCount) return false;
    if (F >= kMaxUnits || T >= kMaxUnits) return false;
    const UnitRecord& f = gUnit[F];
    const UnitRecord& t = gUnit[T];
    // Waiting reinforcements and carried units cannot fire. Only the firer is tested for this; the
    // target just has to be in use.
    if (!f.inUse || !t.inUse || f.reinforceTurn != 0 || f.carrier >= 0) return false;
    if (f.side == t.side || f.landingState == 1) return false;
    return !NeverOpFires(f.unitClass);
}

} // namespace

bool IsAircraftTarget(int target) {
    return MoveKindOf(target) == kMobAir;
}

bool BeyondOpFireSight(int firer, int target, int r) {
    // The limit is the larger of visibility and vision: with visibility 10 and vision 15, a target
    // at 12 hexes is still in sight.
    if (r <= gScenario.visibility) return false;
    if (IsAircraftTarget(target) && gUnit[firer].fireControl >= 100) return false;
    return r > gUnit[firer].vision;
}

bool SparesFleeingTarget(int firer, int target, int r) {
    const UnitRecord& t = gUnit[target];
    if (t.status < kStatusRetreating) return false;
    // Compares categories by number, so their order matters. This case applies at every range and
    // in the rout phase too.
    if (ClassCategoryOf(t.unitClass) > 2 && ClassCategoryOf(gUnit[firer].unitClass) < 2)
        return true;
    return gRoutPhaseActive == 0 && r > 4;
}

bool TryOpFireAssault(int firer, int target, int r0) {
    const UnitRecord& f = gUnit[firer];
    const UnitRecord& t = gUnit[target];
    const bool infantry =
        ClassCategoryOf(f.unitClass) == kCatInfantry || IsInfantryAntiTankClass(f.unitClass);
    if (!infantry || r0 < 0 || r0 > 1 || f.status != kStatusReady || t.airborne) return false;
    // Suppression works against the assault: the higher it is, the more draws refuse.
    if (Random(6) <= f.suppression) return false;
    if (MoveKindOf(target) <= 0 || SteelArmour(t, 0) <= 0) return false;
    // The outcome is not read. The caller ends its decision with 1 once the assault has been
    // called, and does not fire as well.
    CloseAssault(firer, target, 0);
    return true;
}

int OpFireAmmo(int firer, int weapon, int target) {
    int k = kAmmoHe;
    if (IsVehicleTarget(target)) {
        // Only the weapon of slot 0 gets the full ammunition choice; others take AP if they have
        // any AP penetration, else HE. The match is by weapon number, not by slot.
        if (weapon == gUnit[firer].weapon[0])
            k = ChooseAmmoType(firer, 0, target, nullptr, -1);
        else
            k = WeaponRecordOf(weapon).pen[kAmmoAp] > 0 ? kAmmoAp : kAmmoHe;
    }
    if (k == kAmmoNone) k = kAmmoHe;
    gShotAmmo = uint8_t(k);
    return k;
}

bool PoorOpFireChance(int h, int target, int r) {
    // The draw comes first and is made for targets that are not vehicles too; reordering the tests
    // would change how many random numbers are used.
    return h < Random(4) + 4 && IsVehicleTarget(target) && r > 3;
}

bool ArmourTooThickAtRange(int firer, int weapon, int target, int r, int ammo) {
    if (!IsVehicleTarget(target)) return false;
    const int p = PenetrationAtRange(weapon, r, ammo);
    const int d =
        HexDirectionSet(nullptr, gLoc[target].x, gLoc[target].y, gLoc[firer].x, gLoc[firer].y);
    const int f = gLoc[target].dir[0];
    // Compares the direction from target to firer with the target's facing. Facing 1 and direction
    // 1 give location 0, direction 4 gives 3, and the rest give 1. Both signs are tested because
    // directions wrap round.
    const int location = d == f ? 0 : (d == f - 3 || d == f + 3) ? 3 : 1;
    return p + Random(6) < SteelArmour(gUnit[target], location) && r > 20;
}

bool RefusesNewTarget(int firer, int target) {
    UnitRecord& f = gUnit[firer];
    if (f.target != target) {
        // The more shots the firer has on its total, the likelier it stays with its old target.
        // The same target again skips this draw.
        if (Random(15) < f.shotsTotal) return true;
        f.shotsThisTurn = 0;
    }
    f.target = int16_t(target);
    return false;
}

// A reaction counts as fire only when the fire command fired: a refusal
// counted as fire would start the return-fire chain against a unit that
// never shot, and the filtered decision reports it the same way.
int ReactionFire(int firer) {
    // The fire command leaves its flag alone on some refusals: start it clear.
    gFiredThisOrder = 0;
    FireUnitWeapons(firer, -1);
    return gFiredThisOrder ? 1 : 0;
}

int LongestReachSlot(int unit, int target) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits || !IsUnitSlot(target)) return -1;
    const UnitRecord& u = gUnit[unit];
    const bool picky = !IsSoftTarget(target) && IsConcealed(unit);
    int best = 0, s = -1;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        if (!IsUsableSlot(u, slot)) continue;
        const WeaponRecord& w = WeaponRecordOf(u.weapon[slot]);
        if (RoundsLeft(unit, slot, -1) <= 0 || ShotsAvailable(unit, slot, true) <= 0) continue;
        // The comparison is strict, so of two slots with equal range the lower one wins, and a
        // weapon of range 0 is not chosen.
        if (w.range <= best) continue;
        // A concealed firer facing a hard target accepts only a slot with suitable ammunition: HE
        // with penetration 5 is passed over against front armour of 6.
        if (picky) {
            const int k = ChooseAmmoType(unit, slot, target, nullptr, -1);
            if (k == kAmmoNone) continue;
            if (k == kAmmoHe &&
                (w.pen[kAmmoHe] == 0 || w.pen[kAmmoHe] < SteelArmour(gUnit[target], 0)))
                continue;
            if (RoundsLeft(unit, slot, k) <= 0) continue;
        }
        s = slot;
        best = w.range;
    }
    return s;
}

int AntiAircraftSlot(int unit, int target) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(target)) return -1;
    const UnitRecord& u = gUnit[unit];
    const int d = HexDistance(gLoc[unit].x, gLoc[unit].y, gLoc[target].x, gLoc[target].y);
    int best = -1, s = -1;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        if (!IsUsableSlot(u, slot)) continue;
        const WeaponRecord& w = WeaponRecordOf(u.weapon[slot]);
        // Infantry weapons qualify only against helicopters in reach and under 11 hexes. Flak is
        // not checked for distance here; DecideOpFire does that later.
        const bool rifle = w.weaponClass == kInfantryWeapon && w.range >= 3 && d <= w.range &&
                           d < 11 && IsHelicopter(target);
        const bool flak = w.weaponClass == kFlakWeapon || w.weaponClass == kAutoCannon;
        if ((rifle || flak) && w.range > best) {
            s = slot;
            best = w.range;
        }
    }
    return s;
}

int AnySlotPenetrates(int unit, int target) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(target)) return -1;
    const UnitRecord& t = gUnit[target];
    if (!t.motorised || t.airborne || IsSoftTarget(target)) return 1;
    const UnitRecord& u = gUnit[unit];
    const int d = UnitDistance(unit, target);
    int result = -1;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const int weapon = u.weapon[slot];
        if (weapon <= 0 || ShotsAvailable(unit, slot, false) <= 0) continue;
        // A success does not end the search, so each loaded type tried makes its own roll; leaving
        // early would change the number of rolls.
        auto test = [&](int type) {
            if (u.ammo[slot][type] > 0 && CanDefeatArmour(weapon, d, type, unit, target))
                result = 1;
        };
        // HEAT and sabot are tried for the first slot only.
        if (slot == 0) {
            test(kAmmoHeat);
            test(kAmmoSabot);
        }
        test(kAmmoAp);
        test(kAmmoHe);
    }
    return result;
}

int DecideOpFire(int F, int T) {
    if (!MayDecide(F, T)) return 0;
    UnitRecord& f = gUnit[F];
    const UnitRecord& t = gUnit[T];
    const bool aircraft = IsAircraftTarget(T);
    const OpFireFilter* filter = OpFireFilterOf(F);
    // Aircraft stay with the rules below even when the filter is active; the filter then has its
    // say only through its anti-aircraft hold.
    if (filter && filter->active != 0 && !aircraft) return DecideFilteredOpFire(F, T);

    const int r0 = UnitDistance(F, T);
    // Both distances are kept: r drives the range rules, while the assault and the choice of the
    // best weapon need the true distance r0.
    const int r = gAirAttackUnderway ? kAirAttackRange : r0;
    const bool concealed = IsConcealed(F);
    const int catF = ClassCategoryOf(f.unitClass);
    const int catT = ClassCategoryOf(t.unitClass);
    if (r > f.maxFireRange || BeyondOpFireSight(F, T, r)) return 0;
    if (IsConcealedGunClass(f.unitClass) && (catT == kCatInfantry || catT == kCatSupport) &&
        concealed && r > 6)
        return 0;
    if (IsScoutClass(f.unitClass) && concealed && r > 1) return 0;
    if (aircraft && concealed && gScenario.mission[f.side & 1] > 1 && gScenario.turn < 15 &&
        r > 4 && !IsAntiAircraftClass(f.unitClass) && !IsTransportOrGliderClass(t.unitClass))
        return 0;

    const int s = aircraft ? AntiAircraftSlot(F, T) : LongestReachSlot(F, T);
    // Without a usable slot an assault is the last resort. The later attempt is reached only with
    // a slot, so a decision tries at most once.
    if (!aircraft && s == -1 && TryOpFireAssault(F, T, r0)) return 1;
    if (s == -1) return 0;
    int W = f.weapon[s];
    const int n = ShotsAvailable(F, s, false);
    // An adjacent firer without shots goes on, because it may still assault.
    if (n < 1 && r > 1 && !aircraft) return 0;
    if (SparesFleeingTarget(F, T, r)) return 0;
    if (t.unitClass == kCrewClass && Random(5) + 5 < r) return 0;
    bool engaged = false;
    if (catF == kCatArmour && !aircraft) {
        engaged = ArmourRulesEngage(F, T, r);
        if (!engaged) return 0;
    }
    if (TryOpFireAssault(F, T, r0)) return 1;
    const int b = CanFireAtTarget(F, T);
    if (HidesFromHardTarget(F, T, r, engaged)) return 0;
    if (LetsSoftVehiclePass(F, T, r, b, engaged)) return 0;
    if (AntiTankGunHolds(F, T, r)) return 0;
    if (LongRangeHolds(F, T, r, b)) return 0;
    if (r > 1 && (catF == kCatInfantry || catF == kCatSupport) && concealed &&
        WeaponRecordOf(W).weaponClass == kInfantryWeapon && t.motorised)
        return 0;
    if (aircraft && filter && filter->active == 1 && filter->antiAircraftHold != 0) return 0;
    if (aircraft && AircraftRulesHold(F, T, r, n, b, W)) return 0;
    // A hard ground target replaces the weapon with the longest reach by the best one against it,
    // which may be none; hence the test for -1 before its record is read.
    if (!IsSoftTarget(T) && !aircraft) W = BestWeaponAgainst(F, r0, T);
    if (W == -1 || WeaponRecordOf(W).range < r) return 0;
    if (IsIndirectFireClass(f.unitClass)) return 0;
    // The target field also holds order codes. This must stand before RefusesNewTarget, which
    // would overwrite the order.
    if (f.target == kOrderBombard || f.target == kOrderSmokeMission) return 0;
    const int k = OpFireAmmo(F, W, T);
    if (PoorOpFireChance(ComputeHitChance(F, W, T, r, s), T, r)) return 0;
    if (ArmourTooThickAtRange(F, W, T, r, k)) return 0;
    if (RefusesNewTarget(F, T)) return 0;
    if (AnySlotPenetrates(F, T) < 1) return 0;
    return ReactionFire(F);
}
