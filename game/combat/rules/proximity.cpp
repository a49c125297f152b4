/*
 * Adds up distance weights of the units around a given unit, for one side or both. ProximityScores
 * walks the whole unit table on each call; ProximityIndex walks it once, sorts the counted hexes
 * by row and then reads a band of rows for each score. Both share IsCountedNear and Weight, so
 * they agree as long as the units stay as they were when the index was built.
 */
#include "combat/rules/proximity.h"

#include "combat/rules/targetrules.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

// A unit ProximityScore counts for the asking unit's side (or the enemy's).
bool IsCountedNear(int unit, int v, bool ownSide) {
    const UnitRecord& r = gUnit[v];
    if (!r.inUse || IsFortificationClass(r.unitClass) ||
        ClassCategoryOf(r.unitClass) <= kCatCarrier)
        return false;
    const int side = gLoc[unit].side;
    return ownSide ? gLoc[v].side == side && r.status <= kStatusRouted
                   : gLoc[v].side != side && r.status < kStatusRetreating;
}

int Weight(int d) {
    return d < 2 ? 3 : d < 4 ? 2 : d < 7 ? 1 : 0;
}

// UnitDistance between two units measured from these hexes.
int DistanceBetween(int ax, int ay, int bx, int by) {
    // A distance of 100 has weight 0, so two units without a hex add nothing.
    if (ax == -1 && ay == -1 && bx == -1 && by == -1) return 100;
    return HexDistance(ax, ay, bx, by);
}

bool IsFiledRow(int y) {
    return y >= 0 && y < kMapMaxY;
}

// Tied to Weight, which gives 0 from 7 hexes on: widening the weights without raising this would
// make Score miss units.
constexpr int kFarthestWeighted = 6;

} // namespace

Proximity ProximityScores(int unit, int other) {
    Proximity p;
    if (!IsUnitSlot(unit) || !IsUnitSlot(other)) return p;
    for (int v = 0; v < gUnitCount; ++v) {
        if (IsCountedNear(unit, v, true)) p.own += Weight(UnitDistance(v, other));
        if (IsCountedNear(unit, v, false)) p.enemy += Weight(UnitDistance(v, other));
    }
    return p;
}

int ProximityScore(int unit, int other, bool ownSide) {
    const Proximity p = ProximityScores(unit, other);
    return ownSide ? p.own : p.enemy;
}

ProximityIndex::ProximityIndex(int unit, bool ownSide)
    : unit_(unit), ownSide_(ownSide), rowStart_(kMapMaxY + 1, 0) {
    if (!IsUnitSlot(unit)) return;
    std::vector<Hex> counted;
    for (int v = 0; v < gUnitCount; ++v) {
        if (!IsCountedNear(unit, v, ownSide)) continue;
        Hex h;
        UnitMeasuringHex(v, &h.x, &h.y);
        if (IsFiledRow(h.y)) {
            counted.push_back(h);
            // Counted one row ahead so that the running sum yields starts: units in rows 2, 2 and
            // 5 give row 5 the entries from 2 up to 3.
            ++rowStart_[h.y + 1];
        } else {
            elsewhere_.push_back(h);
        }
    }
    for (int y = 0; y < kMapMaxY; ++y)
        rowStart_[y + 1] += rowStart_[y];
    filed_.resize(counted.size());
    // A working copy moves forward as hexes are filed; rowStart_ itself must keep the starts for
    // Score.
    std::vector<int> next(rowStart_.begin(), rowStart_.end() - 1);
    for (const Hex& h : counted)
        filed_[next[h.y]++] = h;
}

int ProximityIndex::Score(int other) const {
    if (!IsUnitSlot(unit_) || !IsUnitSlot(other)) return 0;
    int ox, oy;
    UnitMeasuringHex(other, &ox, &oy);
    // The row band means nothing for a hex outside the rows, so the full count answers instead.
    if (!IsFiledRow(oy)) return ProximityScore(unit_, other, ownSide_);
    // The weights add up in any order.
    int score = 0;
    const int first = std::max(0, oy - kFarthestWeighted);
    // The end entry past the last row keeps last + 1 within rowStart_.
    const int last = std::min(kMapMaxY - 1, oy + kFarthestWeighted);
    for (int i = rowStart_[first]; i < rowStart_[last + 1]; ++i)
        score += Weight(DistanceBetween(filed_[i].x, filed_[i].y, ox, oy));
    for (const Hex& h : elsewhere_)
        score += Weight(DistanceBetween(h.x, h.y, ox, oy));
    return score;
}
