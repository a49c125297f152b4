#include "orders/rules/turretalign.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

void AlignTurret(int source, int unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return;
    if (source < 0 || source >= gUnitCount || source >= kMaxUnits) return;
    UnitRecord& u = gUnit[unit];
    if (gCompSide != u.side && gCompSide != 3) return;
    ObjectLocation& loc = gLoc[unit];
    if (loc.sprite[1] == -1) return;
    const int target = u.target;
    // Any unit in play may be the target, the first slot included; an
    // order code (1001 and above) is not a unit to point at.
    if (target >= 0 && target < gUnitCount && target < kMaxUnits && u.stabiliser) {
        const ObjectLocation& at = gLoc[target];
        loc.dir[1] = int16_t(HexDirectionSet(nullptr, loc.x, loc.y, at.x, at.y));
        u.turretFacing = int16_t(BearingBetweenHexes(loc.x, loc.y, at.x, at.y));
        return;
    }
    loc.dir[1] = gLoc[source].dir[0];
    u.turretFacing = int16_t(DirectionBearing(loc.dir[0]));
}
