#include "ai/rules/enemyscan.h"

#include "ai/rules/enemyqueries.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/sight.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kLookAroundWithin = 7;
constexpr int kSpotWithin = 50;

// Aircraft and gliders do not look around on the ground.
bool Scans(const UnitRecord& r, int side) {
    return r.inUse && r.side == side && IsFormationSlot(r.formation) &&
           gFormCon[r.formation] == 1 && !IsFixedWingClass(r.unitClass) && r.offMapNow == 0 &&
           r.status <= kStatusPinned && r.carrier < 0 && r.reinforceTurn == 0 &&
           r.target < kOrderBombard;
}

// The unit's hull and turret directions and bearings, to be put back.
struct Facing {
    int16_t hullDir, turretDir, hullBearing, turretBearing;
};

Facing FacingOf(int unit) {
    return {gLoc[unit].dir[0], gLoc[unit].dir[1], gUnit[unit].hullFacing, gUnit[unit].turretFacing};
}

void SetFacing(int unit, const Facing& f) {
    gLoc[unit].dir[0] = f.hullDir;
    gLoc[unit].dir[1] = f.turretDir;
    gUnit[unit].hullFacing = f.hullBearing;
    gUnit[unit].turretFacing = f.turretBearing;
}

// Turns the unit (and its turret, when it has one) through all six
// directions, looking out in each.
void LookAround(int unit) {
    const bool turret = gLoc[unit].sprite[1] != -1;
    for (int d = 0; d < 6; ++d) {
        const int16_t bearing = int16_t(DirectionBearing(d));
        gLoc[unit].dir[0] = int16_t(d);
        gUnit[unit].hullFacing = bearing;
        if (turret) {
            gLoc[unit].dir[1] = int16_t(d);
            gUnit[unit].turretFacing = bearing;
        }
        UpdateSpotting(unit, kSpotLookOut, 0);
    }
}

void ScanUnit(int unit) {
    UnitRecord& r = gUnit[unit];
    const Facing before = FacingOf(unit);
    const int targetBefore = r.target;
    if (Random(125) < r.experience && NearestEnemyDistance(unit) < kLookAroundWithin)
        LookAround(unit);
    int enemy = -1;
    if (NearestEnemy(unit, &enemy) < kSpotWithin && enemy >= 0) {
        UpdateSpotting(unit, kSpotLookOut, 0);
        if (r.target < 0 && CanSee(unit, enemy, 0) < kNotSeen) r.target = int16_t(enemy);
    }
    // Only a unit that found a new enemy stays turned. A target of 0 is unit
    // 0, an enemy like any other, not the absence of a target.
    if (r.target < 0 || r.target == targetBefore) SetFacing(unit, before);
}

} // namespace

void AiScanForEnemies(int side) {
    if (!ComputerPlaysSide(side)) return;
    const int units = std::min<int>(gUnitCount, kMaxUnits);
    for (int u = 0; u < units; ++u)
        if (Scans(gUnit[u], side) && Random(105) < gUnit[u].suppression) ScanUnit(u);
}

void TurnTowardsEnemy(int, int) {}
