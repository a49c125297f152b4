/*
 * Turns a weapon's table figures into a steady penetration value, a rolled one for a single hit,
 * and a choice of slot against a target. ReachOf first settles the penetration, reference range
 * and effective range, and both the steady and the rolled figure start from its result. The rolled
 * path then goes by ammunition type to HeKill, KineticKill or HeatKill, with RollPenetration
 * handling close air attacks before falling back on it. Slot choice compares the steady figures,
 * so it makes no roll of its own, while CanFireAtTarget compares hit chances instead. The rolls
 * also depend on the shared flags gClusterStrike and gBombardmentHits.
 */
#include "combat/rules/penetration.h"

#include "combat/rules/ammochoice.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/targetrules.h"
#include "data/rules/unitrules.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kShapedChargeMarker = 222;
constexpr int kAirWeapon = 11, kGuidedMissile = 13, kClusterBomb = 14;

// The figures PenetrationAtRange and KillChanceAtRange share.
struct Reach {
    int p, type, R, r;
    bool valid;
};

Reach ReachOf(int weapon, int range, int type) {
    // The reference range starts at 1 and valid at false, so an early return never leaves a zero
    // divisor behind.
    Reach k{0, type, 1, range, false};
    if (!IsHitWeapon(weapon) || type < 0 || type > 3) return k;
    const WeaponRecord& w = WeaponRecordOf(weapon);
    k.p = w.pen[type];
    // The round turns into HEAT here, before the SABOT test below, so a marked SABOT entry does
    // not need a SABOT range.
    if (k.p == kShapedChargeMarker) {
        k.p = w.pen[kAmmoHeat];
        k.type = kAmmoHeat;
    }
    k.R = w.range == 0 ? 1 : w.range;
    // An aircraft gun's range x 10 stops at the gun's own range, for SABOT too: a SABOT
    // round whose reach is shorter than the gun's falls off past it like any other gun's.
    if (w.weaponClass == kAirWeapon && w.warhead < 3) k.r = std::min(range * 10, k.R);
    // Range plays no part for these: they count as fired from one hex away.
    if (gClusterStrike || w.weaponClass == kGuidedMissile) k.r = 1;
    if (k.type == kAmmoSabot) {
        k.R = w.sabotRange;
        if (k.R == 0) return k;
    }
    k.valid = true;
    return k;
}

// Three times p at range 0, p at the reference range and below 0 past one and a half times it.
// With p 12 and R 30, a range of 10 gives 12 + 24 * 20 / 30 = 28. R must not be 0, which a valid
// Reach guarantees.
int Falloff(const Reach& k) {
    return k.p + 2 * k.p * (k.R - k.r) / k.R;
}

int HeKill(const WeaponRecord& w, const Reach& k, int range) {
    const int wh = w.warhead, p = k.p;
    // The draw comes first, whatever the warhead; a warhead of 1 then refuses the hit.
    if (p == 0) return Random(75) <= wh && wh > 1 ? 1 : 0;
    if (p == 1) {
        // A long-ranged, accurate gun with a warhead of 1 can reach 5 here when close in. The last
        // draw overrides all the lifts and leaves 0, or at times 1 below 3 hexes.
        if (wh == 1 && k.R > 35 && range < 7 && w.accuracy > 19 && !gBombardmentHits &&
            (w.weaponClass == 3 || w.weaponClass == 4 || w.weaponClass == 5 ||
             w.weaponClass == 19)) {
            int n = 1;
            if (Random(99) <= 25) ++n;
            if (Random(99) <= 25) ++n;
            if (w.pen[kAmmoAp] >= 2 && Random(99) <= 33) ++n;
            if (range < 3 && Random(99) <= 66) ++n;
            if (Random(99) <= 25) {
                n = 0;
                if (range < 3 && Random(99) <= 66) n = 1;
            }
            return n;
        }
        if (Random(100) <= 80) return 0;
        int n = 1;
        if (Random(99) <= wh && wh > 1 && !gBombardmentHits) ++n;
        if (range < 3 && Random(99) <= 66 && !gBombardmentHits) ++n;
        return n;
    }
    // Separate statements fix the order of the draws, which C++ leaves open for calls within one
    // sum. The result is their mean: 4, 7 and 6 give 17 / 3 = 5.
    const int first = Random(p);
    const int second = RollDie(p);
    int n = (first + second + RollDie(p)) / 3;
    // A 1 adds up to the warhead, a 5 spoils the hit and a 6 takes one off. That can leave -1,
    // which KillChanceAtRange raises to 0.
    const int die = RollDie(6);
    if (die == 1)
        n += RollDie(wh);
    else if (die == 5)
        n = 0;
    else if (die == 6)
        n -= 1;
    if (w.weaponClass == kClusterBomb && ExactTimes(p, 0.15) > n && Random(99) > 60)
        n = TimesFraction(p, 0.15);
    return n;
}

int KineticKill(const WeaponRecord& w, const Reach& k, int range) {
    const int wh = w.warhead;
    const int r = std::max(k.r, 1);
    Reach at = k;
    at.r = r;
    int n = Falloff(at) / 3;
    // At point blank the hit is worth at least p, which whole-number division would miss: p 10, R
    // 30 and r 2 give 28 / 3 = 9, raised to 10.
    if (r <= k.R / 10 || r < 2) n = std::max(n, k.p);
    const int base = n;
    if (wh > 2 && wh * 10 >= r)
        n += Random(100) > 75 ? wh - 2 : 1;
    else if (wh <= 2 && Random(100) > 90)
        n += 1;
    if (k.type == kAmmoSabot && wh * 2 >= r) {
        // The second lift rests on its own draw, whether or not the first one came.
        if (Random(99) > 75) n += 1;
        if (r <= wh && Random(99) > 75) n += 1;
    }
    // One draw decides over all the lifts above together: above 10 they are all taken back, so
    // they seldom last.
    if (n > base && Random(100) > 10) n = base;
    // An exact quarter of the reference range: at 7 of 30 the round has not flown a quarter yet.
    if (n >= 1 && r * 4 >= k.R && Random(10) > wh) n -= 1;
    // The range in hexes, not the aircraft gun's range x 10.
    if (wh <= 2 && n <= 1 && range < 11 && !gBombardmentHits && w.accuracy > 20 && Random(99) > 40)
        n += 1;
    return n;
}

// Range does not matter to a shaped charge. With p 30, a die of 1 to 3 gives 5 or 0, 4 to 6 gives
// 6 and 7 to 12 gives 7.
int HeatKill(const WeaponRecord& w, int p) {
    const int d = RollDie(100);
    if (d <= 3) return Random(99) > 33 ? p / 6 : 0;
    if (d <= 6) return p / 5;
    if (d <= 12) return p / 4;
    // A die of 19 is left out here and keeps the full p, as 21 to 89 do.
    if (d <= 18 || d == 20) return p / RollDie(3);
    if (d >= 90) return p + RollDie(w.warhead);
    return p;
}

// True for a slot whose weapon is there, switched on and in action.
bool SlotReady(const UnitRecord& u, int slot) {
    // The index test comes first and lets callers look the slot's weapon up in the cache.
    return IsWeaponIndex(u.weapon[slot]) && u.fireEnabled[slot] && !u.knockedOut[slot];
}

} // namespace

int PenetrationAtRange(int weapon, int range, int type) {
    const Reach k = ReachOf(weapon, range, type);
    if (!k.valid) return 0;
    const int v = Falloff(k);
    switch (k.type) {
    case kAmmoHe:
        // HE counts 1.8 times its falloff figure before the division: 28 becomes 28 + 22 = 50,
        // then 8, and a warhead of 5 adds 2 for 10.
        return (v + v * 80 / 100) / 6 + WeaponRecordOf(weapon).warhead / 2;
    case kAmmoAp:
    case kAmmoSabot:
        return v / 3;
    default:
        return k.p;
    }
}

int KillChanceAtRange(int weapon, int range, int type) {
    const Reach k = ReachOf(weapon, range, type);
    if (!k.valid) return 0;
    const WeaponRecord& w = WeaponRecordOf(weapon);
    int n = 0;
    switch (k.type) {
    case kAmmoHe:
        n = HeKill(w, k, range);
        break;
    case kAmmoAp:
    case kAmmoSabot:
        n = KineticKill(w, k, range);
        break;
    default:
        n = HeatKill(w, k.p);
        break;
    }
    return std::max(n, 0);
}

int RollPenetration(int weapon, int range, int type) {
    // The same test as in ReachOf, needed here because pen[type] is read before that is called.
    if (!IsHitWeapon(weapon) || type < 0 || type > 3) return 0;
    const WeaponRecord& w = WeaponRecordOf(weapon);
    const int wh = w.warhead, p = w.pen[type];
    if (w.range < 2 && range == 0 && w.weaponClass == kAirWeapon && type == kAmmoHe && p > 3) {
        int n = KillChanceAtRange(weapon, range, type);
        // Only a poor roll is lifted: with p 10, a 4 becomes 5 and usually gains a die of 5 more,
        // while 7 and above stand. As p is above 3, that die has at least two sides.
        if (n <= p / 2 + 1) {
            n += 1;
            if (Random(99) > 20) n += RollDie(p / 2);
        }
        return n;
    }
    if (type == kAmmoHe && w.weaponClass == kAirWeapon && wh >= 2 && p >= 4 && range >= 1 &&
        range <= 5 && !gBombardmentHits) {
        // No falloff applies at 1 to 5 hexes. With p 8 and a draw of 2, g is 10, and a die of 75
        // halves it to 5; a hit here is worth at least 1.
        int g = Random(wh + 1) + p;
        const int d = RollDie(100);
        if (d >= 90)
            g = TimesFraction(g, 0.4);
        else if (d >= 70)
            g = TimesFraction(g, 0.5);
        else if (d >= 50)
            g = TimesFraction(g, 0.75);
        return std::max(g, 1);
    }
    return KillChanceAtRange(weapon, range, type);
}

// A unit slot at or beyond the count answers -1, as "none" does: an answer of 0 would name
// slot 0 (or weapon 0) of a unit that is not there.
int BestSlotAgainst(int unit, int range, int target) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return -1;
    const UnitRecord& u = gUnit[unit];
    // Starting from 0 with a strict comparison, a slot whose figure is 0 or negative is never
    // picked, and of equal slots the lowest wins.
    int best = 0, bestSlot = -1;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        if (!SlotReady(u, slot)) continue;
        const int type = ChooseAmmoType(unit, slot, target, nullptr, -1);
        // Types from 4 up have no entry in the penetration table, so such a slot has no round to
        // compare.
        if (type >= 4 || gWeaponCache[u.weapon[slot]].range < range) continue;
        const int value = PenetrationAtRange(u.weapon[slot], range, type);
        if (value > best) {
            best = value;
            bestSlot = slot;
        }
    }
    return bestSlot;
}

int BestWeaponAgainst(int unit, int range, int target) {
    const int slot = BestSlotAgainst(unit, range, target);
    return slot < 0 ? -1 : gUnit[unit].weapon[slot];
}

int CanFireAtTarget(int unit, int target) {
    if (target < 0 || target >= gUnitCount || target >= kMaxUnits) return 0;
    if (!IsUnitSlot(unit)) return 0;
    const UnitRecord& u = gUnit[unit];
    const int d = UnitDistance(unit, target);
    int best = 0;
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        if (!SlotReady(u, slot)) continue;
        // Both tests must pass before the hit chance is worked out, so a slot barred by either
        // cannot raise the answer.
        if (!CanEngageAirborne(unit, target, slot) || !WeaponSlotCanEngage(unit, target, slot))
            continue;
        best = std::max(best, ComputeHitChance(unit, u.weapon[slot], target, d, slot));
    }
    return best;
}
