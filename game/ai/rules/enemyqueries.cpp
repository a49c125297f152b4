#include "ai/rules/enemyqueries.h"

#include "ai/rules/enemylists.h"

#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"

#include <cstdint>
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
// nowhere, so it is no nearby enemy either. The test is split in two: the
// in-use flag and the side lie beside the carrier in the record, the rest
// elsewhere, and the walk over every slot reads the rest only for an enemy
// its rows leave in question (the tests read and write nothing else, so
// their order changes no answer).
bool IsEnemyInUse(int side, const UnitRecord& r) {
    return r.inUse != 0 && r.side == 1 - side;
}
bool IsOnMapAndUp(const UnitRecord& r) {
    return r.offMapClass == 0 && r.offMapNow == 0 && r.status <= kStatusPinned;
}

// The hex a unit slot is measured from, as UnitMeasuringHex gives it (its
// carrier's when it rides one), read in place for the walk over every slot.
inline void SlotMeasuringHex(int e, int* x, int* y) {
    const int carrier = gUnit[e].carrier;
    const ObjectLocation& at = gLoc[IsUnitSlot(carrier) ? carrier : e];
    *x = at.x;
    *y = at.y;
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
// against the first and an unhidden one against the second.
template <bool kAll, bool kUnhidden> struct NearestSearch {
    int side, ux, uy;
    bool unitRowBounds, unitNowhere;
    int nearAll = 999, nearUnhidden = 999;
    int* enemy;

    void Measure(int e) {
        const UnitRecord& r = gUnit[e];
        if (!IsEnemyInUse(side, r)) return;
        const bool hidden = kUnhidden && gLoc[e].hidden;
        if (!kAll && hidden) return;
        int ex, ey;
        SlotMeasuringHex(e, &ex, &ey);
        const int farthest = kUnhidden && !hidden ? nearUnhidden : nearAll;
        if (unitRowBounds && std::abs(ey) < kRowBoundLimit && std::abs(ey - uy) >= farthest) return;
        if (!IsOnMapAndUp(r)) return;
        const int d = unitNowhere && ex == -1 && ey == -1 ? 100 : HexDistance(ex, ey, ux, uy);
        if (kAll && d < nearAll) nearAll = d;
        if (kUnhidden && !hidden && d < nearUnhidden) {
            nearUnhidden = d;
            if (enemy) *enemy = e;
        }
    }
};

template <bool kAll, bool kUnhidden> void NearestBy(int unit, int* all, int* unhidden, int* enemy) {
    gNearestSeenEnemy = -1;
    if (enemy) *enemy = -1;
    NearestSearch<kAll, kUnhidden> s{};
    s.enemy = enemy;
    if (IsUnitSlot(unit)) {
        s.side = LocationSide(unit);
        UnitMeasuringHex(unit, &s.ux, &s.uy);
        s.unitRowBounds = std::abs(s.uy) < kRowBoundLimit;
        s.unitNowhere = s.ux == -1 && s.uy == -1;
        const int enemySide = 1 - s.side;
        if (enemySide == 0 || enemySide == 1) {
            // The enemies' slots in rising order, as the walk over every
            // slot meets them.
            const SideSlots listed = UnitSlotsOfSide(enemySide);
            for (int i = 0; i < listed.count; ++i)
                s.Measure(listed.slot[i]);
        } else {
            const int slots = UnitSlotsToWalk();
            for (int e = 0; e < slots; ++e)
                s.Measure(e);
        }
    }
    if (all) *all = s.nearAll;
    if (unhidden) *unhidden = s.nearUnhidden;
}

} // namespace

int CountSeenEnemies(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const int side = LocationSide(unit);
    int seen = 0;
    int nearest = 999;
    const uint8_t* row = gLosList[unit];
    const int slots = UnitSlotsToWalk();
    for (int e = 0; e < slots; ++e) {
        if (e % kVisibilityWord == 0 && e + kVisibilityWord <= slots && NoEntrySeen(row + e)) {
            e += kVisibilityWord - 1;
            continue;
        }
        const UnitRecord& r = gUnit[e];
        // A unit taken off the map keeps its visibility entries until the
        // spotting rules look again: only units in use count.
        if (gLosList[unit][e] != 1 || r.inUse == 0 || r.offMapNow != 0 ||
            r.status > kStatusRouted || r.side == side)
            continue;
        ++seen;
        const int d = UnitDistance(unit, e);
        if (d < nearest) {
            nearest = d;
            gNearestSeenEnemy = int16_t(e);
        }
    }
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
