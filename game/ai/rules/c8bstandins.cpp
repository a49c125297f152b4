/*
 * Measures by one pass over the unit table, while the hotkey service has an empty body.
 */
#include "ai/rules/c8bstandins.h"

#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

namespace {

constexpr int kNoEnemy = 999;

} // namespace

int NearestEnemyDistance(int unit) {
    // An invalid slot gives the same 999 as finding no enemy, so callers cannot tell them apart.
    if (!IsUnitSlot(unit)) return kNoEnemy;
    const int side = gUnit[unit].side;
    int nearest = kNoEnemy;
    for (int e = 0; e < gUnitCount && e < kMaxUnits; ++e) {
        const UnitRecord& r = gUnit[e];
        if (!r.inUse || r.offMapNow || r.side == side || r.status > kStatusPinned) continue;
        nearest = std::min(nearest, UnitDistance(unit, e));
    }
    return nearest;
}

void ServeBattleHotkeys() {}
