#include "combat/rules/retreat.h"

#include "combat/rules/combatflags.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/movecost.h" // a retreat pays the costs of a move
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kCrewClass = 54;
constexpr int kBestScore = 999;

bool IsFighting(int u) {
    return gUnit[u].status == kStatusReady || gUnit[u].status == kStatusPinned;
}

// The direction from the unit's hex towards its side's home column on the
// same row (column 0 for the left edge, 160 for the right).
int HomeDirection(int unit) {
    const int side = gUnit[unit].side == 1 ? 1 : 0;
    const int column = gScenario.mapEdge[side] == 0 ? 0 : 160;
    return HexDirectionSet(nullptr, gLoc[unit].x, gLoc[unit].y, column, gLoc[unit].y);
}

void Neighbour(int unit, int direction, int* x, int* y) {
    *x = gLoc[unit].x;
    *y = gLoc[unit].y;
    StepHex(direction, 1, x, y);
}

bool NearSideEdge(int x) {
    return x <= 5 || x >= gMaxX - 5;
}

// True when the unit slot's location is the hex, whatever the slot holds.
bool StandsAt(int v, int x, int y) {
    return gLoc[v].x == x && gLoc[v].y == y;
}

// An enemy at the hex that would stop a retreat that way.
bool IsBlockingEnemy(int v, int side) {
    const UnitRecord& r = gUnit[v];
    return r.inUse && IsFighting(v) && r.side != side && !r.airborne && r.unitClass != kCrewClass;
}

// The units on the unit's hex and its six neighbours that a retreat looks
// at, from one walk over the slots: the fighting units of either side on
// each neighbour, whether an enemy that blocks a retreat stands there, and
// how many such enemies share the unit's own hex. The neighbours of a hex
// lie within one column and one row of it, so a slot outside that box is
// passed on its location alone.
struct Around {
    int friends[6] = {};
    int enemies[6] = {};
    bool blocking[6] = {};
    int blockingHere = 0;
};

Around UnitsAround(int unit) {
    Around a;
    const int x0 = gLoc[unit].x, y0 = gLoc[unit].y;
    const int side = gUnit[unit].side;
    int nx[6], ny[6];
    for (int d = 0; d < 6; ++d)
        Neighbour(unit, d, &nx[d], &ny[d]);
    for (int v = 0; v < gUnitCount && v < kMaxUnits; ++v) {
        const int x = gLoc[v].x, y = gLoc[v].y;
        if (x < x0 - 1 || x > x0 + 1 || y < y0 - 1 || y > y0 + 1 || !gUnit[v].inUse) continue;
        const bool fighting = IsFighting(v);
        const bool blocks = IsBlockingEnemy(v, side);
        if (x == x0 && y == y0) {
            a.blockingHere += blocks;
            continue;
        }
        for (int d = 0; d < 6; ++d) {
            if (x != nx[d] || y != ny[d]) continue;
            if (fighting) ++(gUnit[v].side == side ? a.friends : a.enemies)[d];
            a.blocking[d] = a.blocking[d] || blocks;
        }
    }
    return a;
}

// The score of one direction with the units around the unit already
// counted. The crowding around the unit's hex is the same for every
// direction; only the draws and the step's own hex depend on it.
int ScoreWith(int unit, int direction, const Around& around) {
    const UnitRecord& u = gUnit[unit];
    int score = 21 - 3 * std::abs(WrapDifference(HomeDirection(unit), direction, 6));
    int nx, ny;
    Neighbour(unit, direction, &nx, &ny);
    if (IsOffMap(nx, ny)) return -2;
    const bool onGround = !u.airborne;
    if (onGround) {
        const int i = HexIndex(nx, ny);
        if (gMineDetect[i] && Random(99) > 66) return -2;
        if (gDragon[i] && u.motorised) return -2;
        if (gWire[i] && Random(99) > 66) return -2;
    }
    int a = 0, b = 99;
    if (IsLiveUnit(gCurrentFirer) && gUnit[gCurrentFirer].side != u.side) {
        a = UnitDistance(gCurrentFirer, unit);
        b = HexDistance(gLoc[unit].x, gLoc[unit].y, gLoc[gCurrentFirer].x, gLoc[gCurrentFirer].y);
    }
    // Crowded or enemy-held hexes around the unit's own hex.
    if (onGround)
        for (int d = 0; d < 6; ++d)
            score -= around.friends[d] * (u.motorised ? 0 : 2) +
                     around.enemies[d] * (u.motorised ? 5 : 30);
    if (b <= a && b < 5) score = -1;
    return score < 0 ? -2 : score;
}

} // namespace

// The two counts read the close-packed locations first: few units stand on
// the hex, and only their records are read (the tests read and write
// nothing, so their order changes no count).
int CountVisibleEnemiesAtHex(int x, int y, int side) {
    int count = 0;
    for (int v = 0; v < gUnitCount && v < kMaxUnits; ++v)
        if (StandsAt(v, x, y) && !gLoc[v].hidden && gUnit[v].inUse && gUnit[v].side != side)
            ++count;
    return count;
}

int CountFightingEnemiesAtHex(int x, int y, int side) {
    int count = 0;
    for (int v = 0; v < gUnitCount && v < kMaxUnits; ++v)
        if (StandsAt(v, x, y) && gUnit[v].inUse && IsFighting(v) && gUnit[v].side != side) ++count;
    return count;
}

int RetreatDirectionScore(int unit, int direction) {
    return IsLiveUnit(unit) ? ScoreWith(unit, direction, UnitsAround(unit)) : -2;
}

int RetreatDirection(int unit) {
    if (!IsLiveUnit(unit)) return kNoRetreat;
    const UnitRecord& u = gUnit[unit];
    const int home = HomeDirection(unit);
    // Nothing below moves a unit: the units around are counted once.
    const Around around = UnitsAround(unit);
    int score[6] = {};
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        Neighbour(unit, d, &nx, &ny);
        const bool homeAtEdge = d == home && NearSideEdge(nx);
        if (IsOffMap(nx, ny)) {
            score[d] = homeAtEdge ? kBestScore : -3;
            continue;
        }
        const int penalty = 60 * around.enemies[d];
        if (MoveCostToHex(nx, ny, unit, 1) != kImpassableCost)
            score[d] = ScoreWith(unit, d, around);
        else
            score[d] = u.moveClass == 0 ? 99 : -2;
        score[d] -= penalty;
        if (homeAtEdge) score[d] = kBestScore;
    }
    int best = home;
    int bestScore = -1;
    for (int d = 0; d < 6; ++d)
        if (score[d] > bestScore) {
            bestScore = score[d];
            best = d;
        }
    if ((best == 3 && home == 0) || (best == 0 && home != 0)) best = home;
    int ex, ey;
    Neighbour(unit, 5, &ex, &ey);
    if (NearSideEdge(ex)) best = home;

    // Enemies around the hex and on it.
    const bool* marked = around.blocking;
    int enemiesAround = 0;
    for (int d = 0; d < 6; ++d)
        enemiesAround += marked[d];
    const int enemiesHere = around.blockingHere;

    if (enemiesAround >= Random(3) + 2 || enemiesAround == 6) {
        if (Random(120) > u.morale || enemiesAround == 6) {
            best = kNoRetreat;
        } else {
            for (int d = 0; d < 6; ++d)
                if (!marked[d]) {
                    best = d;
                    break;
                }
        }
    }
    if (enemiesHere > 0 && best != kNoRetreat) {
        if (Random(100) > std::min(u.morale - 5 * enemiesHere, 90)) best = kNoRetreat;
        // A unit the enemy on its hex already holds draws no second time.
        if (best != kNoRetreat && Random(99) > 33 && u.status >= kStatusRetreating &&
            u.status <= kStatusRouted)
            best = kNoRetreat;
    }
    return best;
}
