/*
 * Adds up what a side's units cost, works out how much of that is artillery, and turns any excess
 * over the mission's limit into penalty points. Both totals come from the same scan of the unit
 * table with a different filter, made afresh on each call, so the result follows the force as it
 * stands at that moment. Settling therefore belongs after the buying; clearing writes zero to the
 * same scenario field.
 */
#include "purchase/rules/artillerylimit.h"

#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "purchase/rules/purchasestate.h"

namespace {

bool IsArtilleryClassNumber(int c) {
    return ClassIn(c, {5,   9,   10,  21,  31,  38,  43,  56,  130, 133, 137, 151, 152,
                       153, 154, 155, 156, 184, 196, 200, 201, 202, 224, 237, 242});
}

template <typename Pick> int32_t SumSideCosts(int side, Pick pick) {
    int32_t total = 0;
    for (int u = 0; u < kMaxUnits; ++u) {
        const UnitRecord& unit = gUnit[u];
        // The cast adds the low 16 bits as an unsigned number: a stored -1 would count as 65535.
        if (unit.inUse && unit.side == side && pick(u)) total += static_cast<uint16_t>(unit.cost);
    }
    return total;
}

// A share of the total truncated as the limits were set: the product of the
// total with the double nearest the share, truncated.
int32_t ShareOf(int32_t total, double share) {
    return TruncatedProduct(total, share);
}

} // namespace

int32_t SideCostTotal(int side) {
    return SumSideCosts(side, [](int) { return true; });
}

bool IsArtilleryClass(int unit) {
    return IsUnitSlot(unit) && IsArtilleryClassNumber(gUnit[unit].unitClass);
}

int32_t SideArtilleryCost(int side) {
    return SumSideCosts(side, IsArtilleryClass);
}

int32_t ArtilleryPercent(int side) {
    const int32_t total = SideCostTotal(side);
    if (total == 0) return 0;
    volatile float share = static_cast<float>(SideArtilleryCost(side)) / static_cast<float>(total);
    volatile float percent = share * 100.0f;
    return static_cast<int32_t>(percent);
}

bool ArtilleryOverloadPoints(int side, int32_t& penalty) {
    penalty = 0;
    if (gRebuildMenuUsed == 1) return false;
    // The test uses whole percent, the excess uses points. When both sides have mission 1, 250
    // artillery points of 1000 give 25 percent against 20, an excess of 250 - 200 = 50 and a
    // penalty of 25; 209 of 1000 truncates to 20 and stays within the limit.
    const int32_t p = ArtilleryPercent(side);
    const int32_t a = SideArtilleryCost(side);
    const int32_t t = SideCostTotal(side);
    const int mission = gScenario.mission[side & 1];
    int32_t excess = 0;
    bool over = false;
    if (mission == 1) {
        const bool meeting = gScenario.mission[0] == 1 && gScenario.mission[1] == 1;
        const int limit = meeting ? 20 : 30;
        over = p > limit;
        if (over) excess = a - ShareOf(t, meeting ? 0.2 : 0.3);
    } else if (mission == 2 || mission == 3) {
        over = p > 15;
        if (over) excess = a - ShareOf(t, 0.15);
    }
    penalty = static_cast<int32_t>(excess * 0.5);
    return over;
}

void SettleArtilleryPenalty(int side) {
    int32_t penalty = 0;
    ArtilleryOverloadPoints(side, penalty);
    gScenario.artilleryPenalty[side] = penalty;
}

void ClearArtilleryPenalty(int side) {
    gScenario.artilleryPenalty[side] = 0;
}
