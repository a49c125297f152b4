/*
 * Collects a side's damaged core units with their costs, then tries the repairs in sorted order
 * between the opening and the closing of the rebuild.
 */
#include "campaign/rules/rebuildrule.h"

#include "battle/rules/corerebuild.h"
#include "data/unitrecord.h"

#include <algorithm>

std::vector<int> RepairDearestFirst(int side) {
    struct Repair {
        int unit;
        int32_t cost;
    };
    std::vector<Repair> wanted;
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse || !u.coreUnit || u.side != side || u.damage <= 0) continue;
        wanted.push_back({unit, RepairCost(unit)});
    }
    // The sort must be stable to keep ties in slot order: costs 30, 50, 30 in slots 2, 5, 9 are
    // tried as 5, 2, 9.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Repair& a, const Repair& b) { return a.cost > b.cost; });
    std::vector<int> repaired;
    for (const Repair& r : wanted)
        if (RepairCoreUnit(r.unit)) repaired.push_back(r.unit);
    return repaired;
}

void RebuildByRule(int side) {
    OpenRebuild(side);
    RepairDearestFirst(side);
    FinishRebuild(side);
}
