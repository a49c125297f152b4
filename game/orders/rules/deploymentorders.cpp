/*
 * Carries out what the deployment screen orders by writing straight into the unit and location
 * records. A placement goes through CheckPlacement first, and a refusal leaves the map untouched.
 * Turning reads the unit's stored hex, so it must follow the placement.
 */
#include "orders/rules/deploymentorders.h"

#include "battle/rules/amphibioussprites.h"
#include "combat/rules/strengthicons.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

PlacementRefusal DeployUnitAt(const DeploymentLimits& limits, int unit, int x, int y) {
    const PlacementRefusal refusal = CheckPlacement(limits, unit, x, y);
    if (refusal != PlacementRefusal::kNone) return refusal;
    PlaceObject(unit, x, y);
    UpdateAmphibiousSprites();
    return refusal;
}

void TurnDeployedUnitTowards(int unit, int x, int y) {
    ObjectLocation& loc = gLoc[unit];
    const int direction = DirectionToHex(loc.x, loc.y, x, y);
    loc.dir[0] = int16_t(direction);
    // Infantry keeps its old dir[1], but both bearings below are written for every unit.
    if (ClassCategoryOf(gUnit[unit].unitClass) != kCatInfantry) loc.dir[1] = int16_t(direction);
    const int bearing = BearingBetweenHexes(loc.x, loc.y, x, y);
    gUnit[unit].hullFacing = int16_t(bearing);
    gUnit[unit].turretFacing = int16_t(bearing);
}

int StepAuxiliaryStatusOfChain(int unit) {
    if (gUnit[unit].side != 0) return 6;
    if (unit == FirstUnitOfSide(0)) {
        gUnit[unit].auxStatus = 0;
        return 5;
    }
    // The first unit's status decides for the whole chain: 1 steps to 2 and stores each hex, and
    // the next step gives 0 and clears them.
    const uint8_t status = uint8_t((gUnit[unit].auxStatus + 1) % 3);
    const bool fixed = status == 2;
    int link = unit;
    // The limit of 13 links ends the walk even if the passenger links form a loop.
    for (int n = 0; n < 13 && link >= 0 && link < kMaxUnits; ++n) {
        UnitRecord& u = gUnit[link];
        u.auxStatus = status;
        u.reinforceX = fixed ? uint8_t(gLoc[link].x & 0xff) : 0;
        u.reinforceY = fixed ? uint8_t(gLoc[link].y & 0xff) : 0;
        link = u.passenger;
    }
    return 0;
}

void KeepRatingsAfterTypeChange(int unit, int side, uint8_t experience, uint8_t morale) {
    SetUnitSideAndIcons(side, unit);
    UpdateUnitDamageIcon(int16_t(unit));
    // The ratings are written last, so they stand whatever the two calls above do to the record.
    gUnit[unit].experience = experience;
    gUnit[unit].morale = morale;
}
