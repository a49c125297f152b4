/*
 * Decides which indirect-fire units can be offered a mission and which hexes they may target.
 * MarkArtilleryUnits rebuilds the global availability tables from the unit records, and
 * IsArtilleryListed only reads them, so the marking must run again after units, turn or programmes
 * change. PrepareListedUnit writes to the unit's own target and shot count. IsTargetRefused works
 * from the unit record and location alone and does not consult the tables.
 */
#include "orders/rules/artillerylist.h"

#include "combat/rules/airpickrules.h"
#include "combat/rules/artilleryclasses.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/firemissions.h"
#include "combat/rules/targetrules.h"
#include "data/airmissions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/plannerservices.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>
#include <cstring>

namespace {

void ClearAvailability(int unit) {
    gCanBombard[unit] = gCanSmoke[unit] = gCanCluster[unit] = 0;
}

// Capped so that loops stay inside the unit arrays even when gUnitCount is larger.
int UnitLimit() {
    return std::min<int>(gUnitCount, kMaxUnits);
}

bool IsIndirectOfSide(const UnitRecord& r, int side) {
    return r.inUse && r.indirectFire && r.side == side;
}

// Unmoved, uncarried, Ready or Pinned and arrived.
bool IsSteady(const UnitRecord& r) {
    return r.hexesMoved == 0 && r.carrier < 0 && r.status < kStatusRetreating &&
           r.reinforceTurn == 0;
}

// Weapons that never bombard a hex: infantry weapons, flak, light guns,
// guided missiles and auto cannon.
bool IsBombardWeaponClass(int weaponClass) {
    return !ClassIn(weaponClass, {1, 2, 4, 5, 13, 19});
}

// A slot holds a weapon when its weapon cache index is 0 or more (-1 is an
// empty slot): the weapon cached first sits at index 0 and bombards like
// any other.
bool HasBombardWeapon(const UnitRecord& r) {
    // The empty-slot test comes first, so no weapon record is looked up for index -1.
    for (int s = 0; s < kWeaponSlots; ++s)
        if (r.weapon[s] >= 0 && r.ammo[s][kAmmoHe] > 0 &&
            IsBombardWeaponClass(WeaponRecordOf(r.weapon[s]).weaponClass))
            return true;
    return false;
}

bool IsWaitingAircraft(const UnitRecord& r) {
    return r.offMapClass == 1 && r.reinforceTurn == 0 && r.offMapNow == 1;
}

// The programme entry's order code: none, bombard, smoke (bombard without
// smoke rounds), cluster munitions.
int16_t ProgrammeCode(const UnitRecord& r, int kind) {
    switch (kind) {
    case kMissionBombard:
        return kOrderBombard;
    case kMissionSmoke:
        return r.smokeRounds ? kOrderSmokeMission : kOrderBombard;
    case kMissionCluster:
        return kOrderCluster;
    default:
        return -1;
    }
}

} // namespace

bool IsArtilleryPlottingRestricted(int side) {
    return IsAirPlottingRestricted(side);
}

void MarkArtilleryUnits(int side) {
    std::memset(gCanBombard, 0, sizeof gCanBombard);
    std::memset(gCanSmoke, 0, sizeof gCanSmoke);
    std::memset(gCanCluster, 0, sizeof gCanCluster);
    const int turn = gScenario.turn;
    for (int u = 0; u < UnitLimit(); ++u) {
        const UnitRecord& r = gUnit[u];
        if (IsIndirectOfSide(r, side) && IsSteady(r)) {
            // Airborne units get no smoke and lose bombardment at the first point of damage; a
            // ground unit keeps it at any damage.
            if (r.smokeRounds > 0 && !r.airborne) gCanSmoke[u] = 1;
            if ((!r.airborne || r.damage == 0) && HasBombardWeapon(r)) gCanBombard[u] = 1;
        }
        // The clearing rules follow the marking above, so they override it.
        if (!gEditorMode && turn > 0 && r.side == side && r.commandLink == 0) ClearAvailability(u);
        if (turn > 0 && HasActiveProgramme(u)) ClearAvailability(u);
        if (IsIndirectOfSide(r, side) && gLoc[u].x < 0 && gLoc[u].y < 0 && r.offMapClass == 0)
            ClearAvailability(u);
    }
    if (!IsArtilleryPlottingRestricted(side)) return;
    for (int u = 0; u < UnitLimit(); ++u)
        if (IsIndirectOfSide(gUnit[u], side)) ClearAvailability(u);
}

bool IsArtilleryListed(int unit) {
    if (!IsUnitSlot(unit)) return false;
    return gCanBombard[unit] || gCanSmoke[unit] || gCanCluster[unit];
}

void PrepareListedUnit(int unit) {
    if (!IsUnitSlot(unit)) return;
    UnitRecord& r = gUnit[unit];
    // Resetting the count with the target lets the next target start with a full allowance instead
    // of being dropped at once.
    if (r.shotsThisTurn >= r.rateOfFire) {
        r.target = -1;
        r.shotsThisTurn = 0;
    }
    if (gScenario.turn != 0 || !HasActiveProgramme(unit)) return;
    if (ClassIn(r.unitClass, {47, 60, 255, 61, 50})) return;
    const int turn = std::clamp<int>(gBombardTurn, 0, kMissionPlanTurns - 1);
    // A plan is one leading byte followed by fixed-size entries, with the mission kind at byte 3
    // of an entry; turn 0 therefore reads byte 4.
    const uint8_t kind = MissionPlanOf(unit)[1 + kMissionPlanEntrySize * turn + 3];
    // The target field carries the order code here; an entry without a known mission gives -1, the
    // same value as a dropped target.
    r.target = ProgrammeCode(r, kind);
}

int LeastTargetRange(int unit) {
    const UnitRecord& r = gUnit[unit];
    if (IsWaitingAircraft(r)) return 0;
    const WeaponRecord& w = WeaponRecordOf(r.weapon[0]);
    if (IsMortarClass(r.unitClass)) return std::max<int>(w.sabotRange, 2);
    // Range 60 gives 12, range 15 is raised from 3 to 5, and range 150 is cut from 30 to 20.
    return std::clamp(int(w.range) / 5, 5, 20);
}

bool IsTargetRefused(int unit, int x, int y) {
    if (!IsUnitSlot(unit)) return true;
    const UnitRecord& r = gUnit[unit];
    // Bombers are judged by damage alone; distance never refuses them.
    if (IsBombingAircraftClass(r.unitClass)) return r.damage > 0;
    int reach = WeaponRecordOf(r.weapon[0]).range;
    if (reach > 199) reach = 1000;
    const int d = HexDistance(gLoc[unit].x, gLoc[unit].y, x, y);
    // A waiting aircraft skips the far limit, and its least range of 0 means the near limit cannot
    // refuse it either. A non-mortar gun of range 100 accepts 20 to 100 hexes.
    if (d > reach && !IsWaitingAircraft(r)) return true;
    return d < LeastTargetRange(unit);
}
