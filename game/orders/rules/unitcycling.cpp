#include "orders/rules/unitcycling.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"

#include <algorithm>

namespace {

// Where a unit stands in the side's order: formation (unsigned), then its
// position in the formation.
struct Rank {
    int formation, position;
};

Rank RankOf(int u) {
    return {int(uint16_t(gUnit[u].formation)), int(gUnit[u].formPosition)};
}

bool Before(const Rank& a, const Rank& b) {
    return a.formation < b.formation || (a.formation == b.formation && a.position < b.position);
}

int SlotCount() {
    return std::min<int>(gUnitCount, kMaxUnits);
}

bool IsGivenUnit(int unit) {
    return unit >= 0 && unit < SlotCount();
}

// A unit the player may step to: on the battlefield and under his orders,
// or (any) every unit in use of the side.
bool IsSteppable(int u, int side, int any) {
    const UnitRecord& r = gUnit[u];
    if (r.inUse == 0 || gLoc[u].side != side) return false;
    if (any) return true;
    if (r.carrier >= 0) return false;
    if (gEditorMode == 1) return true;
    return r.status < kStatusAbandoned && r.offMapNow == 0 && r.offMapClass == 0 &&
           r.reinforceTurn == 0;
}

// The better of two candidates: the one that `wins` over the other, the
// one found first on a tie.
template <typename Wins> void Keep(int& best, Rank& bestRank, int u, const Rank& r, Wins wins) {
    if (best < 0 || wins(r, bestRank)) {
        best = u;
        bestRank = r;
    }
}

} // namespace

int NextUnitOfSide(int unit, int side, int any) {
    if (unit != -1 && !IsGivenUnit(unit)) return unit;
    const Rank own = unit < 0 ? Rank{-1, -1} : RankOf(unit);
    int inFormation = -1, after = -1, wrapped = -1;
    Rank inRank{}, afterRank{}, wrapRank{};
    for (int u = 0; u < SlotCount(); ++u) {
        if (!IsSteppable(u, side, any)) continue;
        const Rank r = RankOf(u);
        if (r.formation == own.formation && r.position > own.position)
            Keep(inFormation, inRank, u, r, Before);
        else if (r.formation > own.formation)
            Keep(after, afterRank, u, r, Before);
        else if (r.formation < own.formation)
            Keep(wrapped, wrapRank, u, r, Before);
    }
    if (inFormation >= 0) return inFormation;
    if (after >= 0) return after;
    if (wrapped >= 0) return wrapped;
    return unit;
}

int PreviousUnitOfSide(int unit) {
    if (!IsGivenUnit(unit)) return unit;
    const int side = gLoc[unit].side;
    const Rank own = RankOf(unit);
    // Within a formation the largest position wins.
    auto later = [](const Rank& a, const Rank& b) {
        return a.formation > b.formation || (a.formation == b.formation && a.position > b.position);
    };
    int inFormation = -1, before = -1, wrapped = -1;
    Rank inRank{}, beforeRank{}, wrapRank{};
    for (int u = 0; u < SlotCount(); ++u) {
        if (!IsSteppable(u, side, 0)) continue;
        const Rank r = RankOf(u);
        if (r.formation == own.formation && r.position < own.position)
            Keep(inFormation, inRank, u, r, later);
        else if (r.formation < own.formation)
            Keep(before, beforeRank, u, r, later);
        else if (r.formation > own.formation)
            Keep(wrapped, wrapRank, u, r, later);
    }
    if (inFormation >= 0) return inFormation;
    if (before >= 0) return before;
    if (wrapped >= 0) return wrapped;
    return unit;
}

int FindNextFormation(int unit) {
    if (!IsGivenUnit(unit)) return unit;
    const int side = gLoc[unit].side;
    const int own = RankOf(unit).formation;
    int next = -1, first = -1;
    for (int u = 0; u < SlotCount(); ++u) {
        if (gUnit[u].inUse == 0 || gLoc[u].side != side) continue;
        if (gLoc[u].x < 0 || gLoc[u].x >= gMaxX) continue;
        const int f = RankOf(u).formation;
        if (f > own && (next < 0 || f < RankOf(next).formation)) next = u;
        if (first < 0 || f < RankOf(first).formation) first = u;
    }
    if (next >= 0) return next;
    if (first >= 0) return first;
    return unit;
}

bool ShownHexOfUnit(int unit, int* x, int* y) {
    if (!IsGivenUnit(unit)) return false;
    // A carrier off the map shows where its passenger is; slot 0 is a
    // passenger like any other.
    const int passenger = gUnit[unit].passenger;
    if (gLoc[unit].x < 1 && passenger >= 0 && IsGivenUnit(passenger)) unit = passenger;
    const int hx = gLoc[unit].x, hy = gLoc[unit].y;
    if (hx < 1 || hx > gMaxX - 1 || hy < 1 || hy > gMaxY - 1) return false;
    *x = hx;
    *y = hy;
    return true;
}
