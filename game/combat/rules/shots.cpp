/*
 * Works out the shots a weapon slot has left this turn and books what firing costs. BaseShots
 * supplies the starting count both for ShotsAvailable and for the movement price in
 * ChargeFireMovement. That price goes to movesUsed and shotsCharged in step, so ShotsAvailable can
 * take their difference as real movement and not count firing as moving. RecordShotFired keeps the
 * shot counters and calls for the charge; ammunition is taken separately by SpendRound.
 */
#include "combat/rules/shots.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

namespace {

constexpr int kGuidedMissile = 13;
constexpr int kPrimaryInfantry = 1;
constexpr int kFlak = 4;
constexpr int kAreaFire = 1001;

bool IsUnitBelowCount(int unit) {
    return unit >= 0 && unit < gUnitCount && unit < kMaxUnits;
}

bool IsSlot(int slot) {
    return slot >= 0 && slot < kWeaponSlots;
}

bool MoveAndShoot() {
    return gPref[kPrefMoveShoot] != 0;
}

// Shots per turn from the rate of fire, the warhead and the experience.
double BaseShots(const UnitRecord& u, const WeaponRecord& w) {
    // The floor of 2 avoids a division by zero and keeps the smallest warheads from firing at an
    // extreme rate.
    const int warhead = std::max<int>(w.warhead, 2);
    // The rate over the warhead keeps its fraction; only the experience divides whole.
    double s = std::max(double(u.rateOfFire) / warhead, 1.0);
    // Rate 5, warhead 2 and experience 30 give 2.5 + 1 = 3.5 shots. Rate 20, warhead 4 and
    // experience 110 give 5 + 4 = 9, which is cut to 6 and then lifted to 7. The result is at
    // least 2, so dividing by it is possible in ChargeFireMovement.
    s = std::max(s + u.experience / 25, 2.0);
    // The experience steps lift only a count cut down to 6; a count of 6 or less stays as it is.
    if (s > 6) {
        s = 6;
        if (u.experience >= 100) s += 1;
        if (u.experience >= 125) s += 1;
        if (u.experience >= 150) s += 1;
    }
    return s;
}

bool IsTeamWeaponClass(int unitClass) {
    return ClassIn(unitClass, {4,   5,   6,   7,   8,   9,   29,  144, 151, 152, 153, 154, 157,
                               158, 184, 193, 194, 196, 200, 201, 202, 224, 233, 237, 241, 242});
}

// Guided missiles: at most two a turn, fewer after moving.
int MissileShots(const UnitRecord& u, int n) {
    if (n <= 0) return n;
    n = std::min(n, 2);
    const int moved = u.hexesMoved;
    if (!u.airborne && moved > 0) {
        // A ground launcher that has moved needs both a motor and a stabiliser to fire at all.
        // With stabiliser 3 and 2 hexes moved, two shots drop to one for moving and to none
        // because 4 exceeds 3.
        if (!(u.motorised && u.stabiliser > 0)) return 0;
        --n;
        if (moved * 2 > u.stabiliser && n > 0) --n;
        if (moved > 3 && n > 0) --n;
    }
    if (MoveAndShoot() && u.unloadedThisTurn) return 0;
    if (u.unitClass == 53 && u.airborne && moved > 0) {
        if (moved > u.stabiliser && n > 0) --n;
        if (moved > 2 * u.stabiliser && n > 0) --n;
    }
    return n;
}

} // namespace

int RangeInHexes(int x1, int y1, int x2, int y2) {
    return HexDistance(x1, y1, x2, y2);
}

int RoundsLeft(int unit, int slot, int type) {
    if (!IsUnitSlot(unit) || !IsSlot(slot)) return 0;
    const uint8_t* rounds = gUnit[unit].ammo[slot];
    if (type < 0) return rounds[0] + rounds[1] + rounds[2] + rounds[3];
    // An ammunition type above 3 counts as no rounds.
    return type >= 0 && type < 4 ? rounds[type] : 0;
}

void SpendRound(int unit, int slot, int type) {
    if (!IsUnitBelowCount(unit) || !IsSlot(slot) || type < 0 || type >= 4) return;
    if (gPref[kPrefAmmo] == 0) return;
    uint8_t& rounds = gUnit[unit].ammo[slot][type];
    // The counter is an unsigned byte, so taking one from zero would wrap to 255.
    if (rounds > 0) --rounds;
}

void RecordShotFired(int unit, int slot, int count, bool real) {
    if (!IsUnitBelowCount(unit)) return;
    UnitRecord& u = gUnit[unit];
    // Without a valid slot only the slot counters rise; the unit is not marked as having fired and
    // pays no movement.
    if (slot < 0 || slot >= kWeaponSlots) {
        for (uint8_t& shots : u.slotShots)
            shots = uint8_t(shots + count);
        return;
    }
    if (real) {
        u.hasFired = 1;
        // Once gFiredThisOrder is set, further shots raise only the slot's own counter, so the
        // unit's total and its movement are not charged again.
        if (!gFiredThisOrder) {
            u.shotsTotal = uint8_t(u.shotsTotal + count);
            ChargeFireMovement(unit, slot);
        }
    }
    u.slotShots[slot] = uint8_t(u.slotShots[slot] + count);
}

void ChargeFireMovement(int unit, int slot) {
    if (!MoveAndShoot() || !IsUnitSlot(unit) || !IsSlot(slot)) return;
    UnitRecord& u = gUnit[unit];
    if (ClassIn(u.unitClass, {10, 31, 44, 47, 60, 61, 155, 156, 255})) return;
    if (IsWaterHex(gLoc[unit].x, gLoc[unit].y)) return;
    const double s = BaseShots(u, WeaponRecordOf(u.weapon[slot]));
    auto charge = [&u](int points) {
        u.shotsCharged = uint8_t(u.shotsCharged + points);
        u.movesUsed = uint8_t(u.movesUsed + points);
    };
    const int speed = u.speed;
    if (speed == 0) {
        // A unit that cannot move gets both counters fixed at 1, which leaves their difference at
        // zero.
        u.shotsCharged = 1;
        u.movesUsed = 1;
    } else if (speed < 3) {
        // Slow units pay one point a shot up to a limit of 1, 2 or 3 by speed; later shots cost
        // nothing more.
        if (u.shotsCharged < 1) charge(1);
    } else if (speed <= 4) {
        if (u.shotsCharged < 2) charge(1);
    } else if (speed <= 6) {
        if (u.shotsCharged < 3) charge(1);
    } else if (u.shotsCharged < speed / 2) { // half the speed in whole points: 7 stops at 3
        // Half the speed is spread over the base shots, and the added 0.5 makes the cast round to
        // the nearest point. Speed 12 with 4 shots gives 1.5 + 0.5 = 2 points a shot, until 6 are
        // charged.
        const long double c = static_cast<long double>(speed * 0.5 / s + 0.5);
        u.movesUsed = uint8_t(static_cast<int>(u.movesUsed + c));
        u.shotsCharged = uint8_t(static_cast<int>(u.shotsCharged + c));
    }
}

int ShotsAvailable(int unit, int slot, bool ignoreMovement) {
    if (!IsUnitSlot(unit) || !IsSlot(slot)) return 0;
    const UnitRecord& u = gUnit[unit];
    const int weapon = u.weapon[slot];
    // Reading: state 2 (an amphibious tank afloat) bars fire as the landings and snorkelling do.
    if (u.landingState == 1 || u.landingState == 2 || u.landingState == 4 || u.landingState == 5)
        return 0;
    if (!IsWeaponIndex(weapon) || u.knockedOut[slot] || u.status >= kStatusRetreating) return 0;
    // Smoke rounds alone keep an otherwise empty slot able to fire.
    if (RoundsLeft(unit, slot, -1) == 0 && u.smokeRounds == 0) return 0;
    const WeaponRecord& w = gWeaponCache[weapon];
    if (MoveAndShoot() && u.unloadedThisTurn == 1) {
        if (IsTeamWeaponClass(u.unitClass) && w.weaponClass != kPrimaryInfantry) return 0;
        if (w.weaponClass == kGuidedMissile) return 0;
    }
    double s = BaseShots(u, w);
    // This copy gets the area fire bonus but none of the later cuts, so the loss for movement is a
    // share of the full count.
    double b = s;
    // The bonus applies only until firing has been charged to the unit's movement.
    if (u.target == kAreaFire && u.shotsCharged == 0) {
        if (ClassIn(u.unitClass, {31, 137, 151})) {
            s *= 3;
            b *= 3;
        } else if (ClassIn(u.unitClass, {5, 38, 133, 153, 200, 201, 202, 242})) {
            s *= 1.5;
            b *= 1.5;
        } else {
            s += 1;
            b += 1;
        }
    }
    const bool pinnedLightFlak =
        u.status == kStatusPinned && w.weaponClass == kFlak && w.warhead < 2;
    // Suppression costs one shot per full 5 points, 12 points costing 2. Armour loses shots this
    // way only with pinned light flak.
    if (IsArmouredVehicle(unit)) {
        if (pinnedLightFlak) s -= u.suppression / 5;
    } else if (!u.airborne) {
        s -= u.suppression / 5;
        if (pinnedLightFlak) s -= 1;
    }
    if (u.damage > 0 && w.weaponClass != kPrimaryInfantry) {
        s -= u.damage * 0.5;
        if (u.damage >= u.men) s -= 2;
        // Damage leaves at least one shot, and this also lifts a count that suppression had pushed
        // below one.
        s = std::max(s, 1.0);
    }
    const int m = u.movesUsed - u.shotsCharged;
    if (!ignoreMovement && u.speed > 0 && !ClassIn(u.unitClass, {44, 47, 60, 61, 62, 243, 255}) &&
        MoveAndShoot() && m > 0)
        s -= b * (double(m) / u.speed) * (u.stabiliser > 0 ? 1.0 / 3 : 0.5);
    if (s < 0) s = 0;
    int n = static_cast<int>(s);
    if (w.weaponClass == kGuidedMissile) n = MissileShots(u, n);
    // The total is kept for the unit, not the slot, so shots counted there for one weapon reduce
    // what the others have left.
    return std::max(n - u.shotsTotal, 0);
}
