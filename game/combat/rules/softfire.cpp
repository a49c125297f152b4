/*
 * Resolves one weapon slot firing at a soft target, from the choice of ammunition to the blast
 * around the impact hex. FireAtTarget fills a Shot with kill, warhead, range and base chance, and
 * the step functions change it in turn; FirerPanic has to run before AimedFire and
 * SituationModifiers, which read its result. RollVolley turns the final chance into hits and near
 * misses, and hits go on to ApplyHitsToSoftTarget. gRoundSpent and gFiredThisOrder outlive the
 * call, so the ammunition and the shot count are charged by the slot that finds them clear.
 */
#include "combat/rules/softfire.h"

#include "combat/rules/ammochoice.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/explosions.h"
#include "combat/rules/hardfire.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/shots.h"
#include "combat/rules/smoke.h"
#include "combat/rules/softhits.h"
#include "combat/rules/suppression.h"
#include "combat/rules/targetrules.h"
#include "combat/rules/terraindamage.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/experience.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "platform/recorder.h"

#include <algorithm>

namespace {

constexpr int kAreaOrder = 1004;
constexpr int kBombardOrder = 1001;
constexpr int kClusterOrder = 1006;
constexpr int kPrimaryInfantryWeapon = 1;
constexpr int kFlakWeapon = 4;
constexpr int kInfantryFlame = 8;
constexpr int kVehicleFlame = 9;
constexpr int kGuidedMissile = 13;
constexpr int kNapalm = 18;
constexpr int kShapedChargeAp = 222;

void PrintInPane(int pane, int ink, int x, int y, const char* text) {
    view::SetTextPane(pane);
    view::SetInk(ink);
    view::SetTextBackground(-1);
    view::ShowText(x, y, "%s", text);
}

// The working values of one slot's shot. The steps change kill and chance in place, so their order
// matters; moved and ready are copied from the firer before the first step, and panicked is set by
// FirerPanic.
struct Shot {
    int firer, slot, target, weapon, ammo;
    int kill, warhead, range, chance;
    bool panicked = false, moved = false, ready = false;
};

// Steps 13.1 - 13.5: weapon and firer kinds that change chance and kill.
void WeaponModifiers(Shot& s, const WeaponRecord& w) {
    const UnitRecord& f = gUnit[s.firer];
    const UnitRecord& t = gUnit[s.target];
    if (w.weaponClass == kGuidedMissile) s.chance += 30;
    if (w.weaponClass == kNapalm) {
        // Beyond one hex napalm gets no bonus unless gBombardHexActive is 1, but the suppression
        // below is added at any range. A chance of 60 would reach 110 and is held at 90.
        if (s.range < 2 || gBombardHexActive == 1) {
            s.chance = std::min(s.chance + 50, 90);
            s.kill = TimesFraction(s.kill, 1.5);
        }
        AddSuppression(s.target, Random(10) + 15);
    } else if (w.weaponClass == kInfantryFlame || w.weaponClass == kVehicleFlame ||
               gBombardmentActive) {
        // While gBombardmentActive is set this branch takes every weapon but napalm, not just
        // flame weapons, and the range no longer matters.
        if (s.range < 2 || gBombardmentActive) {
            s.kill = TimesFraction(s.kill, 1.3);
            s.chance += 30;
        }
        AddSuppression(s.target, Random(12) + 8);
    }
    if (ClassIn(f.unitClass, {137, 151})) {
        if (t.dugIn) {
            s.chance += 5;
            // s.warhead may already carry the close-range increase from FireAtTarget. With 8 a
            // dug-in target gets 6 to 9 suppression here, one in the open 12 to 17.
            AddSuppression(s.target, Random(4) + s.warhead / 4 + 4);
            s.kill = TimesFraction(s.kill, 1.25);
        } else {
            s.kill = TimesFraction(s.kill, 2.5);
            s.chance += 20;
            AddSuppression(s.target, Random(6) + s.warhead / 2 + 8);
        }
    }
    s.chance = std::min(s.chance, 95);
}

// Step 14: a firer at point blank may panic.
void FirerPanic(Shot& s) {
    if (s.range >= 2) return;
    const UnitRecord& f = gUnit[s.firer];
    const UnitRecord& t = gUnit[s.target];
    // Morale 60, experience 50 and suppression 20 give 90, and a roll from 91 to 200 panics the
    // firer, a little over half the time. The cap of 195 leaves even the best unit a small risk.
    int p = f.morale + f.experience - f.suppression;
    if (f.status != kStatusReady) p = TimesFraction(p, 0.75);
    p = std::min(p, 195);
    if (p < Random(201) && t.status < kStatusRetreating && t.unitClass != 0) {
        // Panic does not cancel this shot: it goes on without the aimed-fire bonus and, under two
        // hexes, with its chance halved. gStopFiring may be raised as well.
        s.panicked = true;
        AddSuppression(s.firer, Random(2) + 1);
        RecordShotFired(s.firer, -1, 1, false);
        if (RollDie(4) == 1) gStopFiring = 1;
    }
}

// Step 15: aimed fire at close and medium range.
void AimedFire(Shot& s, const WeaponRecord& w) {
    const UnitRecord& f = gUnit[s.firer];
    const int q = f.experience - f.suppression;
    // A firer within one hex that fails this roll gets a second try in the branch for ranges under
    // 4, with the smaller bonus.
    if (s.range < 2 && Random(100) < q && !s.panicked) {
        if (f.status != kStatusReady)
            s.chance += Random(3) + 5;
        else
            s.chance += Random(5) + Random(s.warhead) + 15;
        if (s.range == 0) s.chance += 10;
        if (s.moved) s.chance -= 10;
    } else if (s.range < 4 && Random(100) < q && !s.panicked) {
        const int v1 = s.chance + Random(2) + 1;
        s.chance = v1;
        // The bonuses replace each other instead of adding up: a primary weapon gets 2 over v1, or
        // 4 when it also meets the kill and range test.
        if (w.weaponClass == kPrimaryInfantryWeapon && w.range > 1) {
            s.chance = v1 + 2;
            if (s.range < 3 && w.range < 5 && w.kill[s.ammo & 3] > 2) s.chance = v1 + 4;
        }
    }
}

// Step 16: the situation of firer and target.
void SituationModifiers(Shot& s, const WeaponRecord& w) {
    const UnitRecord& f = gUnit[s.firer];
    UnitRecord& t = gUnit[s.target];
    const int r = s.range;
    // Most firer bonuses below need all three: it has not moved, its status is ready and it did
    // not panic.
    const bool steady = !s.moved && s.ready && !s.panicked;
    const int targetCategory = ClassCategoryOf(t.unitClass);
    const bool footTarget = targetCategory == kCatInfantry || targetCategory == kCatSupport;
    if (footTarget && t.hexesMoved > 0 && s.ready) s.chance += t.hexesMoved + (r < 8 ? 1 : 0);
    if ((t.motorised || ClassIn(t.unitClass, {0, 3, 49, 109, 150, 182, 187, 188, 254})) && r < 7 &&
        s.ready)
        s.chance += t.size + 1;
    // The two steps add up, so a steady firer at 3 hexes gains 3 and at 5 hexes gains 1.
    if (steady && r < 6) s.chance += 1;
    if (steady && r < 4) s.chance += 2;
    if (r < 4 && steady && gLoc[s.firer].hidden && RollDie(24) > 5) {
        s.chance += RollDie(5);
        s.kill += 1;
    }
    if (IsSniperClass(f.unitClass) && w.weaponClass == kPrimaryInfantryWeapon && w.warhead == 1 &&
        r < 11 && steady)
        s.chance += 5;
    if (IsMachineGunClass(f.unitClass) && w.warhead == 1 &&
        w.weaponClass != kPrimaryInfantryWeapon && r < 21 && steady)
        s.chance += 5;
    // A telling hit: a heavy shell from a unit on the move.
    if (r < s.warhead * 2 + 10 - f.hexesMoved && s.warhead > 3 && !t.airborne && !s.panicked &&
        Random(10) < s.warhead && Random(10) < f.hexesMoved) {
        // With warhead 6 and 3 hexes moved the range must be under 19. A firer that has not moved
        // cannot get here, because the last roll is compared with its hexes moved.
        s.kill += RollDie(3) * s.warhead;
        AddSuppression(s.target, Random(6) + s.warhead + 4);
    }
    if (s.panicked && r < 2) s.chance = std::max(s.chance / 2, 5);
    if ((f.dugIn || IsFortificationClass(t.unitClass)) && !s.panicked && s.ready && !t.airborne)
        s.chance += RollDie(4) + Random(2);
    // Digging in protects foot and support units beyond 3 hexes, except against the listed firer
    // classes. The cut comes after the bonuses and so shrinks them too.
    if (r > 3 && t.dugIn && footTarget &&
        !ClassIn(f.unitClass, {4, 45, 143, 144, 147, 164, 193, 194, 215, 233, 241, 248}))
        s.chance = TimesFraction(s.chance, 0.6);
    if (!s.ready || f.suppression > 10) s.chance = TimesFraction(s.chance, 0.8);
    if (r < 2 && RollDie(12) > 7 && !s.ready) s.chance = std::max(s.chance - 5, 20);
    // AimedFire and the bonuses above may push the chance past 100; this last clamp keeps some
    // risk of a miss and some hope of a hit.
    s.chance = std::clamp(s.chance, 1, 95);
}

} // namespace

int SlotShotCount(int firer, int slot, int target, int range) {
    const WeaponRecord& w = WeaponRecordOf(gUnit[firer].weapon[slot & 3]);
    if (w.weaponClass != kPrimaryInfantryWeapon || slot != 0 || gUnit[target].airborne) return 1;
    // Ten men give 6 shots at up to 2 hexes, 2 at 4 hexes, and at 8 hexes the sum of -3 is raised
    // to 1. The experience roll can add one more after that floor.
    int shots = TimesFraction(gUnit[firer].men, 0.6);
    if (range > 2) shots -= range;
    if (range > 6) shots -= 1;
    shots = std::max(shots, 1);
    if (Random(100) < gUnit[firer].experience) ++shots;
    return shots;
}

int AircraftSalvoShots(int firer, int slot, int* kill) {
    int shots = 1;
    const UnitRecord& f = gUnit[firer];
    if (IsStrafingAircraftClass(f.unitClass) && f.ammo[slot & 3][kAmmoAp] > 1) {
        shots = f.ammo[slot & 3][kAmmoAp];
        *kill *= shots;
    }
    *kill = std::min(*kill, 250);
    return shots;
}

VolleyResult RollVolley(int chance, int shots, const WeaponRecord& w) {
    VolleyResult v;
    const bool spraying =
        w.weaponClass == kFlakWeapon || (ClassIn(w.weaponClass, {2, 3, 5}) && w.warhead == 1);
    for (int i = 0; i < shots; ++i) {
        // At chance 40 a draw of 0 to 40 hits, 41 to 45 gives two near misses and 46 to 60 gives
        // one; spraying weapons add one to either. A hit also counts as two near misses, so it
        // suppresses through both paths.
        const int d = Random(100);
        if (d <= chance) {
            ++v.hits;
            v.nearMisses += 2;
        } else if (d <= chance + 20) {
            v.nearMisses += d <= chance + 5 ? 2 : 1;
            if (spraying) ++v.nearMisses;
        }
    }
    return v;
}

void FireAtTarget(int firer, int slot, int target) {
    // The slot is checked before it is used as an index; -1 then sends a bad slot into the same
    // refusal as a bad weapon.
    const int weapon =
        IsUnitSlot(firer) && slot >= 0 && slot < kWeaponSlots ? gUnit[firer].weapon[slot] : -1;
    if (!IsUnitSlot(firer) || !IsUnitSlot(target) || !IsWeaponIndex(weapon) ||
        gUnit[target].reinforceTurn != 0) {
        view::ClearMessages();
        PrintInPane(kViewMessagePane, 14, 16, 16, "BAD TARGET");
        view::Refresh();
        return;
    }
    UnitRecord& f = gUnit[firer];
    UnitRecord& t = gUnit[target];
    const WeaponRecord& w = gWeaponCache[weapon];
    if (t.airborne && t.landingState == 0) {
        FireAtHardTarget(firer, slot, target);
        return;
    }
    const int ammo = ChooseAmmoType(firer, slot, target, nullptr, -1);
    // Other ammunition is refused against targets that are not motorised and against fixed-wing
    // classes. The return comes before a round is spent or a shot recorded.
    if (ammo != kAmmoHe && ammo != kAmmoHeat && (!t.motorised || IsFixedWingClass(t.unitClass)))
        return;
    if (!gNoAmmoUse && !gRoundSpent) {
        SpendRound(firer, slot, ammo);
        gRoundSpent = 1;
    }
    RecordShotFired(firer, slot, 1, true);
    if (t.suppression == 0) AddSuppression(target, 1);
    AddExperienceSmall(firer);

    // Kill starts at 1 and stays there for ammunition that neither branch below covers, such as
    // plain AP.
    Shot s{firer, slot, target, weapon, ammo, 1, w.warhead, 0, 0};
    if (ammo == kAmmoHe)
        s.kill = w.kill[kAmmoHe];
    else if (ammo == kAmmoHeat || (ammo == kAmmoAp && w.pen[kAmmoAp] == kShapedChargeAp))
        s.kill = std::max(TimesFraction(w.kill[kAmmoHe], 0.666), 1);

    const bool flies = UnitClassMobility[f.unitClass] == kMobAir;
    if ((s.warhead > 3 && w.range > 4 && flies) || w.weaponClass == kGuidedMissile) {
        view::PlaySound(25);
        RecordEvent(kEventSound, 25);
        AddSuppressionIfReady(target, 2);
    }
    if (ClassIn(f.unitClass, {137, 151, 44, 243})) RocketSalvoShock(firer, target, 5, 3);
    // A count above 1 survives to the volley; a count of 1 is worked out again by SlotShotCount
    // once the range is known.
    int shots = AircraftSalvoShots(firer, slot, &s.kill);
    ShowFiringLine(w);
    WaitFireLineDelay();

    // A bombing run: the aircraft flies on one hex and bombs from above the target.
    bool overTarget = false;
    // The move happens once per order, on the first slot, and must come before the range is taken.
    // The firer now stands elsewhere, so later slots measure from its new hex.
    if (IsBombingAircraftClass(f.unitClass) && w.range < 2 && !gFiredThisOrder) {
        int x = gLoc[firer].x, y = gLoc[firer].y;
        StepHex(gLoc[firer].dir[0], 1, &x, &y);
        char text[40];
        std::snprintf(text, sizeof text, "BOMBING %.15s", t.name);
        PrintInPane(kViewMessagePane, kViewKeep, 2, 2, text);
        view::RefreshPane(kViewMessagePane);
        PlaceObject(firer, x, y);
        view::ShowCursorHex();
        f.target = kAreaOrder;
        overTarget = true;
    }
    // Kept in a local because the flag is set just below, while the animation test further down
    // still needs the old answer.
    const bool first = !gFiredThisOrder;
    if (first) {
        ++f.shotsThisTurn;
        RecordShotFired(firer, -1, 1, true);
        gFiredThisOrder = 1;
        gActionTaken = 1;
    }
    int hx = gLoc[target].x, hy = gLoc[target].y;
    s.range = overTarget ? 0 : RangeInHexes(gLoc[firer].x, gLoc[firer].y, hx, hy);
    // Holds one more than the longest range fired from: a shot at 5 hexes stores 6. The cap keeps
    // it within a byte.
    if (s.range >= t.maxFireRange) t.maxFireRange = uint8_t(std::min(s.range + 1, 255));
    RecordIncomingFire(target, firer, s.range, weapon);
    // A warhead of 6 becomes 9 under 4 hexes. The raised value reaches the modifiers, the dust and
    // the hits, while terrain and blast below are given the weapon itself.
    if (s.range < 4 && s.warhead > 5) s.warhead = s.warhead * 3 / 2;

    gShotAmmo = uint8_t(ammo);
    s.chance = ComputeHitChance(firer, weapon, target, s.range, slot);
    s.moved = f.hexesMoved > 0;
    s.ready = f.status == kStatusReady;
    WeaponModifiers(s, w);
    FirerPanic(s);
    AimedFire(s, w);
    SituationModifiers(s, w);
    ShowHitChanceLine(s.panicked ? "Hit Chance %d%% * - Firer Panicked " : "Hit Chance %d%% * ",
                      s.chance);
    gShotRange = int16_t(IsStrafingAircraftClass(f.unitClass) ? 99 : s.range);

    if (shots == 1) shots = SlotShotCount(firer, slot, target, s.range);
    const VolleyResult v = RollVolley(s.chance, shots, w);

    bool scattered = false;
    if (v.hits == 0) {
        // A clean miss beyond 4 hexes may land one hex off. With accuracy 100 the rolls 101 to 249
        // scatter it, about six in ten.
        const int c = std::max(WeaponAccuracyAtRange(weapon, s.range), 0);
        if (c < Random(250) && s.range > 4) {
            ScatterHex(&hx, &hy, 1);
            scattered = true;
        }
    }
    if (!gBombardmentActive && (first || gPref[kPrefAnimLevel] > 0)) {
        int fx = gLoc[firer].x, fy = gLoc[firer].y;
        ClampOffMapPosition(firer, &fx, &fy);
        if (fx != gLoc[firer].x || fy != gLoc[firer].y) PlaceObject(firer, fx, fy);
        const int animation = ShotAnimation(w, s.warhead);
        if (!scattered)
            view::AnimateUnitAction(-firer, -target, 0, 0, 1, animation, weapon);
        else
            view::AnimateUnitAction(fx, fy, hx, hy, 1, animation, weapon);
    }
    // Warheads above 3 raise dust every time, smaller ones on one draw in three, in the hex where
    // the shot landed.
    if (s.warhead > 3 || Random(3) == 1) AddSmokeToHex(hx, hy, s.warhead);
    if (ammo == kAmmoHe)
        ApplyShellToTerrain(hx, hy, weapon, f.target == kClusterOrder || f.target == kBombardOrder);

    // A scattered shot spares the target the suppression of near misses and of a hidden firer; it
    // can still be reached by the blast at the end.
    if (!scattered) {
        const bool hidden = gLoc[firer].hidden;
        if (IsSoftTarget(target) && v.nearMisses > 0) {
            AddSuppression(target, 1);
            AddSuppressionIfReady(target, Random(2) + v.nearMisses);
            if (hidden) AddSuppressionIfReady(target, Random(2) + 1);
        }
        if (hidden) {
            if (s.range < 3) AddSuppressionIfReady(target, Random(2) + 1);
            AddSuppressionIfReady(target, Random(2) + 1);
        }
        gShotRange = int16_t(s.range);
        if (IsStrafingAircraftClass(t.unitClass)) {
            AddSuppressionIfReady(target, RollDie(6) + 2);
            gShotRange = 99;
        }
    }
    if (v.hits > 0) {
        // The volley's own suppression is added first, so ApplyHitsToSoftTarget already sees it
        // when it judges the unit's state. Hits are passed in hundredths, two as 200.
        AddSuppression(target, v.hits + 2);
        ApplyHitsToSoftTarget(target, s.kill, s.warhead, v.hits * 100, firer);
        AddExperienceLarge(firer);
    }
    if (t.men == 0 && f.suppression > 1) AddSuppression(firer, -1);
    // A scattered shot passes the area order value in place of a unit, since the landing hex is no
    // longer the target's.
    ApplyBlastAroundHex(hx, hy, scattered ? kAreaOrder : target, firer, weapon, ammo);
}
