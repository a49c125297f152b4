#include "orders/rules/targetlist.h"

#include "combat/rules/penetration.h"
#include "combat/rules/sight.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/visibility.h"

#include <algorithm>
#include <iterator>

int16_t gTargetList[1000];

namespace {

constexpr int kDemolitionClass = 228;
constexpr int kNoKey = 999;

// A unit that may still be shot at: in use, not Abandoned or worse, and
// spotted by the other side.
bool IsStandingVisible(int i) {
    const UnitRecord& t = gUnit[i];
    return t.inUse != 0 && t.status < kStatusAbandoned && gLoc[i].hidden == 0;
}

bool IsListedUnit(int unit) {
    return unit >= 0 && unit < gUnitCount && unit < kMaxUnits;
}

// Clears the unit's row for every unit it no longer sees standing; `range`,
// when given, receives the sight range of each unit the row keeps.
void PruneRow(int unit, int* range) {
    uint8_t* row = gLosList[unit];
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        if (row[i] != 1) continue;
        const int k = IsStandingVisible(i) ? CanSee(unit, i, VisionRange(unit)) : kNotSeen;
        if (k >= kNotSeen)
            row[i] = 0;
        else if (range)
            range[i] = k;
    }
}

} // namespace

void PruneVisibilityRow(int unit) {
    if (IsListedUnit(unit)) PruneRow(unit, nullptr);
}

void BuildTargetList(int unit) {
    if (!IsListedUnit(unit)) return;
    std::fill(std::begin(gTargetList), std::end(gTargetList), int16_t(-1));
    // The sight range of every unit the row keeps, traced once by the pruning.
    static int sight[kMaxUnits];
    PruneRow(unit, sight);
    const int enemy = 1 - gLoc[unit].side;
    const bool sniper = IsSniperClass(gUnit[unit].unitClass);
    uint8_t* row = gLosList[unit];
    // The range key of every slot; 999 leaves the slot out.
    static int key[kMaxUnits];
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int i = 0; i < count; ++i) {
        key[i] = kNoKey;
        if (gLoc[i].side != enemy || !IsStandingVisible(i)) continue;
        // A sniper picks out demolition charges it has not spotted.
        const bool seen = row[i] == 1;
        if (!seen && !(sniper && gUnit[i].unitClass == kDemolitionClass)) continue;
        int k = seen ? sight[i] : CanSee(unit, i, VisionRange(unit));
        if (CanFireAtTarget(unit, i) == 0) k = kNoKey;
        if (k > kNoKey - 1) {
            row[i] = 0;
            continue;
        }
        key[i] = k;
    }
    // Nearest first; among equal ranges the lowest slot.
    for (int j = 0; j < count; ++j) {
        int best = -1;
        for (int i = 0; i < count; ++i)
            if (key[i] < kNoKey && (best < 0 || key[i] < key[best])) best = i;
        if (best < 0) break;
        gTargetList[j] = int16_t(best);
        key[best] = kNoKey;
    }
}

void DropStaleTarget(int unit) {
    UnitRecord& u = gUnit[unit];
    const int t = u.target;
    if (IsUnitSlot(t)) {
        const bool gone = gUnit[t].status >= kStatusAbandoned;
        if (gone || CanSee(unit, t, VisionRange(unit)) > 99 || LocationOf(t).hidden) {
            u.target = -1;
            u.shotsThisTurn = 0;
        }
    }
    PruneVisibilityRow(unit);
}
