/*
 * Sets a unit's target and fire range, keeping the shot count and opportunity-fire filter in step
 * with them.
 */
#include "combat/rules/firetarget.h"

#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "shell/core/opfire.h"

#include <algorithm>
#include <cstdint>

void SelectTarget(int unit, int target) {
    UnitRecord& u = gUnit[unit];
    const int d = UnitDistance(unit, target);
    // The range is only ever raised: a limit of 8 against a target at 12 becomes 13, capped at 255
    // to fit the byte.
    if (u.maxFireRange < d) u.maxFireRange = uint8_t(std::min(d + 1, 255));
    // Choosing the same target again keeps the shots already counted.
    if (u.target != target) {
        u.shotsThisTurn = 0;
        u.target = int16_t(target);
    }
}

void SetFireRange(int unit, int range) {
    gUnit[unit].maxFireRange = uint8_t(range);
    ClearUnitOpFireFilter(unit);
}

void CopyFireRangeToFormation(int unit, int side) {
    const UnitRecord& u = gUnit[unit];
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        UnitRecord& r = gUnit[i];
        if (r.inUse == 0 || r.side != side || r.formation != u.formation) continue;
        r.maxFireRange = u.maxFireRange;
        ClearUnitOpFireFilter(i);
    }
}
