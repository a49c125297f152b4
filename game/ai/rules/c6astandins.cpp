/*
 * Measures by one pass over the unit table; the hotkey service does nothing.
 */
#include "ai/rules/c6astandins.h"

#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

void ServeBattleHotkeys() {}

int NearestEnemyDistance(int unit) {
    if (!IsUnitSlot(unit)) return 999;
    int nearest = 999;
    for (int e = 0; e < gUnitCount && e < kMaxUnits; ++e) {
        const UnitRecord& r = gUnit[e];
        if (!r.inUse || r.side == gUnit[unit].side || r.status > kStatusPinned) continue;
        // The flag and the location must both place the enemy on the map, or it is passed over.
        if (r.offMapNow || IsOffMap(gLoc[e].x, gLoc[e].y)) continue;
        nearest = std::min(nearest, UnitDistance(unit, e));
    }
    return nearest;
}
