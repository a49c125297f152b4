#include "ai/rules/enemyqueries.h"

#include "ai/rules/enemycells.h"
#include "ai/rules/enemylists.h"

#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int16_t gNearestSeenEnemy = -1;

namespace {

// The side recorded in the unit's location, which decides who its enemies are.
int LocationSide(int unit) {
    return gLoc[unit].side;
}

// An enemy that the distance queries measure: in use, of the other side, not
// one of the units that fight from off the map, Ready or Pinned. A unit away
// from the map (a reinforcement still to come, an aircraft gone home) stands
// nowhere, so it is no nearby enemy either.
bool IsMeasuredEnemy(int side, const UnitRecord& r) {
    return r.inUse != 0 && r.side == 1 - side && r.offMapClass == 0 && r.offMapNow == 0 &&
           r.status <= kStatusPinned;
}

// Rows within which no hex distance is shorter than the rows between the two
// hexes (the doubled rows the distance works in stay within 16 bits).
constexpr int kRowBoundLimit = 8000;

// The nearest enemies by the distance queries' rules, in one walk over the
// enemy side's slots: with kAll among every enemy, with kUnhidden among those not hidden
// (the first nearest of them becomes *enemy when asked); 999 and -1 when
// there is none. The unit's own hex is read once; an enemy whose row alone
// lies as far as the nearest so far that it could improve cannot be nearer
// and is passed without measuring. Among every enemy the nearest is never
// farther than among the unhidden ones, so a hidden enemy is measured
// against the first and an unhidden one against the second. The locations
// are read first (whether the enemy is hidden, then the row of the slot it
// is measured from): most enemies lie too far and are passed before their
// records are read (the tests read and write nothing, so their order
// changes no answer).
template <bool kAll, bool kUnhidden> struct NearestSearch {
    int side, ux, uy;
    bool unitRowBounds;
    int nearAll = 999, nearUnhidden = 999;
    int nearAllSlot = -1; // the first enemy at nearAll
    int* enemy;

    bool RowTooFar(int ey, int farthest) const {
        return unitRowBounds && std::abs(ey) < kRowBoundLimit && std::abs(ey - uy) >= farthest;
    }

    void Measure(int e, int from) {
        const bool hidden = kUnhidden && gLoc[e].hidden;
        if (!kAll && hidden) return;
        const ObjectLocation& at = gLoc[from];
        const int ey = at.y;
        if (RowTooFar(ey, kUnhidden && !hidden ? nearUnhidden : nearAll)) return;
        const UnitRecord& r = gUnit[e];
        if (!IsMeasuredEnemy(side, r)) return;
        const int ex = at.x;
        const int d = MeasuredHexDistance(ex, ey, ux, uy);
        if (kAll && d < nearAll) {
            nearAll = d;
            nearAllSlot = e;
        }
        if (kUnhidden && !hidden && d < nearUnhidden) {
            nearUnhidden = d;
            if (enemy) *enemy = e;
        }
    }
};

// The answers of one search: the nearest among all and among the unhidden
// enemies, and the first nearest unhidden one.
struct Nearest {
    int all = 999, unhidden = 999, enemy = -1;
    bool operator!=(const Nearest& o) const {
        return all != o.all || unhidden != o.unhidden || enemy != o.enemy;
    }
};

// The enemy each unit slot last found nearest among every enemy. The next
// search among every enemy alone measures it first, by the same tests as
// the rest, so that the walk starts from a near distance and passes more
// enemies by their rows; the nearest distance is the same whichever enemy
// is met first.
int16_t gLastNearest[kMaxUnits];

// The same answers as NearestSearch from the enemies filed by blocks, for a
// unit standing on the map tables: the blocks are met ring by ring outwards
// from the unit's and a block is passed when no hex of it is near enough to
// improve an answer. The enemies come out of slot order, so among enemies
// at the same distance the unhidden one of the lowest slot is kept, and a
// block or row as far as the nearest unhidden enemy is still looked at.
template <bool kAll, bool kUnhidden> struct CellSearch {
    int side, ux, uy;
    const int16_t* slot;
    EnemyCells cells;
    int nearAll = 999, nearUnhidden = 999, enemy = -1;

    // Whether nothing at `bound` hexes or more can improve an answer.
    bool Beyond(int bound) const {
        return (!kAll || bound >= nearAll) && (!kUnhidden || bound > nearUnhidden);
    }

    void Measure(int entry, bool onTables) {
        const int e = slot[entry];
        const bool hidden = kUnhidden && gLoc[e].hidden;
        if (!kAll && hidden) return;
        const int ex = cells.x[entry], ey = cells.y[entry];
        if (onTables) {
            const int rows = std::abs(ey - uy);
            if (!kUnhidden || hidden) {
                if (rows >= nearAll) return;
            } else if (rows > nearUnhidden || (rows == nearUnhidden && e > enemy)) {
                return;
            }
        }
        if (!IsMeasuredEnemy(side, gUnit[e])) return;
        const int d = MeasuredHexDistance(ex, ey, ux, uy);
        if (kAll && d < nearAll) nearAll = d;
        if (kUnhidden && !hidden && (d < nearUnhidden || (d == nearUnhidden && e < enemy))) {
            nearUnhidden = d;
            enemy = e;
        }
    }

    void VisitBlock(int cx, int cy) {
        const int first = cells.head[cy * kEnemyCellsX + cx];
        if (first < 0 || Beyond(EnemyCellBound(cx, cy, ux, uy))) return;
        for (int i = first; i >= 0; i = cells.next[i])
            Measure(i, true);
    }

    void Run() {
        for (int i = cells.head[kEnemyCellOutside]; i >= 0; i = cells.next[i])
            Measure(i, false);
        const int cx = ux >> kEnemyCellShift, cy = uy >> kEnemyCellShift;
        for (int k = 0;; ++k) {
            // Every block of ring k lies k - 1 whole blocks away or more.
            if (k > 0 && Beyond((k - 1) * kEnemyCellSize)) return;
            const int left = cx - k, right = cx + k, top = cy - k, bottom = cy + k;
            if (left < 0 && top < 0 && right >= kEnemyCellsX && bottom >= kEnemyCellsY) return;
            const int x0 = std::max(left, 0), x1 = std::min(right, kEnemyCellsX - 1);
            if (top >= 0)
                for (int x = x0; x <= x1; ++x)
                    VisitBlock(x, top);
            if (k > 0 && bottom < kEnemyCellsY)
                for (int x = x0; x <= x1; ++x)
                    VisitBlock(x, bottom);
            const int y0 = std::max(top + 1, 0), y1 = std::min(bottom - 1, kEnemyCellsY - 1);
            if (k > 0 && left >= 0)
                for (int y = y0; y <= y1; ++y)
                    VisitBlock(left, y);
            if (k > 0 && right < kEnemyCellsX)
                for (int y = y0; y <= y1; ++y)
                    VisitBlock(right, y);
        }
    }
};

// One search for the unit, over the kept lists of the enemy side's slots or
// (`everySlot`) over every slot with each carrier read in place.
template <bool kAll, bool kUnhidden> Nearest Search(int unit, bool everySlot) {
    Nearest n;
    NearestSearch<kAll, kUnhidden> s{};
    s.enemy = &n.enemy;
    s.side = LocationSide(unit);
    UnitMeasuringHex(unit, &s.ux, &s.uy);
    s.unitRowBounds = std::abs(s.uy) < kRowBoundLimit;
    const int enemySide = 1 - s.side;
    const bool listed = enemySide == 0 || enemySide == 1;
    if (!everySlot && listed && EnemyCellOf(s.ux, s.uy) != kEnemyCellOutside) {
        const SideSlots slots = UnitSlotsOfSide(enemySide);
        CellSearch<kAll, kUnhidden> c{s.side, s.ux, s.uy, slots.slot,
                                      CellsOfSide(enemySide, slots)};
        c.Run();
        n.all = c.nearAll;
        n.unhidden = c.nearUnhidden;
        n.enemy = c.enemy;
        return n;
    }
    if (!everySlot && listed) {
        // The enemies' slots in rising order, as the walk over every slot
        // meets them.
        const SideSlots listed = UnitSlotsOfSide(enemySide);
        const int last = gLastNearest[unit];
        if (kAll && !kUnhidden && last < UnitSlotsToWalk()) s.Measure(last, MeasuringSlot(last));
        for (int i = 0; i < listed.count; ++i)
            s.Measure(listed.slot[i], listed.from[i]);
        if (kAll && !kUnhidden && s.nearAllSlot >= 0) gLastNearest[unit] = int16_t(s.nearAllSlot);
    } else {
        const int slots = UnitSlotsToWalk();
        for (int e = 0; e < slots; ++e)
            s.Measure(e, MeasuringSlot(e));
    }
    n.all = s.nearAll;
    n.unhidden = s.nearUnhidden;
    return n;
}

// The check mode: with ZR_CHECK_ENEMY_PLACES set, every answer is compared
// with a walk over every slot that reads each carrier in place, and the
// program stops on the first difference.
template <bool kAll, bool kUnhidden> void CheckAnswer(int unit, const Nearest& kept) {
    static const bool checking = std::getenv("ZR_CHECK_ENEMY_PLACES") != nullptr;
    if (!checking) return;
    const Nearest walked = Search<kAll, kUnhidden>(unit, true);
    if (!(kept != walked)) return;
    std::fprintf(stderr,
                 "the nearest enemy of unit %d differs from a walk over every slot: %d/%d/%d "
                 "against %d/%d/%d\n",
                 unit, kept.all, kept.unhidden, kept.enemy, walked.all, walked.unhidden,
                 walked.enemy);
    std::abort();
}

template <bool kAll, bool kUnhidden> void NearestBy(int unit, int* all, int* unhidden, int* enemy) {
    gNearestSeenEnemy = -1;
    Nearest n;
    if (IsUnitSlot(unit)) {
        n = Search<kAll, kUnhidden>(unit, false);
        CheckAnswer<kAll, kUnhidden>(unit, n);
    }
    if (enemy) *enemy = n.enemy;
    if (all) *all = n.all;
    if (unhidden) *unhidden = n.unhidden;
}

} // namespace

int CountSeenEnemies(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const int side = LocationSide(unit);
    int seen = 0;
    int nearest = 999;
    int ux, uy;
    UnitMeasuringHex(unit, &ux, &uy);
    const uint8_t* row = gLosList[unit];
    const int slots = UnitSlotsToWalk();
    auto count = [&](int e) {
        const UnitRecord& r = gUnit[e];
        // A unit taken off the map keeps its visibility entries until the
        // spotting rules look again: only units in use count.
        if (row[e] != 1 || r.inUse == 0 || r.offMapNow != 0 || r.status > kStatusRouted ||
            r.side == side)
            return;
        ++seen;
        int ex, ey;
        UnitMeasuringHex(e, &ex, &ey);
        const int d = MeasuredHexDistance(ux, uy, ex, ey);
        if (d < nearest) {
            nearest = d;
            gNearestSeenEnemy = int16_t(e);
        }
    };
    int e = 0;
    for (; e + kVisibilityWord <= slots; e += kVisibilityWord) {
        // Each entry of the word that may be 1 (seen) is looked at, in
        // slot order.
        for (uint64_t marks = SeenMarks(row + e); marks != 0; marks &= marks - 1)
            count(e + std::countr_zero(marks) / 8);
    }
    for (; e < slots; ++e)
        count(e);
    return seen;
}

int NearestEnemyDistance(int unit) {
    int all;
    NearestBy<true, false>(unit, &all, nullptr, nullptr);
    return all;
}

int NearestEnemy(int unit, int* enemy) {
    int unhidden;
    NearestBy<false, true>(unit, nullptr, &unhidden, enemy);
    return unhidden;
}

void NearestEnemyDistances(int unit, int* all, int* unhidden) {
    NearestBy<true, true>(unit, all, unhidden, nullptr);
}
