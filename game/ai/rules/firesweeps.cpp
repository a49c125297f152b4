#include "ai/rules/enemycells.h"
#include "ai/rules/enemylists.h"
#include "ai/rules/enemyqueries.h"
#include "ai/rules/phaseclasses.h"
#include "ai/rules/phasestate.h"
#include "combat/rules/closeassault.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/morale.h"
#include "combat/rules/penetration.h"
#include "combat/rules/retreat.h"
#include "combat/rules/shots.h"
#include "combat/rules/sight.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kDemolition = 228;
constexpr int kUnseen = 98;

bool SeesUnit(int unit, int other) {
    return CanSee(unit, other, VisionRange(unit)) < kUnseen;
}

// The units that take part in a sweep: the acting units without aircraft,
// without units on a mission code and, in sweep A, without demolitions.
bool SweepActs(int u, FireSweep kind) {
    if (!AiUnitActs(u)) return false;
    const UnitRecord& r = gUnit[u];
    if (IsSweepFlyingClass(r.unitClass) || r.target > 1000) return false;
    return kind == FireSweep::B || r.unitClass != kDemolition;
}

// The first unit (by index) of another side with men in the unit's hex.
int EnemyInHex(int u) {
    const ObjectLocation& at = gLoc[u];
    for (int i = 0; i < gUnitCount; ++i) {
        const UnitRecord& e = gUnit[i];
        if (e.inUse && e.men > 0 && e.side != gUnit[u].side && gLoc[i].x == at.x &&
            gLoc[i].y == at.y)
            return i;
    }
    return -1;
}

// A visible enemy helicopter one of the unit's slots can engage.
bool EngageableHelicopter(int u, int i) {
    if (!IsHelicopterClass(gUnit[i].unitClass)) return false;
    for (int s = 0; s < kWeaponSlots; ++s)
        if (CanEngageAirborne(u, i, s)) return true;
    return false;
}

// The first seen, unhidden enemy next to the unit; then the first within
// two hexes (sweep A also takes a helicopter it can engage at any range).
// One walk answers both: the first enemy next to the unit that it sees is
// the answer at once, the first of the second kind is kept until the walk
// ends. The sight line, the dearest test, is traced last and for the near
// enemies and helicopters only; none of the tests writes anything.
int SearchTarget(int u, FireSweep kind) {
    int within2 = -1;
    const int side = gUnit[u].side;
    int ux, uy;
    UnitMeasuringHex(u, &ux, &uy);
    for (int i = 0; i < gUnitCount; ++i) {
        if (gLoc[i].hidden) continue;
        const UnitRecord& e = gUnit[i];
        if (!e.inUse || e.men == 0 || e.side == side) continue;
        int ex, ey;
        UnitMeasuringHex(i, &ex, &ey);
        const int d = MeasuredHexDistance(ux, uy, ex, ey);
        const bool next = d < 2;
        const bool second =
            within2 < 0 && (d < 3 || (kind == FireSweep::A && EngageableHelicopter(u, i)));
        if (!next && !second) continue;
        if (!SeesUnit(u, i)) continue;
        if (next) return i;
        within2 = i;
    }
    return within2;
}

// The enemies of a unit of side 0 or 1 as the kept lists and blocks hold
// them, when no unit of another side is in use: each walk below asks them
// instead of every slot when `kept` is set.
struct KeptEnemies {
    bool kept = false;
    SideSlots listed{};
    EnemyCells cells{};
};

KeptEnemies EnemiesOf(int u) {
    KeptEnemies k;
    const int side = gUnit[u].side;
    if (side > 1) return k;
    k.listed = UnitSlotsOfSide(1 - side);
    if (k.listed.otherSides > 0) return k;
    k.cells = CellsOfSide(1 - side, k.listed);
    k.kept = true;
    return k;
}

// The enemy in the unit's own hex that the sweep aims at: when an unhidden
// enemy stands there, the first (by slot) with men; else -1. An enemy's own
// place is where it is filed unless it rides another slot.
int EnemyStandingWithUnit(int u, const KeptEnemies& k) {
    const ObjectLocation& at = gLoc[u];
    const int side = gUnit[u].side;
    if (!k.kept) return CountVisibleEnemiesAtHex(at.x, at.y, side) > 0 ? EnemyInHex(u) : -1;
    bool visible = false;
    int first = kMaxUnits;
    auto consider = [&](int e) {
        const UnitRecord& r = gUnit[e];
        if (!r.inUse || r.side == side) return;
        if (!gLoc[e].hidden) visible = true;
        if (r.men > 0) first = std::min(first, e);
    };
    const EnemyCells& c = k.cells;
    for (int i = c.head[EnemyCellOf(at.x, at.y)]; i >= 0; i = c.next[i])
        if (k.listed.from[i] == k.listed.slot[i] && c.x[i] == at.x && c.y[i] == at.y)
            consider(k.listed.slot[i]);
    for (int j = 0; j < c.riderCount; ++j) {
        const int e = k.listed.slot[c.riders[j]];
        if (gLoc[e].x == at.x && gLoc[e].y == at.y) consider(e);
    }
    return visible && first < kMaxUnits ? first : -1;
}

// SearchTarget from the kept blocks: the enemies of the blocks within two
// hexes, the ones off the map tables and (sweep A) the helicopters are the
// only ones it could take. They are tried in slot order as the walk over
// every slot meets them.
int SearchTargetKept(int u, FireSweep kind, const KeptEnemies& k) {
    const int side = gUnit[u].side;
    int ux, uy;
    UnitMeasuringHex(u, &ux, &uy);
    const EnemyCells& c = k.cells;
    static int16_t found[kMaxUnits * 2];
    int n = 0;
    for (int i = c.head[kEnemyCellOutside]; i >= 0; i = c.next[i])
        found[n++] = k.listed.slot[i];
    const int cx = ux >> kEnemyCellShift, cy = uy >> kEnemyCellShift;
    for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, kEnemyCellsY - 1); ++y)
        for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, kEnemyCellsX - 1); ++x) {
            if (EnemyCellBound(x, y, ux, uy) > 2) continue;
            for (int i = c.head[y * kEnemyCellsX + x]; i >= 0; i = c.next[i])
                found[n++] = k.listed.slot[i];
        }
    if (kind == FireSweep::A)
        for (int j = 0; j < c.helicopterCount; ++j)
            found[n++] = k.listed.slot[c.helicopters[j]];
    std::sort(found, found + n);
    n = int(std::unique(found, found + n) - found);
    auto distance = [&](int e) {
        if (gLoc[e].hidden) return -1;
        const UnitRecord& r = gUnit[e];
        if (!r.inUse || r.men == 0 || r.side == side) return -1;
        int ex, ey;
        UnitMeasuringHex(e, &ex, &ey);
        return MeasuredHexDistance(ux, uy, ex, ey);
    };
    for (int j = 0; j < n; ++j) {
        const int d = distance(found[j]);
        if (d >= 0 && d < 2 && SeesUnit(u, found[j])) return found[j];
    }
    for (int j = 0; j < n; ++j) {
        const int e = found[j];
        const int d = distance(e);
        if (d < 0 || d < 2) continue;
        if ((d < 3 || (kind == FireSweep::A && EngageableHelicopter(u, e))) && SeesUnit(u, e))
            return e;
    }
    return -1;
}

// An infantry unit next to armour assaults it instead of firing.
bool Assaults(const UnitRecord& r, const UnitRecord& t, int d) {
    const uint8_t tcat = ClassCategoryOf(t.unitClass);
    return ClassCategoryOf(r.unitClass) == kCatInfantry && d < 2 && r.status == kStatusReady &&
           r.suppression < 6 && (tcat == kCatArmour || tcat == kCatCarrier);
}

// A weapon of the unit that does something against the target at the range.
bool HasWeaponFor(int u, int d, int t) {
    const int w = BestWeaponAgainst(u, d, t);
    return w >= 0 && WeaponRecordOf(w).range >= d && gUnit[t].landingState != 1;
}

// Sweep A fires at what it found when the shot is likely enough.
bool SweepAFires(int u, int t, int h, int d) {
    const UnitRecord& target = gUnit[t];
    const bool helicopter = IsHelicopterClass(target.unitClass);
    const bool wanted = (h > 15 && d < 6) || h >= 40 || (helicopter && (h > 9 || d < 3));
    if (!wanted || target.airborne) return false;
    if (IsSoftTarget(t) || (target.passenger >= 0 && target.protectedCarrier == 0)) return true;
    if (HasWeaponFor(u, d, t)) return true;
    return d < 3 && target.status == kStatusReady && h > 19 && Random(99) > 60 && !gLoc[u].hidden;
}

// Sweep B fires at close or likely targets.
bool SweepBFires(int u, int t, int h, int d) {
    if (!((h > 15 && d < 21) || d < 3)) return false;
    return IsSoftTarget(t) || d < 3 || HasWeaponFor(u, d, t);
}

void SweepUnit(int u, FireSweep kind) {
    UnitRecord& r = gUnit[u];
    // The nearest seen enemy starts from none, as a distance query leaves
    // it, and becomes the one the unit sees nearest.
    gNearestSeenEnemy = -1;
    CountSeenEnemies(u);
    for (int attempt = 0; attempt < 2 && r.suppression > 2; ++attempt)
        Rally(u, 0);
    if (IsUnitTarget(r.target) && (gUnit[r.target].men == 0 || !SeesUnit(u, r.target)))
        r.target = -1;
    // Nothing below moves a unit before the target is found: the enemies
    // are taken from the kept lists once.
    const KeptEnemies enemies = EnemiesOf(u);
    const int standing = EnemyStandingWithUnit(u, enemies);
    if (standing >= 0) r.target = int16_t(standing);
    const int shots = ShotsAvailable(u, 0, false);
    if (kind == FireSweep::A || !IsUnitTarget(r.target)) {
        const int found = enemies.kept ? SearchTargetKept(u, kind, enemies) : SearchTarget(u, kind);
        if (found < 0) return;
        r.target = int16_t(found);
    }
    const int t = r.target;
    if (!IsUnitTarget(t) || shots <= 0) return;
    const int h = ComputeHitChance(u, r.weapon[0], t,
                                   HexDistance(gLoc[u].x, gLoc[u].y, gLoc[t].x, gLoc[t].y), 0);
    const int d = UnitDistance(u, t);
    if (Assaults(r, gUnit[t], d) && (kind == FireSweep::B || !gUnit[t].airborne)) {
        CloseAssault(u, t, 0);
        return;
    }
    const bool fires = kind == FireSweep::A ? SweepAFires(u, t, h, d) : SweepBFires(u, t, h, d);
    if (!fires) return;
    FireUnitWeapons(u, -1);
    if (gFiredThisOrder) UpdateSpotting(u, kSpotFired, 0);
}

} // namespace

void AiFireSweep(FireSweep kind) {
    for (int u = 0; u < gUnitCount; ++u) {
        AiRefreshEveryTenUnits(u, gAiPhase.side, gAiPhase.mission);
        if (!SweepActs(u, kind)) continue;
        view::ServeHotkeys();
        SweepUnit(u, kind);
    }
}
