/*
 * Splits a unit in two: RetreatMove copies its record into a freshly allocated slot, turns the
 * copy into a crew and leaves the old record Abandoned with no men. The checks come first, then
 * the slot, then the type data from CacheOobUnit; until that has succeeded, the unit keeps its
 * men, status and leader. PlaceCrew and HandOverLeader then work on both records, so they need the
 * copy to exist already.
 */
#include "combat/rules/abandon.h"

#include "combat/rules/strengthicons.h"
#include "combat/rules/suppression.h"
#include "combat/rules/transports.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/mapobjects.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kCrewPositionOffset = 50;

// Gives the new slot back when the crew cannot be made: nothing of the
// vehicle's copy stays behind, and the count of units is right again.
void ReleaseCrewSlot(int crew) {
    std::memset(&gUnit[crew], 0, sizeof gUnit[crew]);
    CountUnits(-1);
}

// The crew stands where the unit stood, faces as it faced and is seen as it was.
void PlaceCrew(int unit, int crew) {
    const ObjectLocation& from = gLoc[unit];
    PlaceObject(crew, from.x, from.y);
    ObjectLocation& to = gLoc[crew];
    to.altitude = from.altitude;
    to.hidden = from.hidden;
    gLoc[kIdTagBase + crew].hidden = from.hidden;
    to.side = from.side;
    to.dir[0] = from.dir[0];
    to.dir[1] = from.dir[1];
    gUnit[crew].hullFacing = gUnit[unit].hullFacing;
    UpdateUnitDamageIcon(int16_t(crew));
}

// The unit's leader goes with the crew; the unit is left without one.
void HandOverLeader(int unit, int crew) {
    UnitRecord& u = gUnit[unit];
    UnitRecord& c = gUnit[crew];
    u.leader = -1;
    u.crewLink = int16_t(crew);
    c.crewLink = int16_t(unit);
    c.coreUnit = u.coreUnit;
    // Leader records are indexed by unit slot, so the record is copied before the old one is
    // blanked, and its unit field is then pointed at the crew.
    gLeader[crew] = gLeader[unit];
    gLeader[unit].rank = 0;
    gLeader[unit].inUse = 0;
    gLeader[crew].unit = int16_t(crew);
    c.leader = int16_t(crew);
    c.maxFireRange = 1;
    const int f = u.formation;
    if (IsFormationSlot(f) && gForm[f].designatedHq == unit) {
        gForm[f].designatedHq = int16_t(crew);
        gForm[f].hq = int16_t(crew);
    }
}

} // namespace

int RetreatMove(int unit, int force, int suppression) {
    if (!IsUnitSlot(unit)) return -1;
    UnitRecord& u = gUnit[unit];
    if (!u.inUse || u.offMapNow || !u.vehicle) return -1;
    if (!force && (u.speed > 0 || (u.status != kStatusRetreating && u.status != kStatusRouted)))
        return -1;
    const int crew = AllocateUnit(u.side);
    if (crew < 0) return -1;
    if (u.passenger >= 0) UnloadPassenger(unit, false, 0, 0, -1);
    const uint8_t category = ClassCategoryOf(u.unitClass);
    if (category == kCatGun || category == kCatSupport) gLoc[unit].sprite[1] = -1;

    UnitRecord& c = gUnit[crew];
    // Copies the whole record, so side and formation carry over; the lines below change what
    // differs for a crew.
    c = u;
    std::fill(std::begin(c.weaponNation), std::end(c.weaponNation), uint8_t(0));
    c.nation = gScenario.nation[u.side & 1];
    c.oobType = kCrewUnitType;
    c.liftCapacity = 0;
    c.vehicle = 0;
    c.inUse = 1;
    NoteUnitSlotsWritten();
    CountUnits(-1);
    if (CacheOobUnit(crew, -1, -1) < 0) {
        ReleaseCrewSlot(crew);
        return -1;
    }
    RebuildUnitFromOob(crew, true, true);

    const int status = u.status;
    // The men move over and are not doubled: a unit of 4 ends with 0 and its crew with 4.
    c.men = u.men;
    c.menLost = 0;
    u.men = 0;
    u.status = kStatusAbandoned;
    // The old status was read before the unit became Abandoned: a Retreating unit gives a
    // Retreating crew, one that was already Abandoned a Routed crew.
    c.status = uint8_t(status == kStatusAbandoned ? kStatusRouted : status);
    if (u.templateSlot >= 0) c.damage = u.menLost;
    c.suppression = u.suppression;
    // Position 3 in the formation becomes 53 for the crew.
    c.formPosition = uint8_t(u.formPosition + kCrewPositionOffset);

    PlaceCrew(unit, crew);
    HandOverLeader(unit, crew);
    if (force) AddSuppression(crew, suppression);
    u.target = -1;
    c.target = -1;
    UpdateUnitDamageIcon(int16_t(crew));
    RefreshUnitTagMarkers();
    return crew;
}
