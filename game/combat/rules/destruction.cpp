#include "combat/rules/destruction.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/explosions.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/smoke.h"
#include "combat/rules/suppression.h"
#include "combat/rules/terraindamage.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/rules/rebuild.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/experience.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "platform/recorder.h"

#include <algorithm>
#include <bitset>

namespace {

constexpr int kAmmoCarrier = 56;
constexpr int kLandingBarge = 41;
constexpr int kExplosives = 20;
constexpr int kExplosionAnim = 1526;
constexpr int kSoundExplosion = 4;
constexpr int kTemporaryUnitType = 249;

// The units whose destruction is under way.
std::bitset<kMaxUnits> gBeingDestroyed;

bool HasLiveExplosives(const UnitRecord& u) {
    for (int s = 0; s < kWeaponSlots; ++s)
        if (u.weapon[s] >= 0 && !u.knockedOut[s] && u.ammo[s][kAmmoHe] > 0 &&
            WeaponAt(u.weapon[s]) && WeaponAt(u.weapon[s])->weaponClass == kExplosives)
            return true;
    return false;
}

void ShowCursorAt(int x, int y) {
    view::PutCursorOn(x, y);
    view::ShowCursorHex();
}

// The blast, fire and smoke of exploding ammunition on a hex.
void AmmunitionGoesUp(int x, int y, int carrier) {
    CollapseBridgeOrCrater(x, y, 20);
    AmmoExplosionBlast(x, y, carrier);
    ApplyShellToTerrain(x, y, 999, true);
    AddSmokeToHex(x, y, 75);
    PlayRecordedSound(kSoundExplosion);
}

// An ammunition carrier on the map explodes, and may set off one or two
// secondary explosions in the hexes around it.
void AmmunitionCarrierExplodes(int unit, int x, int y) {
    ShowCursorAt(x, y);
    view::AnimateUnitAction(x, y, x, y, 1, kExplosionAnim, -1);
    AmmunitionGoesUp(x, y, unit);
    HitMessage(18, 4, "Ammo Explosion at %d,%d!", x, y);
    WaitMessageDelay();
    const int count = RollDie(4) == 1 ? 2 : 1;
    if (RollDie(3) != 1) return;
    for (int i = 0; i < count; ++i) {
        int nx = x, ny = y;
        StepHex(Random(6), 1, &nx, &ny);
        ShowCursorAt(nx, ny);
        view::AnimateUnitAction(nx, ny, nx, ny, 1, kExplosionAnim, -1);
        HitMessage(18, 4, "Secondary Explosion at %d,%d!", nx, ny);
        AmmunitionGoesUp(nx, ny, unit);
        WaitMessageDelay();
    }
}

void HelicopterCrashes(int unit, int x, int y) {
    view::AnimateUnitAction(x, y, x, y, 1, kExplosionAnim, -1);
    ApplyShellToTerrain(x, y, 999, true);
    ShowCursorAt(x, y);
    PlayRecordedSound(kSoundExplosion);
    RemoveObject(unit);
    gUnit[unit].target = -1;
}

// The loss of one unit in the books; the unit it carried, or -1.
int BookLoss(int v, int killer) {
    UnitRecord& u = gUnit[v];
    u.hexesMoved = 0;
    u.menLost = uint8_t(std::min(u.menLost + u.men, 255));
    u.men = 0;
    u.status = kStatusDestroyed;
    u.damage = u.cost;
    gLoc[v].hidden = 0;
    CreditKill(killer, v);
    ReplaceLostHq(v, true);
    const int carried = u.passenger;
    u.passenger = -1;
    const bool wreckStays =
        u.vehicle || u.airborne || (u.unitClass == kLandingBarge && gLoc[v].altitude > -3);
    if (!wreckStays) RemoveObject(v);
    RemoveObject(kIdTagBase + v);
    if (IsLiveUnit(carried)) {
        gUnit[carried].carrier = -1;
        NoteUnitSlotsWritten();
    }
    RecordEvent(kEventUnit, v);
    RecordEvent(kEventLocation, v);
    if (u.oobType == kTemporaryUnitType) {
        RemoveUnitFromMap(v);
        ReassignFormationHeadquarters();
    }
    return carried;
}

} // namespace

bool IsBeingDestroyed(int unit) {
    return IsUnitSlot(unit) && gBeingDestroyed[std::size_t(unit)];
}

void DestroyUnit(int unit, int destroyCarried, int killer) {
    // A wreck is destroyed once: a second call on it would set off its
    // ammunition or crash it again.
    if (!IsUnitSlot(unit) || gBeingDestroyed[std::size_t(unit)] ||
        gUnit[unit].status >= kStatusDestroyed)
        return;
    gBeingDestroyed[std::size_t(unit)] = true;
    gDestroying = 1;
    UnitRecord& u = gUnit[unit];
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    u.missionX = u.missionY = 255;
    u.target = -1;
    // What the unit carries goes off first; its own books are kept after.
    // It is not marked destroyed before its charges go off: the books below
    // would then pass it by, leaving its men uncounted, its killer without
    // the kill and its riders aboard a wreck.
    if (HasLiveExplosives(u)) DetonateExplosiveLoad(unit);
    if (u.unitClass == kAmmoCarrier && !IsOffMap(x, y) && u.status != kStatusAbandoned)
        AmmunitionCarrierExplodes(unit, x, y);
    if (IsHelicopterClass(u.unitClass) && x >= 0) HelicopterCrashes(unit, x, y);
    for (int v = unit; v >= 0;) {
        if (v >= gUnitCount || !IsUnitSlot(v) || gUnit[v].status >= kStatusDestroyed ||
            !gUnit[v].inUse)
            break;
        const int carried = BookLoss(v, killer);
        v = destroyCarried ? carried : -1;
    }
    gBeingDestroyed[std::size_t(unit)] = false;
    gDestroying = gBeingDestroyed.any() ? 1 : 0;
}

void SuppressPassengersOfDestroyed(int unit) {
    if (!IsUnitSlot(unit)) return;
    const bool motorised = gUnit[unit].motorised != 0;
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        const UnitRecord& u = gUnit[i];
        if (!u.inUse || u.offMapNow || gLoc[i].side != gLoc[unit].side) continue;
        if (Random(300) <= u.experience + u.morale) continue;
        const int d = UnitDistance(unit, i);
        if (motorised) {
            if (d < 2)
                AddSuppression(i, Random(3) + 5);
            else if (d <= 3)
                AddSuppression(i, Random(3) + 3);
            else if (d <= 6)
                AddSuppression(i, Random(2) + 1);
        } else {
            if (d < 2)
                AddSuppression(i, Random(2) + 2);
            else if (d <= 4)
                AddSuppression(i, Random(2) + 1);
        }
    }
}
