/*
 * Runs an assault by infantry or an anti-tank team from the first checks to the aftermath.
 * CloseAssault charges movement, picks the armour to beat, rates the attacker's means and derives
 * odds that govern nerve: draws above them can lead to FailedAssault, and several cases end in
 * ordinary fire instead. An attacker that holds builds a strength, which becomes a percentage
 * chance, and ResolveAssault settles the outcome with one roll. Odds and chance are separate
 * numbers. Shot counters, suppression and movement in the unit records carry the result on to
 * later calls.
 */
#include "combat/rules/closeassault.h"

#include "combat/rules/callforfire.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/destruction.h"
#include "combat/rules/explosions.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/firesound.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/retreat.h"
#include "combat/rules/rout.h"
#include "combat/rules/shots.h"
#include "combat/rules/smoke.h"
#include "combat/rules/strengthicons.h"
#include "combat/rules/suppression.h"
#include "combat/rules/terraindamage.h"
#include "combat/rules/transports.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveunit.h" // the loser of an assault falls back
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr int kJapan = 5;
constexpr int kFortificationClass = 0;
constexpr int kAssaultBoatClass = 42;
constexpr int kCrewClass = 54;
constexpr int kHqClass = 55;
constexpr int kDemolitionClass = 228;
constexpr int kBunkerClass = 254;
constexpr int kRifleWeapon = 1;
constexpr int kGrenadeWeapon = 2;
constexpr int kFlameWeapon = 8;
constexpr int kExplosiveLoad = 20;
constexpr int kSoundWreck = 4;
constexpr int kBurningWreck = 1467;
constexpr int kStoppedSprite = 1483;
constexpr int kAssaultRushSprite = 1561;
constexpr int kSmokeShotSprite = 1500;
constexpr int kSmokeShotSound = 21;
constexpr int kMaxCount = 255;

bool IsAntiTankTeam(int c) {
    return ClassIn(c, {2, 142, 146, 165, 206, 217});
}
bool IsEngineer(int c) {
    return ClassIn(c, {20, 140, 141, 145, 166, 170, 171, 174, 195, 207, 219, 235, 250});
}
bool IsNonCombat(int c) {
    return ClassIn(c, {54, 55, 63, 210, 212, 216, 249});
}
bool IsNeverAssaulted(int c) {
    return ClassIn(c, {44, 47, 50, 53, 60, 61, 62, 243, 255});
}

// A gCompSide of 3 counts as the computer playing both sides.
bool ComputerPlays(int side) {
    return gCompSide == 3 || gCompSide == side;
}

bool Hidden(int unit) {
    return gLoc[unit].hidden != 0;
}
// The unit shows itself when the draw Random(10) falls below `below`.
void MaybeReveal(int unit, int below) {
    if (Random(10) < below) gLoc[unit].hidden = 0;
}

// A line in the message pane, cleared first, in ink 14; the ink goes back to 10.
void AssaultMessage(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void AssaultMessage(int x, int y, const char* format, ...) {
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The finished text goes through "%s" so that a percent sign in a unit's name is not read as a
    // format a second time. Text beyond the buffer is cut off.
    MessageWindowLine(x, y, "%s", text);
    view::SetInk(kHitNormalInk);
}

// Every weapon slot counts n more shots. These are the slots' counters
// only: the shots that expose the unit and limit its fire are left alone.
// The counters stop at 255 so that no count wraps round into shots given
// back.
void CountShotsOfEverySlot(UnitRecord& u, int n) {
    for (uint8_t& shots : u.slotShots)
        shots = uint8_t(std::clamp(shots + n, 0, kMaxCount));
}

void FireInstead(int unit, int noFire) {
    if (!noFire) FireUnitWeapons(unit, -1);
}

// What the attacker brings against the defender's armour (slots 1 to 3).
struct AssaultMeans {
    // canKill is set only together with canHurt, so means that cannot hurt also cannot kill and
    // take both cuts in AssaultOdds. flame stands for a flame weapon in the slots and raises the
    // odds by itself.
    bool canHurt = false, canKill = false, flame = false;
};

// Each slot takes the first branch that fits, so one with AP rounds is not also tried with HEAT.
// AP and HEAT must exceed the side armour to kill, while a grenade need only equal it. The grenade
// test draws a die, so two calls with the same units may differ; a grenade that fails it can still
// count against an open top or a fortification.
AssaultMeans MeansAgainst(const UnitRecord& a, const UnitRecord& d, int side, int top) {
    AssaultMeans m;
    for (int slot = 1; slot < kWeaponSlots; ++slot) {
        // Reading: an empty slot brings no means, not even against an open
        // top or a bunker.
        if (!IsWeaponIndex(a.weapon[slot])) continue;
        const WeaponRecord& w = WeaponRecordOf(a.weapon[slot]);
        const uint8_t* rounds = a.ammo[slot];
        if (w.pen[kAmmoAp] > 0 && rounds[kAmmoAp] > 0) {
            m.canHurt = true;
            m.canKill |= w.pen[kAmmoAp] > side || top == 0;
        } else if (w.pen[kAmmoHeat] > 0 && rounds[kAmmoHeat] > 0) {
            m.canHurt = true;
            m.canKill |= w.pen[kAmmoHeat] > side || top == 0;
        } else if (w.weaponClass == kFlameWeapon) {
            m.canHurt = m.canKill = m.flame = true;
        } else if (w.weaponClass == kGrenadeWeapon && w.range < 2 && w.warhead > 2 &&
                   w.pen[kAmmoHe] > 0 && rounds[kAmmoHe] > 0 && RollDie(side + 1) == 1) {
            m.canHurt = true;
            m.canKill |= w.pen[kAmmoHe] >= side;
        } else if (top == 0 || IsFortificationClass(d.unitClass)) {
            m.canHurt = m.canKill = true;
        }
    }
    return m;
}

// The attacker's best weapon for the assault proper (slots 1 to 3).
struct AssaultWeapon {
    int slot = -1, warhead = 2, kind = kAmmoHe;
};

// s comes in as the value to reach and leaves as the best value found; it is unchanged, with slot
// -1, when nothing qualifies. With 10 men, HEAT penetration 60 and side armour 40 the value is 60
// - 40 + 10 = 30, which replaces an s of 10. On a tie the later slot wins. A flame weapon adds the
// side armour back, so armour does not count against it.
AssaultWeapon BestAssaultWeapon(int attacker, int side, int& s) {
    const UnitRecord& a = gUnit[attacker];
    AssaultWeapon best;
    for (int slot = 1; slot < kWeaponSlots; ++slot) {
        if (!IsWeaponIndex(a.weapon[slot])) continue;
        const WeaponRecord& w = WeaponRecordOf(a.weapon[slot]);
        const bool ap = (w.pen[kAmmoAp] > 0 && a.ammo[slot][kAmmoAp] > 0) ||
                        (w.pen[kAmmoHeat] > 0 && a.ammo[slot][kAmmoHeat] > 0);
        const int kind = ap ? kAmmoAp : kAmmoHe;
        if (RoundsLeft(attacker, slot, kind) <= 0) continue;
        const int value =
            w.pen[kAmmoHeat] + (w.weaponClass == kFlameWeapon ? side : 0) - side + a.men;
        const bool smallArms =
            w.weaponClass == kRifleWeapon && w.range < 2 && w.warhead == 0 && w.kill[kAmmoHe] < 2;
        if (value >= s && (w.range < 2 || ap) && !smallArms) {
            s = value;
            best = AssaultWeapon{slot, w.warhead, kind};
        }
    }
    return best;
}

// The defender's passengers dismount and may beat the assault off: true when they did.
bool PassengersBeatOff(int attacker, int defender, int dist) {
    UnitRecord& a = gUnit[attacker];
    const UnitRecord& d = gUnit[defender];
    int strength = a.men;
    const bool fresh = a.men > a.damage;
    if (fresh) strength = TimesFraction(strength, 0.75);
    if (IsWeaponIndex(a.weapon[0])) strength *= WeaponRecordOf(a.weapon[0]).kill[kAmmoHe];
    if (dist == 0 && Hidden(attacker)) strength *= 3;
    if (fresh || IsNonCombat(a.unitClass)) strength = TimesFraction(strength, 0.4);
    const int ax = gLoc[attacker].x, ay = gLoc[attacker].y;
    // Nothing can dismount without a passenger. The equality holds only when water is the hex's
    // sole flag, so an attacker on a hex with water and some other flag still meets the
    // passengers.
    if (d.passenger < 0 || HexAt(ax, ay).flags == kHexWater) return false;
    view::SetShotSound(SmallArmsFireSound());
    view::AnimateUnitAction(ax, ay, gLoc[defender].x, gLoc[defender].y, 1, kAssaultRushSprite, -1);
    const int p = UnloadPassenger(defender, false, 5 * a.men + strength + 5, a.men + 35, attacker);
    if (!IsLiveUnit(p)) return false;
    UnitRecord& q = gUnit[p];
    if (q.men > 0 && q.status == kStatusReady) AddSuppression(p, Random(8) + 4);
    if (q.vehicle) return false;
    // With 10 attackers against 10 undamaged passengers, Random(40) must fall below 10, or the
    // separate die must show 5. Losses among the passengers hurt them twice: they lower the number
    // to stay under and widen the draw.
    if (!(Random(a.men + q.damage + 30) < q.men || RollDie(12) == 5)) return false;
    AssaultMessage(16, 16, "INFANTRY ASSAULT ABORTED");
    AddSuppression(attacker, Random(10) + 10);
    if (q.suppression >= 9) AddSuppression(p, -2);
    MaybeReveal(attacker, 5);
    gInterruptFlag = 1;
    WaitMessageDelay();
    return true;
}

// The assault strength against the defender, from the attacker's men, its
// best weapon, experience and movement (before it becomes a chance).
int AssaultStrength(int attacker, int defender, int dist, int side, int top, AssaultWeapon& best) {
    const UnitRecord& a = gUnit[attacker];
    const UnitRecord& d = gUnit[defender];
    int s = a.men;
    if (a.nation == kJapan) s = TimesFraction(s, 1.1);
    if (a.men > a.damage) s = TimesFraction(s, 0.75);
    // This call may replace s with the weapon's value, so the factors above it also set the bar a
    // weapon must reach, while those below it scale the result.
    best = BestAssaultWeapon(attacker, side, s);
    if (best.slot >= 0) {
        HitLine(kHitMessageInk, 12, 24, "with %.15s", WeaponRecordOf(a.weapon[best.slot]).name);
        view::Refresh();
        view::SetInk(kHitNormalInk);
        WaitMessageDelay();
    } else {
        s = TimesFraction(s, 0.66);
    }
    // Experience is a factor here, not a percentage, which is why AssaultChance later divides by
    // 70. A value of 30 at experience 70 gives 2100, and 2100 / 70 is a chance of 30 before the
    // other factors.
    s *= a.experience;
    if (best.slot < 0 && a.nation != kJapan) s = TimesFraction(s, 0.66);
    if (dist == 0 || a.hexesMoved == 0) s = TimesFraction(s, 1.5);
    if (Hidden(attacker)) s *= 2;
    if (a.damage * 2 > a.men || (a.men < 3 && !ClassIn(a.unitClass, {2, 217, 146, 206, 142})))
        s = TimesFraction(s, 0.75);
    if (d.status != kStatusReady || d.dugIn) s *= 2;
    if (top == 0) s *= 2;
    if (top == 0 && d.status != kStatusReady) s *= 2;
    if (Random(100) > a.experience) s /= 2;
    if (a.movesUsed > 0 || a.hexesMoved > 0) {
        auto either = [&a](int v) { return a.movesUsed == v || a.hexesMoved == v; };
        // Either counter may match and the smaller penalty is tested first: 3 points used with 1
        // hex moved gives 0.75, not 0.33. movesUsed already holds the 2 points that CloseAssault
        // charged.
        if (either(1))
            s = TimesFraction(s, 0.75);
        else if (either(2))
            s = TimesFraction(s, 0.5);
        else if (a.movesUsed >= 3 || a.hexesMoved >= 3)
            s = TimesFraction(s, 0.33);
        if (d.movesUsed > 0 || d.hexesMoved > 0) s = TimesFraction(s, 0.75);
    }
    return s;
}

// The assault strikes home: the defender is destroyed, immobilised, or the
// assault fails.
void ResolveAssault(int attacker, int defender, int chance, int sprite) {
    UnitRecord& a = gUnit[attacker];
    UnitRecord& d = gUnit[defender];
    const int ax = gLoc[attacker].x, ay = gLoc[attacker].y;
    const int dx = gLoc[defender].x, dy = gLoc[defender].y;
    const int roll = Random(100);
    // One roll is compared with both limits. At chance 30, a roll of 0 to 29 destroys; 30 to 59
    // destroys a defender that cannot move, unless it is a fortification, and immobilises one that
    // can; 60 and above fails. Classes excluded from the second test fail there as well.
    if (roll < chance ||
        (roll < 2 * chance && !IsFortificationClass(d.unitClass) && d.speed == 0)) {
        view::AnimateUnitAction(ax, ay, dx, dy, 1, sprite, -1);
        if (d.unitClass == kAssaultBoatClass)
            RemoveObject(defender);
        else
            SetUnitFxSprite(defender, kBurningWreck, 3);
        AssaultMessage(280, 14, " %.15s DESTROYED *****\n", d.name);
        view::ShowCursorHex();
        PlayRecordedSound(kSoundWreck);
        WaitMessageDelay();
        CrewBailOut(defender, 50);
        DestroyUnit(defender, 1, attacker);
        return;
    }
    if (roll < 2 * chance &&
        !ClassIn(d.unitClass,
                 {kFortificationClass, kAssaultBoatClass, kBunkerClass, kDemolitionClass}) &&
        d.speed > 0 && !d.airborne) {
        view::AnimateUnitAction(ax, ay, dx, dy, 1, sprite, -1);
        AssaultMessage(280, 14, "%.15s IMMOBILISED >>>>>\n", d.name);
        MaybeReveal(attacker, 3);
        gInterruptFlag = 1;
        SetUnitFxSprite(defender, kStoppedSprite, 0);
        view::ShowCursorHex();
        // Zero speed also matters later: a new assault on this defender destroys it on any roll
        // below twice the chance, unless it is a fortification class.
        d.speed = 0;
        d.swimSpeed = 0;
        d.damage = int16_t(d.damage + 1);
        d.status = kStatusPinned;
        AddSuppression(defender, Random(10) + 5);
        WaitMessageDelay();
        return;
    }
    view::AnimateUnitAction(ax, ay, dx, dy, 0, sprite, -1);
    MaybeReveal(attacker, 4);
    if (Random(100) > a.experience) AddSuppression(attacker, Random(10) + 5);
    gInterruptFlag = 1;
    AssaultMessage(280, 14, "Assault Fails\n");
    WaitMessageDelay();
    // Six more shots bring slot 0 to the limit that CloseAssault checks on entry, so a failed
    // attacker cannot assault again until its counters are lowered.
    CountShotsOfEverySlot(a, 6);
}

// Slot 0 counts here, unlike in the searches for assault weapons, which start at slot 1. The load
// must be neither knocked out nor spent.
bool HasLiveExplosiveLoad(const UnitRecord& a) {
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (IsWeaponIndex(a.weapon[slot]) &&
            WeaponRecordOf(a.weapon[slot]).weaponClass == kExplosiveLoad &&
            a.knockedOut[slot] == 0 && a.ammo[slot][kAmmoHe] > 0)
            return true;
    return false;
}

// The failed-assault odds check: RollDie (100) above the odds.
void FailsOnOdds(int attacker, int defender, int odds) {
    if (RollDie(100) > odds) FailedAssault(attacker, 1, defender);
}

} // namespace

// The result is compared with draws up to 100, and a draw above it means that nerve fails; it is
// not the chance to destroy. Morale 70, experience 60 and suppression 10 give 65 - 5 = 60, then 72
// after the factor 1.2, and about 40 if the attacker can neither hurt nor kill.
int AssaultOdds(int attacker, int defender, int dist, int top, bool canHurt, bool canKill,
                bool flame) {
    const UnitRecord& a = gUnit[attacker];
    const UnitRecord& d = gUnit[defender];
    // Half the suppression can outweigh half of morale plus experience; the
    // odds then start at 0 rather than wrapping round to a huge value.
    int odds = std::max(0, (a.morale + a.experience) / 2 - a.suppression / 2);
    if (a.dugIn && dist > 0) odds += 60;
    if (IsAntiTankTeam(a.unitClass) || IsEngineer(a.unitClass) || top == 0 || flame) odds += 10;
    if (Hidden(attacker)) odds = TimesFraction(odds, 1.1);
    if (top == 0 || d.status != kStatusReady || flame) {
        if (d.status == kStatusRetreating)
            odds = TimesFraction(odds, 1.4);
        else if (d.status == kStatusRouted)
            odds = TimesFraction(odds, 1.6);
        else
            odds = TimesFraction(odds, 1.1);
    }
    odds = TimesFraction(odds, 1.2);
    if (!canHurt) odds = TimesFraction(odds, 0.75);
    if (!canKill) odds = TimesFraction(odds, 0.75);
    odds &= 0xFFFF;
    if (a.nation == kJapan) odds = std::max(odds, 95);
    // This comes last so that it overrides every earlier factor: no draw up to 100 exceeds 999, so
    // the odds checks cannot fail against a fortification.
    if (IsFortificationClass(d.unitClass)) odds = 999;
    return odds;
}

// Armour caps the chance, and the floors are applied after the cap. Strength 3150 gives 45, but
// side armour 20 limits it to 90 - 60 = 30. Armour of 30 or more leaves the minimum of 5, yet an
// open top still lifts that to 20.
int AssaultChance(int s, int side, bool openTop, bool hiddenAttacker, bool defenderReady) {
    int chance = std::max(std::min(s / 70, 90 - 3 * side), 5);
    if (openTop) chance = std::max(chance, 20);
    if (hiddenAttacker) chance = std::max(chance, 17);
    if (!defenderReady) chance = std::max(chance, 17);
    return chance;
}

void CloseAssault(int attacker, int defender, int noFire) {
    if (!IsLiveUnit(attacker) || !IsUnitSlot(defender) || defender >= gUnitCount) return;
    UnitRecord& a = gUnit[attacker];
    UnitRecord& d = gUnit[defender];
    if (d.men == 0 || a.slotShots[0] >= 6 || IsNeverAssaulted(d.unitClass)) return;
    const int ax = gLoc[attacker].x, ay = gLoc[attacker].y;
    const int dx = gLoc[defender].x, dy = gLoc[defender].y;
    if (ax < 1 || ay < 1 || dx < 1 || dy < 1) return;
    if (ClassCategoryOf(a.unitClass) != kCatInfantry && !IsAntiTankTeam(a.unitClass)) return;
    const int dist = HexDistance(ax, ay, dx, dy);

    if (HasLiveExplosiveLoad(a)) {
        // The detonation is given only the unit and no hex, so the attacker has to be placed on
        // the defender's hex first. This path comes before the movement check and costs no
        // movement points.
        PlaceObject(attacker, dx, dy);
        DetonateExplosiveLoad(attacker);
        return;
    }
    // Two points must be left: speed 6 with 5 used leaves 1, and the attacker fires instead. Only
    // a side not played by the computer is told why.
    if (a.speed - a.movesUsed < 2) {
        if (!ComputerPlays(a.side)) {
            view::CentreMapOn(ax, ay, 1, gViewingSide);
            AssaultMessage(16, 12, "%.15s has insufficient MP to assault!", a.name);
            WaitMessageDelay();
        }
        // Reading: no fire holds back both the attacker's fire and the
        // computer's answer with its guns.
        if (!noFire) {
            FireUnitWeapons(attacker, -1);
            AiCallArtillery(ax, ay, 33, a.side);
        }
        return;
    }
    // The points are charged before any nerve test, so an attacker that loses heart or fires
    // instead has still paid them. The assault proper costs one more further down.
    a.movesUsed = uint8_t(a.movesUsed + 2);
    AiCallArtillery(ax, ay, 33, a.side);

    // The defender's armour where an assault strikes: the side, or the top
    // when a rear plate is missing.
    int top = d.armour[8][kAmmoAp];
    int side = d.armour[1][kAmmoHeat] != 0 ? d.armour[1][kAmmoHeat] : d.armour[1][kAmmoAp];
    if ((d.armour[3][kAmmoAp] == 0 || d.armour[7][kAmmoAp] == 0) && top != 0 && RollDie(5) == 1)
        top = 0;
    // From here on, top == 0 means an open top, whether it came from the record or from the die.
    // It weakens the side by a fifth, raises odds, strength and chance, and skips the last nerve
    // test.
    if (top == 0) side = TimesFraction(side, 0.8);
    const AssaultMeans means = MeansAgainst(a, d, side, top);
    const int odds =
        AssaultOdds(attacker, defender, dist, top, means.canHurt, means.canKill, means.flame);

    // Nerve.
    if (!IsAntiTankTeam(a.unitClass)) {
        bool lost = IsNonCombat(a.unitClass) && RollDie(100) > 5;
        // Ordinary troops risk this only when losses exceed the men left. With 4 men and damage 6,
        // a die of 16 above 4 breaks them, so fewer men means a greater risk.
        if (!lost) lost = a.damage > a.men && RollDie(16) > a.men;
        if (lost) {
            AddSuppression(attacker, Random(10) + 2 * a.damage + 10);
            MaybeReveal(attacker, 5);
            gInterruptFlag = 1;
            FailsOnOdds(attacker, defender, odds);
            return;
        }
    }
    // An attacker that can both hurt and kill skips this draw altogether, because the first
    // condition fails before Random is called.
    if ((!means.canHurt || !means.canKill) && Random(100) > odds) {
        MaybeReveal(attacker, 6);
        FailedAssault(attacker, 1, defender);
        return;
    }
    // A defender without side armour is shot at rather than assaulted, and so is any target of an
    // attacker that is shaken, not ready or a crew. Whatever passes this point starts with
    // suppression of 9 or less.
    if (d.armour[1][kAmmoAp] == 0 || a.suppression > 9 || a.status != kStatusReady ||
        a.unitClass == kCrewClass) {
        FireInstead(attacker, noFire);
        return;
    }
    if (IsAntiTankTeam(a.unitClass) && Random(100) > 50 && !noFire) {
        FireUnitWeapons(attacker, -1);
        if (Random(a.morale) < a.suppression) {
            AddSuppression(attacker, Random(4) + 4);
            MaybeReveal(attacker, 4);
            gInterruptFlag = 1;
        }
        return;
    }
    // Every path in this block returns, so of the non-combat classes only the one exempted here
    // can reach the assault proper.
    if (IsNonCombat(a.unitClass) && a.unitClass != kHqClass) {
        if (!noFire) {
            if (RollDie(100) > odds) {
                FailedAssault(attacker, 1, defender);
                return;
            }
            FireUnitWeapons(attacker, -1);
        }
        if (Random(a.morale) < 10 * a.suppression) {
            AddSuppression(attacker, Random(10) + 10);
            MaybeReveal(attacker, 4);
            gInterruptFlag = 1;
            FailsOnOdds(attacker, defender, odds);
        }
        return;
    }
    // Suppression weighs less when the defender is not ready or the attacker is hidden. At morale
    // 60 and suppression 5, the draw fails below 20 in those cases and below 50 otherwise.
    const int reluctance = d.status != kStatusReady || Hidden(attacker) ? 4 : 10;
    if (top != 0 && Random(a.morale) < reluctance * a.suppression) {
        AddSuppression(attacker, Random(10) + 10);
        MaybeReveal(attacker, 4);
        FailsOnOdds(attacker, defender, odds);
        gInterruptFlag = 1;
        return;
    }

    // The assault proper.
    a.hexesMovedLast = 1;
    gInterruptFlag = 1;
    view::PutCursorOn(ax, ay);
    view::CentreMapOn(ax, ay, 1, gViewingSide);
    // Passengers get their chance before strength is worked out and before a round is spent, so an
    // assault they beat off uses no ammunition here.
    if (PassengersBeatOff(attacker, defender, dist)) return;
    view::ClearMessages();
    HitLine(kHitMessageInk, 12, 4, "%.15s ASSAULTING\n", a.name);
    HitLine(kHitMessageInk, 12, 14, "%.15s ", d.name);
    view::SetInk(kHitNormalInk);
    AssaultWeapon best;
    int s = AssaultStrength(attacker, defender, dist, side, top, best);
    a.movesUsed = uint8_t(a.movesUsed + 1);
    // A moving defender is harder to catch: 5 hexes moved leaves 20 / 25, or four fifths, of the
    // strength. Adding 20 keeps the divisor above zero for a defender that stood still.
    s = s * 20 / (d.hexesMoved + 20);
    if (best.slot >= 0) {
        // Free ammunition holds back only the spending of the round; the weapon's effect on the
        // defender's hex is applied either way.
        if (!gNoAmmoUse) SpendRound(attacker, best.slot, best.kind);
        ApplyShellToTerrain(dx, dy, a.weapon[best.slot], true);
    }
    AddSuppression(defender, Random(10) + 5);
    const int chance = AssaultChance(s, side, top == 0, Hidden(attacker), d.status == kStatusReady);
    const int sprite = best.warhead < 5 ? 1513 : best.warhead < 8 ? 1548 : 1526;
    // This one shot is counted whatever the outcome, and a failure in ResolveAssault adds its six
    // on top.
    CountShotsOfEverySlot(a, 1);
    AddSuppression(attacker, 10);
    ResolveAssault(attacker, defender, chance, sprite);
    view::SetInk(kHitNormalInk);
}

void FailedAssault(int attacker, int, int defender) {
    if (!IsLiveUnit(attacker)) return;
    UnitRecord& a = gUnit[attacker];
    CountShotsOfEverySlot(a, a.damage / 2);
    a.shotsThisTurn = 0;
    AddSuppression(attacker, Random(12) + 4);
    const int direction = RetreatDirection(attacker);
    bool noWayOut = direction == kNoRetreat;

    // At least 3 men are required, so this loss leaves 2 or more and cannot wipe out the unit. The
    // man moves from men to damage, which keeps their sum the same.
    if (a.men >= 3 && Random(100) > 70) {
        a.men = uint8_t(a.men - 1);
        a.damage = int16_t(a.damage + 1);
        a.menLost = uint8_t(std::min(a.menLost + 1, kMaxCount));
        gLoc[attacker].hidden = 0;
        if (a.landingState != 1) UpdateUnitDamageIcon(int16_t(attacker));
        view::ShowCursorHex();
        AssaultMessage(300, 24, "%.15s TAKES 1 CASUALTY FROM FAILED ASSAULT! ", a.name);
        AddSuppression(attacker, Random(5) + 5 * a.damage);
        view::Refresh();
        view::Wait(3000);
        WaitMessageDelay();
    }
    // Air units stop here: they have taken the suppression and perhaps the casualty, but neither
    // retreat nor disperse.
    if (UnitClassMobility[a.unitClass] == kMobAir) return;
    CountShotsOfEverySlot(a, 1);

    const int category = ClassCategoryOf(a.unitClass);
    if ((category == kCatInfantry || category == kCatSupport) && !noWayOut) {
        const int ox = gLoc[attacker].x, oy = gLoc[attacker].y;
        int nx = ox, ny = oy;
        StepHex(direction, 1, &nx, &ny);
        gLoc[attacker].dir[0] = int16_t(direction);
        a.hullFacing = int16_t(DirectionBearing(direction));
        // Movement is cleared before the step is ordered, so points spent on the assault do not
        // count against the retreat.
        a.movesUsed = 0;
        a.hexesMoved = 0;
        // Losses eat into morale: morale 60 with damage 3 leaves 60 - 24 = 36, and a draw above 36
        // turns the unit to retreating. A unit in a worse state than pinned is not tested.
        if (a.status <= kStatusPinned && Random(100) > a.morale - 8 * a.damage) {
            AddSuppression(attacker, Random(6) + a.damage + 2);
            a.status = kStatusRetreating;
        }
        // A result of 0 is treated like having no direction to retreat in, so the unit goes on to
        // the dispersal check at the end.
        if (MoveUnitTowards(nx, ny, attacker, 1, 0, 1, 0) == 0) {
            noWayOut = true;
        } else {
            if (category == kCatInfantry && a.smokeRounds > 0 && a.status <= kStatusRetreating &&
                !Hidden(attacker) && Random(150) < a.experience) {
                a.smokeRounds = uint8_t(a.smokeRounds - 1);
                view::SetShotSound(kSmokeShotSound);
                view::AnimateUnitAction(nx, ny, ox, oy, 1, kSmokeShotSprite, -1);
                // The smoke goes on the hex just left, not the new one, which is why the old
                // position was saved before the move.
                AddSmokeToHex(ox, oy, 75);
            }
            gInterruptFlag = 1;
            if (!Hidden(attacker)) view::ShowCursorHex();
            a.hexesMoved = 0;
            a.lastStepDir = uint8_t(direction);
            gStopFiring = 1;
            // One point is charged for the retreat only while some remain, so this step does not
            // push movesUsed past speed.
            if (a.speed > a.movesUsed) a.movesUsed = uint8_t(a.movesUsed + 1);
            if (!Hidden(attacker)) {
                const char* enemy = IsUnitSlot(defender) ? gUnit[defender].name : "";
                AssaultMessage(280, 14, "%.15s retreats in panic from %.15s!", a.name, enemy);
                view::PutCursorOn(gLoc[attacker].x, gLoc[attacker].y);
                view::DrawMiniMap(gViewingSide);
                view::CentreMapOn(gLoc[attacker].x, gLoc[attacker].y, 1, gViewingSide);
                view::Refresh();
                WaitMessageDelay();
                view::Wait(500);
            }
        }
    }
    // This also catches units outside the infantry and support categories: they skip the retreat
    // above, but still disperse when no direction was found.
    if (noWayOut && a.nation != kJapan) SurvivorsDisperse(attacker, defender, true);
}
