/*
 * Answers whether a unit can see another unit or a hex, and at what distance. CanSee checks the
 * range first and then traces the sight line with a budget from SightBudget; BeyondSight checks
 * the range alone, so a false answer there does not mean the target is visible. Both let radar
 * fire control follow flying targets past the normal range through TracksByRadar.
 */
#include "combat/rules/sight.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/lineofsightkept.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMaxSightBudget = 30;

bool TracksByRadar(int observer, int target) {
    // The sign test must come first, because a negative target stands for a hex and cannot index
    // the unit table.
    return target >= 0 && gUnit[target].inUse && gUnit[target].airborne == 1 &&
           gUnit[observer].fireControl >= kRadarFireControl;
}

} // namespace

int VisionRange(int unit) {
    const int own = IsUnitSlot(unit) ? gUnit[unit].vision : 0;
    return std::max<int>(gScenario.visibility, own);
}

int SightBudget(int unit) {
    const int own = IsUnitSlot(unit) ? gUnit[unit].vision : 0;
    // The budget allows one more than the scenario's visibility: with visibility 10 and own vision
    // 8, the range is 10 and the budget 11.
    return std::min(std::max<int>(gScenario.visibility + 1, own), kMaxSightBudget);
}

bool HasEnhancedSight(int observer, int target) {
    if (!IsUnitSlot(observer)) return false;
    const UnitRecord& o = gUnit[observer];
    if (o.vision >= kEnhancedVision) return true;
    return target >= 0 && IsUnitSlot(target) && o.fireControl >= kRadarFireControl &&
           gUnit[target].airborne != 0;
}

int CanSee(int observer, int target, int y) {
    if (!IsUnitSlot(observer)) return kNotSeen;
    if (target >= 0 && !IsUnitSlot(target)) return kNotSeen;
    int budget = SightBudget(observer);
    const ObjectLocation& o = gLoc[observer];
    int tx, ty;
    if (target >= 0) {
        tx = gLoc[target].x;
        ty = gLoc[target].y;
    } else {
        // A hex is passed as a negated column with its row in y. Zero is read as unit 0, so column
        // 0 cannot be given this way.
        tx = std::abs(target);
        ty = std::abs(y);
    }
    const int range = HexDistance(o.x, o.y, tx, ty);
    // Zero means seen in the same hex, so callers must compare with kNotSeen and not treat the
    // result as a truth value.
    if (range == 0) return 0;
    if (range > VisionRange(observer)) {
        // Beyond sight only a radar-directed unit follows a flying target,
        // and then smoke and woods do not hide it; the ground still does.
        if (!TracksByRadar(observer, target)) return kNotSeen;
        if (UnitEyeHeight(target) > 0) budget = kNotSeen;
    }
    const int eye = UnitEyeHeight(observer);
    // A bare hex has no unit to measure, so a point 3 above its ground is aimed at.
    const int targetEye = target >= 0 ? UnitEyeHeight(target) : HexAt(tx, ty).height + 3;
    if (!SightLineOpen(o.x, o.y, tx, ty, eye, targetEye, budget,
                       HasEnhancedSight(observer, target)))
        return kNotSeen;
    return range;
}

bool BeyondSight(int observer, int target) {
    if (!IsUnitSlot(observer) || !IsUnitSlot(target)) return true;
    const ObjectLocation& o = gLoc[observer];
    const ObjectLocation& t = gLoc[target];
    const int vision = VisionRange(observer);
    // The quick test settles clearly distant pairs; the exact distance is worked out only for the
    // rest.
    if (SurelyFartherThan(o.x, o.y, t.x, t.y, vision)) return !TracksByRadar(observer, target);
    const int range = HexDistance(o.x, o.y, t.x, t.y);
    return range > 0 && range > vision && !TracksByRadar(observer, target);
}
