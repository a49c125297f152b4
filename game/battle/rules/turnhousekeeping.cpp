/*
 * Settles the unit slots after a campaign battle: core crews return to their vehicles, lost core
 * units are marked, and units outside the core are removed.
 */
#include "battle/rules/turnhousekeeping.h"

#include "combat/rules/recrew.h"
#include "data/rules/rebuild.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kAfterBattleTurn = 99;
constexpr int kAnyDistance = 999;

// A core crew with men climbs back into the vehicle it left.
void RecrewCoreVehicle(int unit) {
    UnitRecord& u = gUnit[unit];
    if (u.men == 0) return;
    const int linked = u.crewLink;
    // The link must run both ways and end at a vehicle; a crew without such a partner skips this
    // and still becomes Ready.
    if (IsUnitSlot(linked) && gUnit[linked].crewLink == unit && gUnit[linked].vehicle) {
        const int vehicle = RecrewVehicle(linked, unit, kAnyDistance);
        // Damage equal to the cost is enough: cost 4 with damage 4 loses both speeds. The test
        // above 0 spares an undamaged vehicle whose cost is 0.
        if (vehicle >= 0 && gUnit[vehicle].damage > 0 &&
            gUnit[vehicle].damage >= gUnit[vehicle].cost) {
            gUnit[vehicle].speed = 0;
            gUnit[vehicle].swimSpeed = 0;
        }
    }
    u.status = kStatusReady;
}

} // namespace

void TurnHousekeeping() {
    gScenario.turn = kAfterBattleTurn;
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.inUse && u.coreUnit && u.crewLink >= 0) {
            RecrewCoreVehicle(unit);
        } else if (u.inUse && u.coreUnit &&
                   (u.status == kStatusDestroyed || u.status == kStatusBurning)) {
            u.status = kStatusDestroyed;
        } else if (!u.coreUnit) {
            RemoveUnitFromMap(unit);
            RemoveObject(unit);
        }
    }
}
