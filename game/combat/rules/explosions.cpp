/*
 * Spreads the effect of a burst over the units on and around a hex. A shell enters through
 * ApplyBlastAroundHex, which works out value and radius once, walks the unit table and hands each
 * unit reached to the soft or the hard branch. A carried load enters through
 * DetonateExplosiveLoad, which sets off slot after slot; each charge damages terrain, lays smoke
 * and strikes the units within reach. The hits themselves are resolved elsewhere and may destroy a
 * unit in the middle of a walk, so both walks that apply hits test IsBeingDestroyed. Each rule
 * draws its own random numbers, often only if the rule before it left the hit standing, so moving
 * a test shifts the later draws.
 */
#include "combat/rules/explosions.h"

#include "battle/rules/turnrecorder.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/destruction.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/hitresolution.h"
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
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "platform/recorder.h"
#include "platform/settings.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

namespace {

constexpr int kTeamWeapon = 3;
constexpr int kGuidedMissile = 13;
constexpr int kNapalm = 18;
constexpr int kExplosives = 20;
constexpr int kDemolition = 228;
constexpr int kImmobilisedSprite = 1483;
// Ground of these kinds takes 2 off the value of an HE shell, except in a bombardment.
constexpr uint32_t kSoftGround =
    kHexStream | kHexSwamp | kHexWater | 0x10000 | 0x40000 | 0x80000 | 0x200000;
// Tested before the light cover, so a hex with both kinds counts as hard cover and is reduced
// once.
constexpr uint32_t kHardCover = kHexStoneBuilding | kHexRough | kHexWater | 0x40000000;
constexpr uint32_t kLightCover = kHexTrees | kHexWoodenBuilding | 0x2000 | 0x20000;

// The units whose load is going off: a destruction that this starts finds
// the load already spent and does not set it off a second time.
std::bitset<kMaxUnits> gDetonating;

uint32_t HexFlagsOf(int unit) {
    return HexAt(gLoc[unit].x, gLoc[unit].y).flags;
}

// Passengers riding on the outside may be thrown off with hits a and b.
void ThrowOffPassengers(int unit, int a, int b, int attacker) {
    // The draw comes last, so a unit without exposed riders, on water or in the air uses up no
    // random number.
    const UnitRecord& u = gUnit[unit];
    if (u.passenger >= 0 && (HexFlagsOf(unit) & kHexWater) == 0 && !u.protectedCarrier &&
        !u.airborne && Random(99) > 30)
        UnloadPassenger(unit, false, a, b, attacker);
}

bool OutsideRiders(const UnitRecord& u) {
    return u.passenger >= 0 && !u.protectedCarrier;
}

// One blast: the weapon and its firer, the flags of the order.
struct Blast {
    int x, y, excluded, firer, weapon, ammo;
    // The value is the weapon's kill number after the cuts for ground and area fire; warhead is
    // taken over unchanged. The radius is filled in last, because its rules read the other two.
    int value, warhead, suppression, radius;
    // Area fire thins out the hits. Heavy lets AP rounds burst at all and lets the blast reach
    // hard units more than 2 hexes away.
    bool area, heavy, napalm;
};

// Step 4: the radius by the weapon, the order and where the firer stands.
int BlastRadius(const Blast& b, const WeaponRecord& w) {
    const UnitRecord& f = gUnit[b.firer];
    const int fromFirer = HexDistance(gLoc[b.firer].x, gLoc[b.firer].y, b.x, b.y);
    int r = WarheadBlastRadius(b.warhead);
    if (gBombardmentActive) {
        r = std::max(r, 1);
        if (f.airborne) r = std::max(r, 2);
    }
    // Comes after the bombardment minimum, so a cluster order never reaches farther than 2 hexes.
    if (f.target == kOrderCluster) r = std::min(r, 2);
    if (w.weaponClass == kGuidedMissile || b.ammo == kAmmoHeat) r = 0;
    if (ClassIn(f.unitClass, {0, 4, 144, 193, 194, 233, 241, 254}) &&
        w.weaponClass == kTeamWeapon && b.warhead == 1 && fromFirer > 1)
        r = std::max(r, 1);
    // Follows the HEAT rule, so a HEAT round of these classes with a value above 7 regains radius
    // 1. Such a round still causes suppression only, since both branches withhold its hits.
    if (r == 0 && b.value > 7 &&
        (((w.weaponClass == 4 || w.weaponClass == 19) && b.warhead > 1) || w.weaponClass == 11) &&
        fromFirer > 1)
        r = 1;
    const bool struck = b.excluded == kOrderBombard || IsUnitSlot(b.excluded);
    // Keeps a close firer's burst smaller: radius 2 fired from 2 hexes away becomes 1. Radius 0 on
    // the firer's own hex becomes -1, which still leaves the struck hex itself, as that is matched
    // by place and not by radius.
    if (struck && !gBombardmentActive && !f.airborne && fromFirer <= r) r -= 1;
    return r;
}

// Step 6.4: a soft unit in the blast.
void BlastSoftUnit(const Blast& b, int i, int d) {
    UnitRecord& u = gUnit[i];
    const WeaponRecord& w = gWeaponCache[b.weapon];
    int k = b.value, n = b.warhead, s2 = std::max(b.value / 4, 1);
    AddSuppressionIfReady(i,
                          (b.area ? 2 : 5) + (b.napalm ? 10 : 0) + (gBombardmentActive ? 25 : 0));
    // The draw must beat this number, so a higher one means fewer hits: on the struck hex about
    // half the units are hit, at 1 hex about a third, from 3 hexes about a fifth.
    const int above = d == 0 ? 50 : d == 1 ? 66 : d == 2 ? 75 : 80;
    bool hit = Random(99) > above;
    if (hit && w.weaponClass == 1 && b.value < 4 && Random(99) > 30) hit = false;
    const int category = ClassCategoryOf(u.unitClass);
    const bool foot = category == kCatInfantry || category == kCatSupport;
    // Moving on foot draws fire: after 4 hexes a second draw above 62 hits, after 10 hexes one
    // above 56.
    if (!hit && foot && u.hexesMoved > 2) hit = Random(99) > 66 - u.hexesMoved;
    if (!hit && gBombardmentActive && d == 1 && gUnit[b.firer].airborne)
        hit = Random(99) > 50 || Random(99) > 80;
    if (!hit && u.motorised && d < 2 && !u.airborne && !u.dugIn) hit = Random(99) > 70;
    if (hit && b.area && Random(99) > 40) hit = false;
    if (u.landingState == 1) hit = false;
    // Troops on foot that have not moved count as lying low: fewer hits, and about half of them
    // escape altogether.
    if (hit && foot && u.hexesMoved == 0) {
        k = TimesFraction(k, 0.66);
        if (Random(99) > 50) hit = false;
        if (hit && d > 1 && !gBombardmentActive && Random(99) > 33) hit = false;
    }
    const uint32_t flags = HexFlagsOf(i);
    if (hit && u.dugIn) {
        k = TimesFraction(k, 0.33);
        s2 /= 2;
        if (Random(99) > 33) hit = false;
        if (hit && d > 1 && !gBombardmentActive && Random(99) > 33) hit = false;
    }
    if (hit && (flags & kHardCover) != 0) {
        s2 = TimesFraction(s2, 0.75);
        k = TimesFraction(k, 0.66);
        if (Random(99) > 66) hit = false;
    } else if (hit && (flags & kLightCover) != 0) {
        s2 = TimesFraction(s2, 0.85);
        k = TimesFraction(k, 0.85);
        if (Random(99) > 75) hit = false;
    }
    if (hit && d > 1 && Random(99) > 50) {
        s2 = TimesFraction(s2, 0.33);
        k = TimesFraction(k, 0.33);
    }
    const bool excludedFlies = IsLiveUnit(b.excluded) && gUnit[b.excluded].airborne;
    // Above altitude 1 the blast never reaches, and no draw is made for it.
    if (hit && excludedFlies && gLoc[i].altitude >= 1) {
        if (gLoc[i].altitude > 1 || Random(99) > 33) hit = false;
    }
    if (b.ammo == kAmmoHeat) hit = false;
    // A miss still unsettles the unit. An s2 of 1 is passed on as it is, because halving it would
    // give 0.
    if (!hit) {
        AddSuppressionIfReady(i, s2 <= 1 ? 1 : s2 / 2);
        return;
    }
    // Cover may have shrunk both numbers to almost nothing; a hit that stands still counts for at
    // least 1 and suppresses by at least 4.
    s2 = std::max(s2, 4);
    k = std::max(k, 1);
    if (d > 2) n = std::max(n / 2, 1);
    AddSuppressionIfReady(i, s2);
    // The draw runs past 100, so even a unit with morale 100 can take the extra suppression; the
    // hard branch draws only up to 100.
    if (Random(125) > u.morale) AddSuppression(i, 2);
    MarkBlastedUnit(i);
    ApplyHitsToSoftTarget(i, k, n, 0, b.firer);
}

// Step 6.5: an armoured or airborne unit in the blast.
void BlastHardUnit(const Blast& b, int i, int d) {
    UnitRecord& u = gUnit[i];
    // Hard units more than 2 hexes off are left alone before any suppression or draw, unless the
    // fire is heavy.
    if (d > 2 && !gBombardmentActive && !b.heavy) return;
    int s2 = std::max(b.value / 4, 1);
    AddSuppressionIfReady(i, 2 + (b.napalm ? 25 : 0) + (gBombardmentActive || b.heavy ? 15 : 0));
    const int z = u.size;
    const int above = d == 0 ? 30 : d == 1 ? 50 : d == 2 ? 66 : 75;
    // Size makes a unit easier to hit: at 1 hex a unit of size 5 needs a draw above 45 instead of
    // 50.
    bool hit = Random(99) > above - z;
    if (!hit && gBombardmentActive && b.radius == 1 && gUnit[b.firer].airborne)
        hit = Random(99) > 40 || Random(99) > 70;
    if (hit && b.area && Random(99) > 40) hit = false;
    const uint32_t flags = HexFlagsOf(i);
    if (hit && u.dugIn) {
        s2 /= 2;
        if (Random(99) > 33) hit = false;
        if (hit && d > 1 && !gBombardmentActive && Random(99) > 33) hit = false;
    }
    // For a hard unit cover lowers suppression and the chance of a hit, but not the strength of
    // the hit, which is resolved from the weapon itself.
    if (hit && (flags & kHardCover) != 0) {
        s2 = TimesFraction(s2, 0.5);
        if (Random(99) > 66) hit = false;
    } else if (hit && (flags & kLightCover) != 0) {
        s2 = TimesFraction(s2, 0.85);
        if (Random(99) > 80) hit = false;
    }
    if (hit && b.ammo == kAmmoHe && !gBombardmentActive) {
        if (d == 1 && Random(99) < 25) hit = false;
        if (d > 1 && Random(99) < 50) hit = false;
    }
    // Napalm loses its grip with distance: with warhead 10 and size 5, a draw above 15 spares a
    // unit 2 or more hexes away.
    if (hit && b.napalm && d > 1 && Random(99) > b.warhead + z) hit = false;
    // Above altitude 1 the blast never reaches, and no draw is made for it.
    if (hit && u.airborne && gLoc[i].altitude >= 1) {
        // The side hull armour is the first (HE) column of the hull side.
        const int sideArmour = IsLiveUnit(b.excluded) ? gUnit[b.excluded].armour[1][kAmmoHe] : 0;
        if (gLoc[i].altitude > 1 || Random(5 * u.hexesMoved + 30) + 5 * sideArmour > 10)
            hit = false;
    }
    if (u.landingState == 1) hit = false;
    if (!hit) {
        AddSuppressionIfReady(i, 1);
        // Even a near miss may shake off exposed riders, with small fixed numbers and no attacker
        // named.
        if (Random(99) > 70 && OutsideRiders(u)) UnloadPassenger(i, false, 4, 2, -1);
        return;
    }
    s2 = std::max(s2, 2);
    // gBlastAtDistance is set by ApplyBlastAroundHex just before this call: only a unit on the
    // struck hex takes the full suppression here.
    AddSuppressionIfReady(i, gBlastAtDistance ? 1 : s2);
    if (Random(100) > u.morale) AddSuppression(i, 2);
    MarkBlastedUnit(i);
    if (b.ammo != kAmmoHeat) ResolveHitOnUnit(i, b.weapon, kBlastRange, b.ammo, b.firer, -1);
    if (OutsideRiders(u)) UnloadPassenger(i, false, b.value, b.warhead, b.firer);
}

bool UsableSlot(const UnitRecord& u, int slot) {
    return u.weapon[slot] >= 0 && u.fireEnabled[slot] && !u.knockedOut[slot];
}

// The chance that a charge going off d hexes away hits the unit; -1 when
// the unit is out of its reach (a helicopter flying high).
int ChargeHitChance(const UnitRecord& u, int d) {
    constexpr int kByDistance[5] = {90, 80, 70, 60, 40};
    int p = (d < 5 ? kByDistance[d] : 20) + 2 * u.size;
    if (u.dugIn) p = TimesFraction(p, d <= 2 ? 0.6 : 0.3);
    if (IsHelicopterClass(u.unitClass) && u.flightState == 2) return -1;
    if (IsHelicopterClass(u.unitClass) && u.flightState == 1) p /= 2;
    p = std::min(p, 95);
    // Applied last, so neither digging in nor low flight brings the chance below 80 on the
    // charge's own hex: size 3 dug in there falls from 96 to about 57 and is lifted back to 80.
    if (d == 0) p = std::max(p, 80);
    return p;
}

// A demolition charge stops a vehicle on its hex (or next to it, for a large one).
void DemolitionStops(int unit, int e) {
    UnitRecord& u = gUnit[unit];
    // A unit already without both speeds is passed over, so several charges do not stop it twice.
    if (!u.motorised || u.airborne || (u.speed == 0 && u.swimSpeed == 0)) return;
    // Movement raises the risk: warhead 20 against a vehicle that used 2 moves gives 5 + 2 + 10 =
    // 17. One that has not moved gets 7, halved to 3.
    int q = std::min(e / 4 + 2 + 5 * u.movesUsed, 80);
    if (u.movesUsed == 0) q /= 2;
    q = std::max(q, 2);
    if (Random(99) >= q) return;
    u.speed = 0;
    u.swimSpeed = 0;
    SetUnitFxSprite(unit, kImmobilisedSprite, 0);
    AddSuppression(unit, 15);
}

// One charge of unit a's slot: every unit within reach may be hit.
void ChargeStrikes(int a, int weapon, int radius) {
    const UnitRecord& au = gUnit[a];
    const WeaponRecord& w = gWeaponCache[weapon];
    const int e = w.warhead, kill = w.kill[kAmmoHe];
    const bool napalm = w.weaponClass == kNapalm;
    const int ax = gLoc[a].x, ay = gLoc[a].y;
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        if (i == a) continue;
        UnitRecord& u = gUnit[i];
        const int d = HexDistance(ax, ay, gLoc[i].x, gLoc[i].y);
        const int p = ChargeHitChance(u, d);
        // Kill number and warhead fall off with distance: 12 and 9 become 4 and 3 at 3 hexes. On
        // the same hex the divisor is 1, which also avoids dividing by zero.
        const int dd = std::max(d, 1);
        const int k = kill / dd, n = e / dd;
        // Units being carried are passed over, since they are dealt with through their carrier. A
        // unit already being destroyed is passed over too, because an earlier strike in this same
        // walk may have started that.
        if (!u.inUse || d > radius || u.carrier >= 0 || u.offMapNow ||
            u.status >= kStatusAbandoned || p < 0 || IsBeingDestroyed(i))
            continue;
        if (napalm && d <= 2) AddSuppressionIfReady(i, 15);
        AddSuppressionIfReady(i, 3);
        if (IsSoftTarget(i)) {
            if (Random(100) > p) {
                AddSuppressionIfReady(i, 10);
            } else {
                AddSuppression(i, 5);
                view::Refresh();
                // Riders are thrown off before the carrier takes its hits, as those hits may end
                // the carrier.
                ThrowOffPassengers(i, k, n, a);
                MarkBlastedUnit(i);
                ApplyHitsToSoftTarget(i, k, n, 0, a);
            }
        } else if (Random(100) <= p) {
            AddSuppression(i, 5);
            MarkBlastedUnit(i);
            ThrowOffPassengers(i, k, n, a);
            ResolveHitOnUnit(i, weapon, dd, kAmmoHe, a, -1);
        }
        // Does not depend on the hit above: a vehicle that was missed can still be stopped.
        if (au.unitClass == kDemolition && (d == 0 || (d <= 1 && e > 12))) DemolitionStops(i, e);
    }
}

} // namespace

// The circle of a whole blast, shown only with ShowBlastCircles.
void ShowBlastCircle(int x, int y, int radius) {
    if (!gShowBlastCircles || radius <= 0) return;
    // Only picks the circle's colour: 13 in season 2 outside climate 3, otherwise 11.
    const bool winter = gScenario.season == 2 && gScenario.climate != 3;
    view::DrawShotCircle(x, y, radius, winter ? 13 : 11);
    view::RefreshPane(kViewScreenPane);
    view::Wait(1000);
}

// The marker on a unit the blast hits.
void MarkBlastedUnit(int unit) {
    // Needs the setting to be exactly 1, while the circle of the whole blast appears for any value
    // but zero.
    if (gShowBlastCircles != 1 || gLoc[unit].hidden) return;
    view::DrawShotCircle(gLoc[unit].x, gLoc[unit].y, 0, 14);
    view::RefreshPane(kViewScreenPane);
    WaitMessageDelay();
}

int WarheadBlastRadius(int warhead) {
    // The draw only matters just below a multiple of 24: warhead 70 gives 2 or 3, while warhead 10
    // gives 2 whatever is drawn. It is made even when the result ends up 0.
    int r = std::max((Random(5) + warhead) / 24, 1);
    if (warhead >= 8) r = std::max(r, 2);
    if (warhead < 4 && !gBombardmentActive) r = 0;
    return r;
}

void ApplyBlastAroundHex(int x, int y, int excluded, int firer, int weapon, int ammo) {
    if (!IsUnitSlot(firer) || !IsWeaponIndex(weapon) || ammo < 0 || ammo > 3) return;
    const UnitRecord& f = gUnit[firer];
    const WeaponRecord& w = gWeaponCache[weapon];
    // A negative excluded becomes an order word, which BlastRadius treats like a directly struck
    // unit when it shortens the radius of a close firer.
    Blast b{x,     y,      excluded < 0 ? kOrderBombard : excluded,
            firer, weapon, ammo,
            0,     0,      0,
            0,     false,  false,
            false};
    b.area = gPlannerAreaFire || gAreaFireActive || f.target == kOrderAreaFire;
    b.heavy = f.target == kOrderCluster || gBombardmentActive;
    b.napalm = w.weaponClass == kNapalm;
    // Sabot never bursts over an area, and AP does so only in a cluster order or a bombardment.
    if (ammo == kAmmoSabot || (ammo == kAmmoAp && !b.heavy)) return;
    b.value = w.kill[ammo];
    b.warhead = w.warhead;
    // These cuts must come before the radius: a kill number of 9 on soft ground drops to 7 and so
    // misses the radius rule that asks for more than 7. Area fire takes off 1 more, and the floor
    // of 1 keeps the later divisions meaningful.
    if (ammo == kAmmoHe && !gBombardmentActive && (HexAt(x, y).flags & kSoftGround) != 0)
        b.value -= 2;
    if (b.area) b.value -= 1;
    b.value = std::max(b.value, 1);
    b.suppression = b.area ? 1 : std::max(b.value / 2, 1);
    b.radius = BlastRadius(b, w);
    ShowBlastCircle(x, y, b.radius);

    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        UnitRecord& u = gUnit[i];
        const ObjectLocation& loc = gLoc[i];
        // Set again for each unit, because the struck-hex case below clears it for that one unit
        // only.
        gBlastAtDistance = 1;
        // A hex lies at least as many steps away as its rows and its columns
        // differ: a unit off the struck hex whose place is farther than the
        // radius either way is outside the blast and draws nothing, so it is
        // passed on its place before its record is read.
        const int rows = std::abs(loc.y - y), columns = std::abs(loc.x - x);
        if ((rows != 0 || columns != 0) && (rows > b.radius || columns > b.radius)) continue;
        // The ordered target is passed over as well as the excluded unit, so neither is hit by the
        // blast of a shot aimed at it.
        if (i == f.target || i == b.excluded || i == firer || u.offMapNow || u.reinforceTurn > 0 ||
            u.carrier >= 0 || loc.x < 0 || loc.y < 0)
            continue;
        int d = HexDistance(x, y, loc.x, loc.y);
        bool inBlast = false;
        // Outside a bombardment a unit on the struck hex is in the blast without a radius test and
        // is suppressed at once; area fire then still spares about half of them. In a bombardment
        // the same unit goes through the distance test below.
        if (u.inUse && loc.x == x && loc.y == y && !gBombardmentActive) {
            AddSuppressionIfReady(i, b.suppression);
            inBlast = true;
            d = 0;
            gBlastAtDistance = 0;
            if (b.area && Random(99) > 50) {
                inBlast = false;
                gBlastAtDistance = 1;
            }
        } else if (u.inUse) {
            inBlast = d <= b.radius;
            if (inBlast && b.area && Random(99) > 50) inBlast = false;
        }
        // A unit already out of play, or on its way out, is not struck again.
        if (!inBlast || u.status >= kStatusAbandoned || IsBeingDestroyed(i)) continue;
        if (IsSoftTarget(i) && !u.airborne)
            BlastSoftUnit(b, i, d);
        else
            BlastHardUnit(b, i, d);
    }
    // Cleared so that hits resolved outside a blast do not see the value of the last unit.
    gBlastAtDistance = 0;
}

int DetonateExplosiveLoad(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const UnitRecord& u = gUnit[unit];
    // A unit without a hex (carried, or not yet placed) has nowhere to blast.
    if (u.offMapNow || gLoc[unit].x < 0) return 0;
    bool armed = false;
    // Only explosives with an HE round left arm the load. Napalm alone does not set it off, but
    // goes up with it once it is armed.
    for (int s = 0; s < kWeaponSlots; ++s)
        armed =
            armed || (UsableSlot(u, s) && WeaponRecordOf(u.weapon[s]).weaponClass == kExplosives &&
                      u.ammo[s][kAmmoHe] > 0);
    if (!armed || gDetonating[std::size_t(unit)]) return 0;
    gDetonating[std::size_t(unit)] = true;
    {
        // What the charges show going off is recorded for the replay; the
        // unit's destruction after them shows as any other. Ending the scope
        // gives back the recording the caller had, so a load set off in the
        // middle of a fire order does not cut that order's replay texts.
        const TextRecordingScope texts;
        RecordEvent(kEventLocation, unit);
        RecordEvent(kEventUnit, unit);
        gUndoMoveUnit = -1;
        view::ShowHex(gLoc[unit].x, gLoc[unit].y);
        for (int s = 0; s < kWeaponSlots; ++s) {
            const int cls = WeaponRecordOf(u.weapon[s]).weaponClass;
            if (UsableSlot(u, s) && (cls == kExplosives || cls == kNapalm))
                DetonateExplosiveWeapon(unit, s);
        }
    }
    // When the load goes off as part of a destruction already under way, that destruction finishes
    // its own bookkeeping. Otherwise the unit is destroyed here, with itself as the killer.
    if (!IsBeingDestroyed(unit)) DestroyUnit(unit, 1, unit);
    RemoveObject(unit);
    // Cleared only after the destruction and removal, so the guard covers every call they may lead
    // back to.
    gDetonating[std::size_t(unit)] = false;
    return 1;
}

bool DetonateExplosiveWeapon(int unit, int slot) {
    if (!IsUnitSlot(unit) || slot < 0 || slot >= kWeaponSlots) return false;
    UnitRecord& u = gUnit[unit];
    const int weapon = u.weapon[slot];
    const WeaponRecord& w = WeaponRecordOf(weapon);
    if (!IsWeaponIndex(weapon) || (w.weaponClass != kNapalm && w.weaponClass != kExplosives) ||
        u.ammo[slot][kAmmoHe] < 1)
        return false;
    // The number of charges is copied first, because each pass of the loop spends a round from the
    // same count.
    const int e = w.warhead, charges = u.ammo[slot][kAmmoHe];
    const bool napalm = w.weaponClass == kNapalm;
    const int animation = napalm ? 6400 : e >= 8 ? 1526 : e >= 5 ? 1548 : 1513;
    const int sound = !napalm && e < 5 ? 2 : 4;
    // Drawn once, so all charges of the slot share one radius.
    const int radius = WarheadBlastRadius(e);
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    for (int c = 0; c < charges; ++c) {
        view::AnimateUnitAction(x, y, x, y, 1, animation, weapon);
        CollapseBridgeOrCrater(x, y, e);
        if (napalm) {
            ApplyShellToTerrain(x, y, 999, true);
            // Napalm spreads by two separate draws, each into a random neighbouring hex at half
            // the warhead; both may fall on the same hex.
            for (int chance : {50, 33}) {
                if (Random(99) >= chance) continue;
                int nx = x, ny = y;
                StepHex(Random(6), 1, &nx, &ny);
                ExplosionInHex(nx, ny, e / 2);
            }
        }
        AddSmokeToHex(x, y, e / 2);
        PlayRecordedSound(sound);
        // The round is spent before its strikes, so whatever they set off finds the count already
        // lowered.
        SpendRound(unit, slot, kAmmoHe);
        ShowBlastCircle(x, y, radius);
        ChargeStrikes(unit, weapon, radius);
    }
    return true;
}

// Applies no hits to the units themselves. With strength 20 it lays smoke of 10, suppresses each
// unit on the hex by 5 and by another 5 if not dug in, and may throw off riders with hits of 2 and
// 2.
void ExplosionInHex(int x, int y, int strength) {
    ApplyShellToTerrain(x, y, 999, true);
    AddSmokeToHex(x, y, strength / 2);
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        const UnitRecord& u = gUnit[i];
        if (!u.inUse || u.carrier >= 0 || u.offMapNow || u.status >= kStatusAbandoned ||
            gLoc[i].x != x || gLoc[i].y != y)
            continue;
        MarkBlastedUnit(i);
        AddSuppression(i, strength / 4);
        if (!u.dugIn) AddSuppression(i, strength / 4);
        ThrowOffPassengers(i, strength / 8, strength / 8, -1);
    }
}
