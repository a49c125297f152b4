#include "ai/rules/enemyqueries.h"

#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

int16_t gNearestSeenEnemy = -1;

namespace {

// An enemy of the unit in use on the map with a status no worse than `worst`.
bool IsEnemyOnMap(int unit, int e, int worst) {
    const UnitRecord& r = gUnit[e];
    if (!r.inUse || r.side == gUnit[unit].side || r.status > worst) return false;
    return !r.offMapNow && !IsOffMap(gLoc[e].x, gLoc[e].y);
}

} // namespace

int NearestEnemyDistance(int unit) {
    if (!IsUnitSlot(unit)) return 999;
    int nearest = 999;
    for (int e = 0; e < gUnitCount && e < kMaxUnits; ++e)
        if (IsEnemyOnMap(unit, e, kStatusPinned))
            nearest = std::min(nearest, UnitDistance(unit, e));
    return nearest;
}

int CountSeenEnemies(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    int seen = 0;
    for (int e = 0; e < gUnitCount && e < kMaxUnits; ++e)
        if (IsEnemyOnMap(unit, e, kStatusRouted) && gLosList[unit][e]) ++seen;
    return seen;
}

int NearestEnemy(int unit, int* enemy) {
    gNearestSeenEnemy = -1;
    if (enemy) *enemy = -1;
    if (!IsUnitSlot(unit)) return 999;
    int nearest = 999;
    for (int e = 0; e < gUnitCount && e < kMaxUnits; ++e) {
        if (!IsEnemyOnMap(unit, e, kStatusPinned) || gLoc[e].hidden) continue;
        const int d = UnitDistance(unit, e);
        if (d < nearest) {
            nearest = d;
            if (enemy) *enemy = e;
        }
    }
    return nearest;
}
