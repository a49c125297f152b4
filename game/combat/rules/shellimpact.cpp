/*
 * Applies one round to the units in play on a hex. ShellImpactOnHex reads the firer's current
 * target once, because area fire and cluster orders change the odds, and then sends soft units on
 * the ground to SoftOnGround and all others to ArmourOrAirborne. Both put on suppression first,
 * adjust a hit value step by step, set gShotRange to 99 and hand the result to the hit resolution.
 * Shell-proof aircraft drop out just before that last step, so they still take the suppression.
 * The steps mix additions, whole-number fractions and random draws, so their order affects the
 * result.
 */
#include "combat/rules/shellimpact.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/hardfire.h"
#include "combat/rules/hitresolution.h"
#include "combat/rules/softhits.h"
#include "combat/rules/suppression.h"
#include "combat/rules/targetrules.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/experience.h"
#include "orders/rules/orderservices.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kAmmoCarrierClass = 56;

// Aircraft, landed or flying, are never hit by a shell.
bool IsShellProofAircraft(int unitClass) {
    return ClassIn(unitClass, {44, 243, 60, 50, 61, 62, 47, 255});
}

// Heavy rockets, bombers and fire weapons strike soft units harder.
bool StrikesHard(const ShellRound& r) {
    return ClassIn(r.firerClass, {62, 151, 137}) || (r.firerClass == 43 && r.kill > 10) ||
           ClassIn(r.weaponClass, {18, 9, 8});
}

// The artillery effectiveness preference counts in whole hundreds.
int ArtyEffect() {
    // Whole-number division drops the remainder: 250 counts as 2, and anything from 0 to 99 counts
    // as 0.
    return gPref[kPrefArtyEffect] / 100;
}

bool IsReady(int unit) {
    return gUnit[unit].status == kStatusReady;
}

// Passengers riding outside the carrier may be thrown off.
bool RidersExposed(int unit) {
    const UnitRecord& i = gUnit[unit];
    // The slot test also tells whether a passenger is still aboard, so a second call after an
    // unloading gives a fresh answer.
    return IsUnitSlot(i.passenger) && (HexAt(gLoc[unit].x, gLoc[unit].y).flags & kHexWater) == 0 &&
           i.protectedCarrier == 0 && gLoc[unit].altitude <= 0;
}

void SoftOnGround(const ShellRound& r, int unit, int firerTarget) {
    UnitRecord& i = gUnit[unit];
    const bool areaFire = firerTarget == kOrderAreaFire;
    if (gLoc[unit].hidden || (i.offMapNow && IsReady(unit))) {
        // An ordinary round adds its point without a draw; unseen area fire does so only on a roll
        // of 1 in three. The unit is not spared afterwards, as the steps below still apply to it.
        if (!(areaFire && r.noSight) || RollDie(3) == 1) AddSuppressionIfReady(unit, 1);
    }
    if (i.status == kStatusRetreating && Random(99) > 66) AddSuppression(unit, Random(2) + 1);
    if (IsReady(unit)) {
        if (i.dugIn)
            AddSuppressionIfReady(unit, 1);
        else {
            // The draw by three comes first, then the one by the hexes moved.
            const int first = Random(3);
            // C++ does not fix the order in which the operands of a sum are evaluated, so the
            // first draw is kept in its own variable.
            AddSuppressionIfReady(unit, first + Random(i.hexesMoved) + 2);
        }
    }
    if (Random(99) > i.morale) AddSuppression(unit, 1);
    gShotRange = 99;

    const int q = ArtyEffect();
    const int v = r.warhead;
    if (i.motorised) {
        // With size 4, kill 10, warhead 8 and effect 1, this gives 12 + 10 + 15 + 4 = 41. Dug in,
        // that becomes about 28. Unseen area fire multiplies by 0.8 and then 0.5.
        int b = int((3 * i.size + 10 + 1.5 * r.kill + v / 2) * q);
        if (i.unitClass == kAmmoCarrierClass || ClassIn(r.firerClass, {62, 243, 151, 137}) ||
            (r.firerClass == 43 && r.kill > 10) || ClassIn(r.weaponClass, {18, 9, 8}))
            b += 15;
        if (i.dugIn) b = TimesFraction(b, 0.7);
        if (areaFire) {
            b = TimesFraction(b, 0.8);
            if (r.noSight) b = TimesFraction(b, 0.5);
        }
        if (IsShellProofAircraft(i.unitClass)) return;
        // The value serves twice: as the chance that the hit goes in at 200, and otherwise as the
        // strength itself.
        ApplyHitsToSoftTarget(unit, r.kill, v, Random(250) < b ? 200 : b, r.firer);
        return;
    }

    int k = r.kill;
    // These bonuses come before e is worked out, so they raise both the hit value and the kill
    // value. A class 151 firer with kill 10 and warhead 8 against a moving unit reaches 10 + 10 +
    // 8 + 15 = 43.
    if (gBombardmentActive || StrikesHard(r)) {
        k += 10;
        if (ClassIn(r.firerClass, {151, 137, 43})) {
            k += v;
            if (i.hexesMoved > 0) k += 15;
        }
        if (ClassIn(r.weaponClass, {18, 9, 8})) k += 15;
    }
    // Size 3, kill 10, warhead 8, no movement and effect 1 give 6 + 10 + 4 + 20 = 40. The
    // additions below are not scaled by the preference, so they still count when the effect is 0.
    int e = q * (2 * i.size + k + 20 * i.hexesMoved + v / 2 + 20);
    if (!i.dugIn) e += 5;
    if (i.status == kStatusRetreating) e += i.dugIn ? 3 : 6;
    if (i.status == kStatusRouted) e += i.dugIn ? 5 : 15;
    // The warhead size is itself the chance of a heavy strike, which triples the hit value and
    // raises the kill value by half.
    if (Random(100) < v) {
        e *= 3;
        k = TimesFraction(k, 1.5);
    }
    if (i.dugIn) e /= 2;
    // Movement is added to the kill value only now, after e was taken from it, so here it makes
    // hits worse but not likelier.
    k += 2 * i.hexesMoved;
    const uint32_t flags = HexAt(gLoc[unit].x, gLoc[unit].y).flags;
    const uint32_t cover = kHexCrater | kHexTrees | kHexFields | kHexStoneBuilding | kHexRough |
                           kHexImpassable | kHexTrench | kHexHedgerow | kHexWoodenBuilding;
    const uint32_t hardCover =
        kHexTrees | kHexStoneBuilding | kHexTrench | kHexImpassable | kHexRough;
    // Trees, stone buildings, trenches, impassable and rough hexes are in both masks, so both cuts
    // apply: 100 falls to 60 and then 54 for a unit that has not moved. A crater or field gives
    // only the first.
    if (flags & cover) e = TimesFraction(e, i.hexesMoved == 0 ? 0.6 : 0.9);
    if (flags & hardCover) e = TimesFraction(e, 0.9);
    if (areaFire) {
        e = TimesFraction(e, 0.8);
        if (r.noSight) {
            e = TimesFraction(e, 0.5);
            k = TimesFraction(k, 0.5);
        }
    }
    e = std::max(e, 1);
    if (IsShellProofAircraft(i.unitClass)) return;
    ApplyHitsToSoftTarget(unit, k, v, e, r.firer);
}

void ArmourOrAirborne(const ShellRound& r, int unit, int firerTarget) {
    UnitRecord& i = gUnit[unit];
    const WeaponRecord& w = WeaponRecordOf(r.weapon);
    const int v = r.warhead;
    // The mask keeps the ammunition type within the four entries of the table.
    const int pen = w.pen[r.ammo & 3];
    const bool heavy =
        gBombardmentActive || ClassIn(r.weaponClass, {18, 9, 14}) || firerTarget == kOrderCluster;
    if (IsReady(unit)) AddSuppressionIfReady(unit, RollDie(3));

    // This is the chance that the round has any real effect. Unseen area fire with a large warhead
    // at a vehicle that moved 6 hexes goes 100, 80, 40, 24, and effect 2 makes it 48. The floor of
    // 1 keeps the value positive when the effect is 0.
    int p = v < 4 ? 75 : 100;
    if (heavy) p = 100;
    if (firerTarget == kOrderAreaFire) {
        p = TimesFraction(p, 0.8);
        if (r.noSight) p = TimesFraction(p, 0.5);
    }
    if (i.dugIn) p = TimesFraction(p, gBombardmentActive || r.weaponClass == 18 ? 0.75 : 0.666);
    if (gLoc[unit].altitude > 0) p = TimesFraction(p, 0.25);
    if (i.hexesMoved > 10)
        p = TimesFraction(p, 0.4);
    else if (i.hexesMoved > 5)
        p = TimesFraction(p, 0.6);
    else if (i.hexesMoved > 0)
        p = TimesFraction(p, 0.8);
    p = std::max(p * ArtyEffect(), 1);

    if (RollDie(100) >= p) {
        // A miss can still shake an aircraft that is already under suppression 10 or more into
        // evading.
        if (i.airborne && i.suppression >= 10 && Random(25) > 22) {
            AddSuppression(unit, Random(3));
            TakeEvasiveAction(unit);
        }
        return;
    }
    // The status is read again before each addition, so the series ends once the unit is no longer
    // Ready.
    if (IsReady(unit)) AddSuppressionIfReady(unit, RollDie(3) + 3);
    if (v > 4 && IsReady(unit)) AddSuppressionIfReady(unit, RollDie(3) + 3);
    if (pen > 1 && IsReady(unit)) AddSuppressionIfReady(unit, RollDie(3));
    // A second, separate draw decides on a hit. Size 5 and warhead 8 give 10 + 8 + 10 = 28; a
    // bombardment of a motorised unit on the ground adds 10, and a Ready aircraft firing at an
    // unhidden one adds 15 more, for 53. The cap of 60 holds however large the target.
    int h = 2 * i.size + v + 10;
    if ((gBombardmentActive || r.weaponClass == 18) && i.motorised && gLoc[unit].altitude <= 0) {
        h += i.size + 5;
        if (IsUnitSlot(r.firer) && gUnit[r.firer].airborne && IsReady(r.firer) &&
            gLoc[unit].hidden == 0)
            h += 15;
    }
    h = std::min(h, 60);
    const int k = r.ammo == kAmmoHe ? w.kill[kAmmoHe] : v;
    if (Random(100) >= h) return;

    // Riders are tested before the dug-in escape below, so they can be thrown off even when their
    // carrier gets away unharmed.
    if (RidersExposed(unit) && Random(100) < v / 2 + 25)
        UnloadPassenger(unit, false, 5 * k, 5 * v, r.firer);
    if (i.dugIn && Random(100) > 60) {
        if (IsReady(unit)) AddSuppressionIfReady(unit, Random(3) + 1);
        return;
    }
    gShotRange = 99;
    // Only a round without penetration against a unit no longer Ready adds nothing here.
    if (!(pen == 0 && !IsReady(unit))) AddSuppression(unit, RollDie(pen + 1));
    const int m = std::min<int>(i.morale, 90);
    if (Random(2 * pen + v + 100) > m && IsReady(unit)) AddSuppressionIfReady(unit, 6);
    if (RidersExposed(unit) && Random(99) > 30) UnloadPassenger(unit, false, 5 * k, 5 * v, r.firer);
    if (IsShellProofAircraft(i.unitClass)) return;
    ResolveHitOnUnit(unit, r.weapon, 99, r.ammo, r.firer, heavy ? 50 : 33);
}

} // namespace

void ShellImpactOnHex(const ShellRound& round, int x, int y) {
    if (x < 0 || y < 0) return;
    const int firerTarget = IsUnitSlot(round.firer) ? gUnit[round.firer].target : -1;
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        const UnitRecord& i = gUnit[unit];
        // Abandoned units and those with any later status take no further effect.
        if (!i.inUse || i.status >= kStatusAbandoned) continue;
        if (gLoc[unit].x != x || gLoc[unit].y != y) continue;
        if (IsSoftTarget(unit) && !i.airborne) {
            SoftOnGround(round, unit, firerTarget);
            // The firer gains experience for each soft unit in the hex, whether or not the round
            // hurt it.
            AddExperienceLarge(round.firer);
        } else {
            ArmourOrAirborne(round, unit, firerTarget);
        }
    }
}
