/*
 * Works out the chance, in percent, that one shot hits. ComputeHitChance turns away impossible
 * shots with a code, then fills one Shot on the stack and hands it through the steps in a fixed
 * order. Each step scales or adds to the running value L, held in thousandths of a percent, so
 * 49000 is 49%. SetUpShot must come first because the later steps read the movement, fire-control
 * and accuracy figures it derives; stab and cmd are set only after the base value. FinalChance
 * takes the whole percent and applies the floors, caps and close-range rules. The shot's
 * ammunition, cluster strike, air attack and preview settings come from globals, not from
 * arguments.
 */
#include "combat/rules/hitchance.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kPrimaryInfantry = 1, kFlakWeapon = 4, kLightGun = 5, kAirWeapon = 11,
              kGuidedMissile = 13;
// A firer's target number from here up stands for an order against a hex instead of a unit. Such
// shots get the full aim factor but no fire-control bonus.
constexpr int kAreaTarget = 1001;
// The ceiling of the fire-control bonus, 75%. A shot already there gets none of it, and the bonus
// cannot carry one past it.
constexpr int kMaxL = 75000;
constexpr int kSnorkelling = 5;
// Ground where a soldier finds a fold to lie in.
constexpr uint32_t kFoldedGround = kHexCrater | kHexTrees | kHexFields | kHexStoneBuilding |
                                   kHexRough | kHexImpassable | kHexHedgerow | kHexTrench |
                                   kHexWoodenBuilding;
// Ground that protects a soldier who stays in it.
constexpr uint32_t kHardCover =
    kHexStoneBuilding | kHexImpassable | kHexHedgerow | kHexTrench | kHexRough;

bool IsSniperOrObserverClass(int c) {
    return IsSniperClass(c) || IsFootObserverClass(c);
}

const HexRecord& HexOfUnit(int unit) {
    return HexAt(gLoc[unit].x, gLoc[unit].y);
}

// A leader's command rating for infantry (0), artillery (1) or armour (2);
// a missing leader rates 0.
int LeaderRating(int leader, int index) {
    if (!IsLeaderSlot(leader)) return 0;
    const LeaderRecord& l = gLeader[leader];
    return index == 2 ? l.armourCommand : index == 1 ? l.artilleryCommand : l.infantryCommand;
}

// A slot that is no unit, such as the -1 of a missing headquarters, rates 0 just as a missing
// leader does.
int UnitLeaderRating(int unit, int index) {
    return IsUnitSlot(unit) ? LeaderRating(gUnit[unit].leader, index) : 0;
}

// Everything the steps share about one shot.
struct Shot {
    // f and t index both gUnit and gLoc, and weapon indexes gWeaponCache. SetUpShot raises range
    // to at least 1.
    int f, t, weapon, range;
    const UnitRecord* F;
    const UnitRecord* T;
    const WeaponRecord* W;
    // Working figures, not plain copies of the records: fm and tm are movement as the shot counts
    // it, E is fire control without its hundreds, and rf loses a point if the firer moved. stab
    // and cmd are still 0 while SetUpShot and HeBase run.
    int fm, tm, E, rf, acc, wh, stab, cmd;
    // missile follows from the weapon's class alone, while guided says whether this shot is
    // treated as a guided one: a missile fired indirectly has missile set and guided clear.
    bool missile, guided, flyingTarget, vehicleTarget;
    long long L;
};

// TimesFraction takes an int, so L must fit one whenever this is called, although the field itself
// is wider to hold the products formed in the steps.
void Times(Shot& s, double fraction) {
    s.L = TimesFraction(int(s.L), fraction);
}

// Steps 2-7: the firer's and target's movement, fire control and accuracy.
void SetUpShot(Shot& s, int& hqRating, int& ownRating) {
    const UnitRecord& F = *s.F;
    const UnitRecord& T = *s.T;
    const WeaponRecord& W = *s.W;
    const int category = ClassCategoryOf(F.unitClass);
    // Selects which of a leader's three ratings counts: armour and carriers use the armour one,
    // guns the artillery one, and every other category falls back to infantry.
    const int cmdIndex = category == kCatArmour || category == kCatCarrier ? 2
                         : category == kCatGun                             ? 1
                                                                           : 0;
    const int hq = IsFormationSlot(F.formation) ? gForm[F.formation].hq : -1;
    hqRating = UnitLeaderRating(hq, cmdIndex);
    ownRating = LeaderRating(F.leader, cmdIndex);

    // Counting bombing aircraft as still also gives them the bonuses for a firer that has not
    // moved, here and in later steps.
    s.fm = IsBombingAircraftClass(F.unitClass) ? 0 : F.hexesMoved;
    if (IsFixedWingClass(T.unitClass)) {
        // An aeroplane's movement comes from its speed. The 32 to 35 lie above the cap of 30 for
        // other targets, so it passes every movement threshold used later.
        s.tm = T.speed > 8 ? 35 : T.speed > 6 ? 34 : T.speed > 4 ? 33 : 32;
    } else {
        s.tm = T.hexesMoved;
        // A helicopter that moved 12 hexes counts as 24, and one that moved 20 stops at 30. Steps
        // that must tell longer flights apart read hexesMoved instead.
        if (IsHelicopterClass(T.unitClass)) s.tm *= 2;
        s.tm = std::min(s.tm, 30);
    }
    s.range = std::max(s.range, 1);
    // Fire control of 100 or more carries the radar mark, which is stripped here: 112 gives 12, or
    // 13 for a still firer.
    s.E = F.fireControl % 100 + (s.fm == 0 ? 1 : 0);
    s.rf = F.rangeFinder;
    s.missile = W.weaponClass == kGuidedMissile;
    // This working accuracy feeds only the distance tests of later steps. WeaponAccuracyAtRange
    // reads the weapon record itself, so the cuts below do not change its result.
    s.acc = W.accuracy + (s.fm == 0 && !s.missile ? 2 : 0);
    s.wh = W.warhead;

    // A flying helicopter is a hard mark for anything but flak.
    if (UnitClassMobility[T.unitClass] == kMobAir && T.flightState > 0 &&
        !IsAntiAircraftClass(F.unitClass)) {
        s.E = 0;
        s.acc /= 2;
        if (T.flightState > 1) s.acc /= 2;
        if (T.speed > 8) s.acc /= 2;
        if (s.acc < 0) s.acc = 1;
        // The halvings above count only for a flak weapon. Accuracy 20 with a still firer is 22,
        // then 11, 5 if the target flies high and 2 if it is also fast; a warhead below 3 then
        // drops that to 1.
        if (W.weaponClass != kFlakWeapon) {
            s.acc = 1;
        } else if (s.wh < 3) {
            if (T.speed > 8 || T.flightState > 1) s.acc = 1;
            if (T.hexesMoved > 20 && s.range > 2 && T.flightState > 0) s.acc /= 2;
        }
        s.acc = std::max(s.acc, 1);
    }
    // Each hex the firer moved costs a missile 5 points, or 3 from the air: accuracy 20 after
    // three hexes on the ground leaves 5. This runs after the floor of 1, so it can reach 0.
    if (s.fm > 0 && s.missile) s.acc = std::max(s.acc - (F.airborne ? 3 : 5) * s.fm, 0);
}

// Step 8: the base value of an HE shot; false when the weapon cannot reach.
bool HeBase(Shot& s) {
    const UnitRecord& F = *s.F;
    const UnitRecord& T = *s.T;
    const WeaponRecord& W = *s.W;
    const int range = s.range;
    bool sa1 = false, sa2 = false, sa3 = false;
    if (W.weaponClass == kPrimaryInfantry) {
        const int heKill = W.kill[kAmmoHe];
        // sa1 needs a reach below 4 and sa3 one above 3, so no weapon has both. sa2 is the
        // stronger part of sa3.
        sa1 = W.range < 4 && heKill >= 5;
        sa3 = heKill > 1 && W.range > 3;
        sa2 = sa3 && heKill > 2;
    }
    int L = WeaponAccuracyAtRange(s.weapon, range);
    // A negative score is a refusal code, not a low accuracy, and must be caught before anything
    // is added to it.
    if (L < 0) return false;
    if ((sa1 || sa2 || sa3) && !F.indirectFire && range <= 10) {
        // The bonuses add up as the range closes. At range 1 an sa1 weapon gets 10 + 5 + 5 + 15 =
        // 35, an sa2 weapon 20, and one with sa3 alone 10.
        L += range < 6 ? 10 : 5;
        if ((sa1 || sa2) && range < 4) L += 5;
        if ((sa1 || sa2) && range < 2) L += 5;
        if (sa1 && !sa2 && range < 4) L += 15;
    }
    if (gShotAmmo == kAmmoHe && T.men > 13 && !F.indirectFire) L += (T.men - 13) * 5;
    if (W.weaponClass == kPrimaryInfantry) {
        if (range > 5) L -= 5;
        if (range > 8) L -= 5;
        L = std::max(L, 0);
    }
    // Indirect fire throws away the accuracy worked out so far, though the reach test above still
    // holds. A vehicle of size 4 gives 100 + 8 + 30 = 138.
    if (F.indirectFire && !gAirAttackUnderway) {
        // The size term comes only with a vehicle's 30: a soft target keeps the plain 100.
        L = 100 + (T.motorised ? 2 * T.size + 30 : 0);
        s.guided = false;
    } else if (s.missile) {
        L += 8 * s.E + 2 * s.rf;
        s.guided = true;
    } else {
        // With accuracy 10, E 5 and warhead 4 the limit is 20 + 5 + 4 + 5 = 34. A shot at 40 is
        // cut to 0.7, and to 0.49 in all because it is also beyond 4 * 4 + 20 = 36.
        if (s.acc * 2 + s.E + s.wh + 5 < range && UnitClassMobility[T.unitClass] != kMobAir) {
            L = TimesFraction(L, 0.7);
            if (range > s.wh * 4 + 20) L = TimesFraction(L, 0.7);
        } else {
            L += s.E;
            // These factors multiply: a warhead of 4 at range 1 meets all three tests and gets 1.2
            // * 1.5 * 1.5 = 2.7 times the value.
            if (range < s.wh * 3) L = TimesFraction(L, 1.2);
            if (range < s.wh + 1) L = TimesFraction(L, 1.5);
            if (range < 2 && s.wh > 2) L = TimesFraction(L, 1.5);
        }
        s.guided = false;
    }
    // The score is in tenths of a percent; this brings it to the thousandths the later steps work
    // in.
    s.L = static_cast<long long>(L) * 100;
    return true;
}

// Steps 14-16: the target's size, cover and terrain.
void SizeAndCover(Shot& s) {
    const UnitRecord& F = *s.F;
    const UnitRecord& T = *s.T;
    const WeaponRecord& W = *s.W;
    const ObjectLocation& tl = gLoc[s.t];
    // A target off the map, as an air attack allows, keeps its plain size, since both blocks below
    // ask for a place on the map.
    const bool onMap = !IsOffMap(tl.x, tl.y);
    const uint32_t flags = HexOfUnit(s.t).flags;
    const int range = s.range;
    // The higher Q, the easier the target is to hit. It starts as the size, cover lowers it and
    // exposure raises it, and CoverFactor turns it into a percentage.
    int Q = T.size;
    if (T.motorised && !T.airborne && !IsFortificationClass(T.unitClass) && range > 1 &&
        !F.indirectFire && onMap) {
        // A still target more than one level above the firer loses both points, because
        // HasCoverFromFirer tests the height too.
        if (HasCoverFromFirer(s.t, s.f)) --Q;
        if ((flags & (kHexTrees | kHexWoodenBuilding | kHexStoneBuilding | kHexStream)) != 0 ||
            HexOfUnit(s.t).height > HexOfUnit(s.f).height + 1)
            --Q;
    }
    if (!T.motorised && !T.airborne && onMap) {
        if (!T.vehicle) {
            if (IsSniperOrObserverClass(T.unitClass)) --Q;
            if (T.experience > 90 && !F.indirectFire)
                --Q;
            else if (T.experience < 60)
                ++Q;
            if (s.tm >= 3) ++Q;
        }
        // Digging in and hard cover do not add up, but the fold bonus below comes on top. Troops
        // of size 2 and middling experience, dug in, still and not yet firing on folded ground, at
        // range 5 from a warhead of 1: 2 - 3 - 1 - 2 = -4, which leaves 6%.
        if (T.dugIn || (flags & kHardCover) != 0) {
            if (IsFortificationClass(T.unitClass))
                Q -= (flags & kHardCover) != 0 ? 1 : 0;
            else
                Q -= T.hasFired || T.vehicle ? 2 : 3;
            if (range > 2 && !F.indirectFire && s.wh < 3) --Q;
        } else if ((flags & (kHexTrees | kHexWoodenBuilding | kHexStream)) != 0) {
            --Q;
        }
        if (s.tm == 0 && (flags & kFoldedGround) != 0) {
            --Q;
            if (range > 3 && !F.indirectFire) --Q;
        }
        if (s.tm > 0 && (flags & (kHexPavedRoad | kHexStoneBridge | kHexMud | kHexSwamp)) != 0) ++Q;
        if ((IsMachineGunClass(F.unitClass) || IsFortificationClass(F.unitClass) ||
             (W.weaponClass == kLightGun && s.wh == 1)) &&
            W.weaponClass != kPrimaryInfantry && s.tm > 1)
            Q += 2;
    }
    s.L = s.L * CoverFactor(Q, s.t) / 100;
}

// Steps 17-21: the aim factor from repeated shots, range finder and fire control.
void AimFactor(Shot& s) {
    const UnitRecord& F = *s.F;
    const int range = s.range, rf = s.rf, E = s.E, fm = s.fm, stab = s.stab;
    // Earlier shots help the aim only if they went to this target; after a change of target the
    // count starts again from 0.
    const int same = F.target == s.t ? F.shotsThisTurn : 0;
    int A;
    // The first two shots start at 25 to 40, the third at 50 to 70, and later ones at the full
    // 100. The better figures need the range inside the range finder's reach and a stabiliser that
    // matches the movement.
    if (same < 2 && !s.guided) {
        A = 25;
        if (range <= rf && stab >= fm) {
            A = 33;
            if (range <= rf / 2) A = 40;
        }
    } else if (same < 3 && !s.guided) {
        A = 50;
        if (range <= rf && stab >= fm) {
            A = 66;
            if (range <= rf / 2) A = 70;
        }
    } else {
        A = 100;
    }
    if (s.W->weaponClass == kPrimaryInfantry && A < 50 && range < 6) A = 50;
    if (F.target >= kAreaTarget) A = 100;
    // The cap of 80 would pull a full 100 down, so each group of additions is entered only while A
    // is below 80.
    auto add = [&A](int n) { A = std::min(A + n, 80); };
    // A still firer with rf 8 and E 3, first shot at range 12: 25, then 30 here, 50 from the
    // double rf reach and 55 from the fourfold E reach.
    if (A < 80 && range <= 4 * rf && fm <= 1) add(5);
    if (A < 80 && range <= 2 * rf && stab >= fm) {
        add(20);
        if (range <= rf) add(20);
    }
    if (A < 80 && range <= 2 * E && stab >= fm) {
        add(15);
        if (range <= E) add(15);
    }
    if (A < 80 && range <= 4 * E && fm == 0) {
        add(5);
        if (range <= 2 * E) add(5);
        if (range <= E) add(10);
    }
    if (A < 70 && range <= rf && range <= E && stab >= fm) A = 70;
    if (fm > 3 && stab * 2 < fm && !F.airborne) A /= 2;
    // Must follow the halving above, which would otherwise leave a guided shot from a fast-moving
    // firer at half.
    if (s.guided) A = 100;
    A = std::clamp(A, 1, 100);
    s.L = s.L * A / 100;
}

// Steps 22-24: the fire-control bonus of the command value.
void FireControlBonus(Shot& s) {
    const UnitRecord& T = *s.T;
    if (s.F->target >= kAreaTarget || T.airborne || s.L >= kMaxL) return;
    const int range = s.range, rf = s.rf, E = s.E, cmd = s.cmd;
    const bool steady = s.stab >= s.fm || s.fm < 2;
    if (T.motorised || IsFortificationClass(T.unitClass) ||
        ClassCategoryOf(T.unitClass) == kCatGun) {
        // Only the nearest matching band counts, so the order of the tests matters. A command
        // value of 65 gives the figure as written: 20000 is 20 points for a steady shot.
        if (range <= rf)
            s.L += cmd * (steady ? 20000 : 10000) / 65;
        else if (TimesFraction(rf, 1.5) >= range)
            s.L += cmd * (steady ? 15000 : 5000) / 65;
        else if (range <= 2 * rf) {
            if (steady) s.L += cmd * 10000 / 65;
        } else if (TimesFraction(rf, 2.5) >= range) {
            if (steady) s.L += cmd * 5000 / 65;
        }
        // This comes on top of the range-finder share. With cmd 65, rf and E 10, range 4 and a
        // still firer: 20000 + 5000 + 7000 + 5000 = 37000, subject to the ceiling.
        if (range <= 2 * E && E > 0) {
            if (steady) s.L += cmd * 5000 / 65;
            if (range <= E) {
                // Inside the fire-control reach this share comes, steady or not.
                s.L += (E / 5 + 5) * cmd * 1000 / 65;
                if (range <= E / 2 && s.stab >= s.fm) s.L += cmd * 5000 / 65;
            }
        }
    } else {
        // Soft targets get far less: at most 4000 twice for a command value of 65, once for each
        // reach.
        const int bonus = cmd * (steady ? 4000 : 2000) / 65;
        if (range <= rf) s.L += bonus;
        if (range <= E && E > 0) s.L += bonus;
    }
    s.L = std::min<long long>(s.L, kMaxL);
}

// Steps 25-26: guided missiles and their operator.
void GuidedMissile(Shot& s) {
    if (!s.guided) return;
    const UnitRecord& F = *s.F;
    if (F.status == kStatusPinned) Times(s, F.motorised ? 0.75 : 0.66);
    // Uses the weapon's own accuracy, not s.acc, which the firer's movement may already have
    // lowered.
    if (s.range > s.W->accuracy) Times(s, 0.75);
    if (s.T->hexesMoved == 0) s.L += 5000;
    // The operator's rolls and the ceiling of 90,000 that closes them belong
    // to a shot: a preview takes neither.
    if (!gHitChancePreview) {
        // Suppression hurts twice: it widens the first roll, so the command value is beaten more
        // often, and it makes the harsher 0.45 more likely once that happens.
        if (Random(2 * F.suppression + 155) > s.cmd)
            Times(s, Random(100) < F.suppression ? 0.45 : 0.75);
        if (Random(155) > s.cmd) Times(s, 0.8);
        s.L = std::min<long long>(s.L, 90000);
    }
}

// Steps 27-33: long range, flying targets and the target's behaviour.
void TargetBehaviour(Shot& s) {
    const UnitRecord& F = *s.F;
    const UnitRecord& T = *s.T;
    const int range = s.range, E = s.E, rf = s.rf, acc = s.acc, wh = s.wh, tm = s.tm;
    const bool heli = IsHelicopterClass(T.unitClass);
    // With accuracy 12, rf 5, warhead 4 and E 4 the limit is 40. Beyond it a ground target costs a
    // third of the value, and beyond 70 the cut is made again, leaving about 0.44.
    if (acc + 4 * rf + wh + E < range && !s.guided && F.target < kAreaTarget) {
        if (T.airborne) {
            if (T.speed > 8 || (heli && T.flightState > 1))
                Times(s, F.fireControl >= 100 ? 0.6 : 0.3);
        } else {
            Times(s, 0.66);
            if (acc * 2 + rf * 6 + wh * 2 + E * 2 < range) Times(s, 0.66);
        }
    }
    // The halvings build on each other: a high-flying helicopter that moved over 60 hexes leaves a
    // sixteenth. hexesMoved is read because tm stops at 30.
    if (!s.missile && F.fireControl < 100 && heli && T.flightState > 0) {
        Times(s, 0.5);
        if (T.hexesMoved > 30) Times(s, 0.5);
        if (T.hexesMoved > 60) Times(s, 0.5);
        if (T.flightState > 1) Times(s, 0.5);
    }
    // A radar-directed weapon takes its share, and its losses against a target
    // that moved far or flies high, whatever it aims at: on the ground too.
    if (F.fireControl >= 100 && !s.missile) {
        s.L += E / 2;
        if (T.hexesMoved > 60) Times(s, 0.8);
        if (T.flightState > 1) Times(s, 0.8);
    }
    if (T.airborne && T.flightState == 0) s.L += E + 15;
    // Shots at the firer's current target count against any vehicle, whether or not it is that one.
    if (T.motorised && !T.airborne && F.shotsThisTurn > 0 && range <= 20)
        s.L += 5000LL * F.shotsThisTurn;
    if (T.motorised && tm > 0 && !s.guided) {
        if (F.target >= kAreaTarget)
            Times(s, 0.75);
        else
            s.L -= (E < range * tm ? 25 : 15) * tm;
        // The subtraction can go below zero, and the halving further down can turn 1 into 0, so
        // the floor is set after both.
        s.L = std::max<long long>(s.L, 1);
        // Far beyond what the crew can follow a moving vehicle is harder to
        // hit, whether the order names the vehicle or the hex it crosses.
        if (acc + 5 * E + 5 < range) Times(s, 0.9);
        if (acc * 2 + 15 * E + 10 < range) s.L /= 2;
        s.L = std::max<long long>(s.L, 1);
    }
    if (s.missile && T.hexesMoved > 3 && range > 20) {
        Times(s, 0.9);
        // One more cut for each distance passed: at range 60 the factor is 0.9 three times, about
        // 0.73.
        for (int far : {30, 50, 70, 90})
            if (range > far) Times(s, 0.9);
        if (tm > 6) Times(s, 0.8);
        if (tm > 9) Times(s, 0.8);
        if (T.hexesMoved > 6) Times(s, 0.8);
        if (T.hexesMoved > 10) Times(s, 0.6);
    }
}

// Steps 34-41: the command roll and the firer's own state.
void FirerState(Shot& s) {
    const UnitRecord& F = *s.F;
    const UnitRecord& T = *s.T;
    const int range = s.range, fm = s.fm, stab = s.stab, tm = s.tm;
    if (!gHitChancePreview) {
        // A shot at a unit can lose or gain a tenth, and the gain needs a command value above 60.
        // A shot at a hex can only gain.
        if (F.target < kAreaTarget) {
            if (Random(range + 50) > s.cmd)
                Times(s, 0.9);
            else if (Random(range + 50) < s.cmd - 60)
                Times(s, 1.1);
        } else if (Random(110) < s.cmd) {
            Times(s, 1.1);
        }
    }
    if (F.suppression == 0 && F.target < kAreaTarget) s.L += 5000;
    // Each point of suppression costs 2%, or 4% for a missile, but 1% is always kept: at 30 points
    // a gun keeps 40% and a missile 1%.
    const int keep = std::max(100 - (s.missile ? 4 : 2) * F.suppression, 1);
    s.L = s.L * keep / 100;
    if (fm > 0 && !F.airborne) {
        if (s.guided) {
            Times(s, 0.7);
        } else {
            // A stabiliser of 3 after four hexes gives 7 * 8 + 50 - 20 = 86%. The upper limit of
            // 90 means that moving always costs at least a tenth.
            const int m = std::clamp((stab + 4) * 8 + 50 - 5 * fm, 5, 90);
            s.L = s.L * m / 100;
        }
    } else if (fm > 0 && F.airborne && IsHelicopterClass(F.unitClass) && s.guided) {
        const int m = std::clamp(stab * 8 + 50 - 5 * fm, 5, 100);
        s.L = s.L * m / 100;
    }
    if (T.airborne) {
        // The cuts multiply up to 1/64 for a tm above 20, which every aeroplane reaches because
        // its tm is at least 32.
        if (s.missile) {
            s.L /= 2;
            if (tm > 5) s.L /= 2;
            if (tm > 10) s.L /= 2;
            if (tm > 15) s.L /= 2;
            if (tm > 20) s.L /= 4;
        } else if (s.W->weaponClass != kFlakWeapon) {
            Times(s, 0.7);
            if (range > 6 * stab || range > 30) s.L /= 2;
            if (T.hexesMoved > F.stabiliser) s.L /= 2;
        }
    }
    const ObjectLocation& fl = gLoc[s.f];
    const uint32_t roads = kHexWoodenBridge | kHexStoneBridge | kHexSecondaryRoad | kHexPavedRoad;
    // A firer in the water, with no road or bridge in its hex, shoots at a fifth of the value
    // under way and at half when stopped. A guided shot under way drops to a tenth.
    if (IsWaterHex(fl.x, fl.y) && !IsOffMap(fl.x, fl.y) && (HexOfUnit(s.f).flags & roads) == 0 &&
        !F.airborne) {
        if (F.speed > 0) {
            s.L /= 5;
            if (s.guided) s.L /= 2;
        } else {
            s.L /= 2;
        }
    }
    if (gShotAmmo == kAmmoHeat && !s.guided && range > s.wh * 2 + s.rf + 10) Times(s, 0.75);
    if (T.unitClass == 228 && range > 2) Times(s, 0.25);
}

// Step 46: big HE shells at close range.
int BigShellChance(const Shot& s, int h) {
    const UnitRecord& F = *s.F;
    const UnitRecord& T = *s.T;
    const int wh = s.wh, range = s.range;
    // Serves both as the ceiling of the result and as the entry test, so a chance already that
    // high is never lowered here. Warhead 5 gives 20.
    const int top = wh * 2 + 10;
    // "Not moved" is the firer's movement as the shot counts it: a fighter-bomber,
    // level bomber or ground-attack aircraft counts as still whatever it flew.
    if (!(wh > 3 && range <= 21 && h < top && !gClusterStrike &&
          !ClassIn(s.W->weaponClass, {8, 9, 18}) && s.fm == 0 && gShotAmmo == kAmmoHe &&
          !F.airborne && !T.airborne))
        return h;
    int bonus;
    // Digging in divides the shell's share by three. Warhead 5 at range 9 gives (4 + 4 + 10) / 3 =
    // 6 dug in, against 6 + 4 + 10 = 20 in the open, before size and movement.
    if (T.dugIn)
        bonus = F.target < kAreaTarget ? ((wh - 3) * 2 + (7 - range / 3) + 2 * wh) / 3
                                       : ((wh - 3) * 2 + 2 * wh) / 3;
    else
        bonus = (wh - 3) * 3 + (7 - range / 3) + 2 * wh;
    bonus += 3 * T.size;
    const int category = ClassCategoryOf(T.unitClass);
    if (category == kCatGun || range < 6) bonus += 5;
    if (range < 3) bonus += 10;
    if ((category == kCatInfantry || (category == kCatSupport && !T.dugIn)) && T.hexesMoved > 1)
        bonus += 3 * T.hexesMoved;
    bonus = std::max(std::min(bonus, top), 1);
    return std::clamp(h + bonus, 5, top);
}

// Step 47: machine guns at short range.
int MachineGunChance(const Shot& s, int h) {
    const UnitRecord& F = *s.F;
    const UnitRecord& T = *s.T;
    const int range = s.range;
    // Still as the shot counts it (a bombing aircraft always is), as for big shells.
    if (!(range < 16 &&
          (IsMachineGunClass(F.unitClass) || (s.W->weaponClass == kLightGun && s.wh == 1)) &&
          !T.dugIn && s.fm == 0 && s.W->weaponClass != kPrimaryInfantry && !F.airborne &&
          !T.airborne))
        return h;
    // Comes to 15 below range 11 and 10 beyond. It limits only foot troops on folded ground, who
    // are held to 17 or 12.
    int cap = 10;
    if (range < 11) cap = 16;
    if (range < 6) cap += 5;
    cap = std::min(cap, 15);
    const int category = ClassCategoryOf(T.unitClass);
    const bool foot = category == kCatInfantry || category == kCatSupport;
    if (foot && T.hexesMoved > 1) h += 2 * T.hexesMoved;
    // One raise only: a close target below 10 gets 10, not the 15 of the closest range.
    if (range < 12 && h < 10)
        h = 10;
    else if (range < 6 && h < 15)
        h = 15;
    else
        h = std::max(h, 5);
    if (foot && (HexOfUnit(s.t).flags & kFoldedGround) != 0) h = std::min(h, cap + 2);
    return h;
}

// Steps 43-56: the chance in percent and its final adjustments.
int FinalChance(const Shot& s, int h) {
    const UnitRecord& F = *s.F;
    const UnitRecord& T = *s.T;
    const int range = s.range;
    // At range 1 a good commander sets a floor: a command value of 60 lifts a lower chance to 20
    // plus a small roll.
    if (range < 2 && s.cmd / 3 > h) h = s.cmd / 3 + Random(4);
    if (h > 99)
        h = 99;
    else
        h = std::max(h, F.shotsThisTurn + 2);
    // Distance caps an unguided shot at one point less per five hexes, so 90 at range 50. The
    // close-range rules below run after this cap and may add to it.
    if (!s.guided) h = std::max(std::min(h, 100 - range / 5), 1);
    h = BigShellChance(s, h);
    h = MachineGunChance(s, h);
    // The sniper's and the point-blank bonus also ask for a firer still as the
    // shot counts it.
    if (range < 12 && IsSniperClass(F.unitClass) && s.fm == 0 && F.status == kStatusReady &&
        s.W->weaponClass == kPrimaryInfantry && s.wh == 1 && s.W->accuracy >= 20 && !F.airborne &&
        !T.airborne) {
        if (T.unitClass == 228)
            h += T.size;
        else
            h += T.size + (T.dugIn ? 3 : 15);
    }
    if (range <= 2 && s.fm == 0 && F.status == kStatusReady && IsFortificationClass(T.unitClass) &&
        !F.airborne && !T.airborne)
        h += 5;
    if (T.landingState == kSnorkelling) h = TimesFraction(h, 0.33);
    const ObjectLocation& tl = gLoc[s.t];
    // A target in water beyond range 10 loses a third unless its hex has a stone bridge and no
    // wooden one. A snorkelling one goes to 1.
    if (IsWaterHex(tl.x, tl.y) && range > 10 && !T.airborne) {
        const uint32_t flags = HexOfUnit(s.t).flags;
        if (!((flags & kHexStoneBridge) != 0 && (flags & kHexWoodenBridge) == 0))
            h = TimesFraction(h, 0.66);
        if (T.landingState == kSnorkelling) h = 1;
    }
    // (Radar-less or ground target) and a unit order: a hex order skips the limit.
    if ((F.fireControl < 100 || !T.airborne) && F.target < kAreaTarget) {
        h = VisibilityHitLimit(h, F.vision);
        if (gScenario.visibility < 31 &&
            ((F.airborne && F.hexesMoved > 5) || (T.airborne && T.hexesMoved > 3)))
            h /= 2;
    }
    if (range < 21)
        for (int veteran : {90, 100, 110, 120})
            if (F.experience >= veteran) ++h;
    h = std::clamp(h, 1, 95);
    if (IsStrafingAircraftClass(F.unitClass) && range == 1) h = std::min(h, 70);
    // Only a chance of 4 or more is cut and floored at 4; a smaller one stays as it is.
    if (T.airborne && h >= 4) {
        // A chance of 60 at range 8 becomes 15, and a fire-control byte of 112 then adds 56,
        // giving 71. The cap of 20 binds only the part before that addition.
        if (IsAntiAircraftClass(F.unitClass)) {
            h = range <= 4 ? h / 3 : h / 4;
            h = std::min(h, 20);
            // The whole fire-control byte, radar mark included, not the fire-control figure E.
            if (range < 11) h += F.fireControl / 2;
        } else {
            h = std::min(h / 5, 10);
        }
        h = std::max(h, 4);
    }
    return h;
}

} // namespace

// Gives a score in tenths of a percent, or a code for a shot that cannot be made. 250 falls where
// the range equals the accuracy, rising to 490 towards range 0 and sinking to 10 at full reach.
// Accuracy 10 and reach 30 give 370 at range 5 and 130 at range 20.
int WeaponAccuracyAtRange(int weapon, int range) {
    if (!IsWeaponIndex(weapon)) return kAccuracyNoWeapon;
    const WeaponRecord& w = gWeaponCache[weapon];
    if (range > w.range) return kAccuracyBeyondRange;
    int a = w.accuracy * 10;
    if (w.warhead == 1) {
        if (range > 4) a = TimesFraction(a, 0.8);
        if (range > 8) a = TimesFraction(a, 0.8);
    }
    // Also keeps a zero from being the divisor further down when the range is 0.
    if (a <= 0) return 0;
    if (w.weaponClass == kAirWeapon && w.range < 2) return a;
    if (w.weaponClass == kGuidedMissile) {
        // A guided missile flies true once it is armed, whatever the range.
        if (range < w.sabotRange) return kAccuracyInsideMinimum;
        return range < 2 * w.sabotRange ? a / 4 : a / 2;
    }
    if (a >= range * 10) return 250 + (a - range * 10) * 240 / a;
    int g = w.range * 10 - a;
    if (g < 1) g = 10;
    return 250 - (range * 10 - a) * 240 / g;
}

// Returns the percentage of the value that is kept. It may exceed 100 for exposed targets: cover 3
// gives 180 and cover 4 gives 210.
int CoverFactor(int cover, int target) {
    static constexpr int kBelow[8] = {3, 4, 5, 6, 10, 15, 25, 50}; // cover -7 .. 0
    if (cover < -7) cover = -7;
    if (cover <= 0) return kBelow[cover + 7];
    if (cover == 1) return IsUnitSlot(target) && gUnit[target].motorised ? 100 : 75;
    if (cover == 2) return 125;
    return 30 * cover + 90;
}

int VisibilityHitLimit(int chance, int) {
    if (gScenario.visibility <= 6) chance = TimesFraction(chance, 0.75);
    return std::clamp(chance, 1, 99);
}

bool HasCoverFromFirer(int target, int firer) {
    if (!IsUnitSlot(target) || !IsUnitSlot(firer)) return false;
    const UnitRecord& t = gUnit[target];
    // Tested before movement, so a dug-in target has cover whatever its other state; the others
    // must be still and on the ground.
    if (t.dugIn) return true;
    if (t.hexesMoved > 0 || t.airborne) return false;
    const HexRecord& hex = HexOfUnit(target);
    if ((hex.flags & (kHexStoneBuilding | kHexRough)) != 0) return true;
    return hex.height > HexOfUnit(firer).height + 1;
}

// Returns a chance of at least 1 once the steps have run, 0 when the slot cannot engage the target
// in its present state, and otherwise one of the kHit codes, which callers must tell apart from a
// chance.
int ComputeHitChance(int firer, int weapon, int target, int range, int slot) {
    if (!IsUnitSlot(firer) || !IsUnitSlot(target) || !IsWeaponIndex(weapon) ||
        gUnit[firer].status >= kStatusRetreating)
        return kHitNoFirer;
    const ObjectLocation& tl = gLoc[target];
    if (IsOffMap(tl.x, tl.y) && !gAirAttackUnderway) return kHitTargetOffMap;
    if (!CanEngageAirborne(firer, target, slot)) return 0;

    Shot s{};
    s.f = firer;
    s.t = target;
    s.weapon = weapon;
    s.range = range;
    s.F = &gUnit[firer];
    s.T = &gUnit[target];
    s.W = &gWeaponCache[weapon];
    int hqRating = 0, ownRating = 0;
    SetUpShot(s, hqRating, ownRating);
    const UnitRecord& F = *s.F;

    // Armour-piercing ammunition in a cluster strike takes the HE route, with its range and
    // close-fire adjustments.
    if (gShotAmmo == kAmmoHe || (gShotAmmo == kAmmoAp && gClusterStrike)) {
        if (!HeBase(s)) return kHitOutOfReachHe;
    } else {
        int L = WeaponAccuracyAtRange(weapon, s.range);
        if (L < 0) return kHitOutOfReachAp;
        s.guided = s.missile;
        L += s.missile ? 5 * s.E : s.E;
        s.L = static_cast<long long>(L) * 100;
    }

    // An experience of 65 leaves the value as it is; 130 would double it.
    s.L = s.L * F.experience / 65;
    // A preview takes 99 in place of a roll, so it always uses the firer's own leader. In a real
    // shot a low roll brings in the headquarters' rating if that is better, or else the unit's
    // experience.
    const int r = gHitChancePreview ? 99 : Random(100);
    if (r < 50)
        s.cmd = ownRating < hqRating ? hqRating : F.experience;
    else
        s.cmd = ownRating;
    s.cmd += F.shotsThisTurn;
    if (s.missile && F.shotsThisTurn > 1) Times(s, 0.75);
    // Done after the base value, which therefore still used the full range finder; the aim and
    // fire-control steps see the reduced one.
    if (s.fm > 0) s.rf = std::max(s.rf - 1, 0);
    s.stab = F.stabiliser;

    SizeAndCover(s);
    AimFactor(s);
    FireControlBonus(s);
    GuidedMissile(s);
    TargetBehaviour(s);
    FirerState(s);
    // Each side has its own hit percentage in the preferences, taken by the firer's side. It
    // scales L before the floors and caps of FinalChance, so those still hold.
    s.L = s.L * gPref[kPrefHit0 + (gLoc[firer].side == 1 ? 1 : 0)] / 100;
    return FinalChance(s, int(s.L / 1000));
}
