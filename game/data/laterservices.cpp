/*
 * Gives the rules plain versions of services they call. Some do nothing or return a fixed answer,
 * such as no cover or -1 for no unit; the others write straight into the shared unit, location,
 * scenario and leader tables.
 */
#include "laterservices.h"

#include "battlestate.h"
#include "leader.h"
#include "mapobjects.h"
#include "maprecords.h"
#include "scenario.h"
#include "unitrecord.h"

#include <cstring>

int RecordEvent(int, int) {
    return 0;
}

bool HasCoverFromFirer(int, int) {
    return false;
}

void RefreshUnitTagMarkers() {
    // Walks every slot, not just those below gUnitCount, so tags left by units beyond the count
    // are taken off the map too. Unit 12 has its tag at 4221 + 12 = 4233.
    for (int u = 0; u < kMaxUnits; ++u) {
        ObjectLocation& tag = gLoc[kIdTagBase + u];
        const ObjectLocation& loc = gLoc[u];
        if (u < gUnitCount && gUnit[u].inUse && gUnit[u].status <= kStatusRouted && loc.x >= 0) {
            tag.x = loc.x;
            tag.y = loc.y;
            tag.hidden = loc.hidden;
            tag.side = loc.side;
        } else {
            tag.x = -1;
            tag.y = -1;
        }
    }
}

void RecordShotFired(int unit, int slot, int n, bool shot) {
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return;
    UnitRecord& u = gUnit[unit];
    const bool one = slot >= 0 && slot < kWeaponSlots;
    // A slot outside the weapon range adds n to every weapon. The counters are bytes and wrap: 250
    // + 10 becomes 4.
    for (int i = 0; i < kWeaponSlots; ++i)
        if (!one || i == slot) u.slotShots[i] = static_cast<uint8_t>(u.slotShots[i] + n);
    // Only a shot from one named weapon marks the unit as having fired and raises its total.
    if (shot && one) {
        u.hasFired = 1;
        u.shotsTotal = static_cast<uint8_t>(u.shotsTotal + n);
    }
}

void UpdateSpotting(int, int, int) {}

void ApplyHitsToSoftTarget(int, int, int, int, int) {}

void DestroyUnit(int unit, int, int) {
    if (!IsUnitSlot(unit)) return;
    gUnit[unit].status = kStatusDestroyed;
    gUnit[unit].men = 0;
}

int RetreatMove(int, int, int) {
    return -1;
}

int RecrewVehicle(int, int, int) {
    return -1;
}

void CaptureObjectiveAtUnit(int unit) {
    if (!IsUnitSlot(unit)) return;
    const ObjectLocation& loc = gLoc[unit];
    // The loop goes on after a match, since several objectives may share a hex.
    for (int i = 0; i < kObjectiveCount; ++i)
        if (gScenario.objectiveX[i] == loc.x && gScenario.objectiveY[i] == loc.y &&
            gScenario.objectiveOwner[i] != gUnit[unit].side)
            gScenario.objectiveOwner[i] = gUnit[unit].side;
}

int CreateUnitLeader(int side, int, int rank, int unit) {
    if (!IsUnitSlot(unit)) return -1;
    LeaderRecord& l = gLeader[unit];
    // Clearing first drops the name, ratings and kills of the slot's former leader.
    std::memset(&l, 0, sizeof l);
    l.unit = static_cast<int16_t>(unit);
    l.titleNation = side == 0 || side == 1 ? gScenario.nation[side] : 0;
    l.rank = static_cast<uint8_t>(rank);
    l.inUse = 1;
    return unit;
}

void ShowLeaderChangePopup(int, int, int, int) {}

void ReassignFormationHeadquarters() {}
