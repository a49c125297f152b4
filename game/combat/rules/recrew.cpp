/*
 * Puts a crew back into a vehicle by copying the crew's state into the vehicle's record and then
 * taking the crew off the map. RecrewVehicle fills in a missing partner, has CanRecrew check the
 * pair, and changes records only after that. RecrewAbandonedVehicles runs it for each crew of a
 * side whose link to its vehicle holds both ways.
 */
#include "combat/rules/recrew.h"

#include "combat/rules/strengthicons.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/rules/rebuild.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

// Turns from this one on are the clean-up after a battle, not play.
constexpr int kAfterBattleTurn = 90;
constexpr int kLastBattleTurn = 89;

bool IsTableUnit(int unit) {
    return unit >= 0 && unit < gUnitCount && unit < kMaxUnits;
}

bool IsAbandonedVehicle(const UnitRecord& u) {
    return u.status == kStatusAbandoned;
}

bool IsCrew(const UnitRecord& u) {
    return u.oobType == kCrewUnitType;
}

// The first unit in use of the kind within the distance of `other`.
int FirstUnitNear(int other, int distance, bool (*isKind)(const UnitRecord&)) {
    // The lowest slot wins, not the nearest unit.
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && isKind(gUnit[u]) && UnitDistance(u, other) <= distance) return u;
    return -1;
}

bool CanRecrew(int vehicle, int crew, int distance) {
    if (!IsTableUnit(vehicle) || !IsTableUnit(crew)) return false;
    const UnitRecord& v = gUnit[vehicle];
    const UnitRecord& c = gUnit[crew];
    const int turn = gScenario.turn;
    // On turn 0 the vehicle need not be abandoned, yet the crew tests below still apply; from turn
    // 90 on only the crew type and the distance count.
    if (turn >= 1 && turn <= kLastBattleTurn && v.status != kStatusAbandoned) return false;
    if (c.oobType != kCrewUnitType || UnitDistance(vehicle, crew) > distance) return false;
    if (turn < kAfterBattleTurn && (c.men == 0 || c.carrier >= 0 || c.status > kStatusPinned))
        return false;
    return true;
}

// The crew's leader takes command of the vehicle, and of the formation when
// the crew was its headquarters.
void HandOverLeader(int vehicle, int crew) {
    // The copy brings the crew's unit number along, so the vehicle's own is written at the end.
    gLeader[vehicle] = gLeader[crew];
    gLeader[crew].rank = 0;
    gLeader[crew].inUse = 0;
    const int f = gUnit[crew].formation;
    if (f >= 0 && f < kMaxFormations && gForm[f].designatedHq == crew) {
        gForm[f].designatedHq = int16_t(vehicle);
        gForm[f].hq = int16_t(vehicle);
    }
    gUnit[vehicle].leader = int16_t(vehicle);
    gUnit[crew].leader = -1;
    gLeader[vehicle].unit = int16_t(vehicle);
}

} // namespace

int RecrewVehicle(int vehicle, int crew, int distance) {
    // As unsigned, a negative index is huge, so this refuses only when both are out of range. One
    // valid unit is then there to search around.
    if (unsigned(vehicle) >= unsigned(kMaxUnits) && unsigned(crew) >= unsigned(kMaxUnits))
        return -1;
    if (vehicle < 0) vehicle = FirstUnitNear(crew, distance, IsAbandonedVehicle);
    if (crew < 0) crew = FirstUnitNear(vehicle, distance, IsCrew);
    // A search that found nothing leaves -1, which is refused here before any record is touched.
    if (!CanRecrew(vehicle, crew, distance)) return -1;
    UnitRecord& v = gUnit[vehicle];
    UnitRecord& c = gUnit[crew];
    // Taking the crew's status is also what ends the abandoned state.
    v.status = c.status;
    v.suppression = c.suppression;
    v.men = c.men;
    // Losses add up, while the men are replaced: 2 lost before and 1 by the crew make 3.
    v.menLost = uint8_t(v.menLost + c.menLost);
    UpdateUnitDamageIcon(int16_t(vehicle));
    HandOverLeader(vehicle, crew);
    v.crewLink = -1;
    v.inUse = 1;
    NoteUnitSlotsWritten();
    // The mark moves over, so the two records never both hold it.
    v.coreUnit = c.coreUnit;
    c.coreUnit = 0;
    // Removal comes last, after everything has been read from the crew's record.
    RemoveUnitFromMap(crew);
    RemoveObject(crew);
    return vehicle;
}

void RecrewAbandonedVehicles(int unit) {
    if (!IsUnitSlot(unit)) return;
    const int side = gUnit[unit].side;
    for (int c = 0; c < gUnitCount && c < kMaxUnits; ++c) {
        UnitRecord& crew = gUnit[c];
        if (!crew.inUse || crew.side != side || crew.oobType != kCrewUnitType ||
            crew.carrier >= 0 || crew.men == 0 || crew.crewLink < 0)
            continue;
        const int v = crew.crewLink;
        if (IsUnitSlot(v) && gUnit[v].crewLink == c && gUnit[v].vehicle) RecrewVehicle(v, c, 999);
        // Reset after the call and whatever its answer, so the Pinned test and the copied status
        // still see the old value.
        crew.status = kStatusReady;
    }
}
