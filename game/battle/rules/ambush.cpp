// A delaying or defending computer side lays one infantry formation across
// the route from its victory hex to the enemy's edge.
#include "battle/rules/landingcraft.h"

#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/movecost.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathsearch.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kMinCost = 2, kMaxCost = 19;

bool IsInfantry(const UnitRecord& u) {
    return ClassCategoryOf(u.unitClass) == kCatInfantry;
}

// The side's first formation in use whose headquarters is infantry, other
// than the side's first formation; -1 none.
int AmbushFormation(int side) {
    bool first = true;
    for (int f = 0; f < kMaxFormations; ++f) {
        const FormationRecord& form = gForm[f];
        if (!form.inUse || form.side != side) continue;
        if (first) {
            first = false;
            continue;
        }
        const int hq = form.designatedHq;
        if (IsLiveUnit(hq) && IsInfantry(gUnit[hq])) return f;
    }
    return -1;
}

// A unit riding a transport stays aboard: only the formation's own feet
// walk to the ambush.
bool IsAmbushUnit(int unit, int formation, int side) {
    const UnitRecord& u = gUnit[unit];
    return u.inUse && u.side == side && u.formation == formation && IsInfantry(u) && u.carrier < 0;
}

// True when the column lies on the side's own part, beyond 0.4 of the width
// from its home edge.
bool IsOnOwnPart(int x, int edge) {
    return edge == 1 ? x >= int(0.6 * gMaxX) : x <= int(0.4 * gMaxX);
}

// The first hex of the 3 x 3 block around (cx, cy) where the unit may lie
// in wait: nobody counted there, no mine and a fair price to enter.
bool FindAmbushHex(int unit, int cx, int cy, int* hx, int* hy) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = cx + dx, y = cy + dy;
            if (!IsHexInTables(x, y) || OccupancyAt(x, y) != 0 || gMine[HexIndex(x, y)]) continue;
            const int cost = MoveCostToHex(x, y, unit, 0);
            if (cost < kMinCost || cost > kMaxCost) continue;
            *hx = x;
            *hy = y;
            return true;
        }
    return false;
}

} // namespace

void PlaceAmbushFormation() {
    const int side = gActiveSide & 1;
    const int edge = gScenario.mapEdge[side] & 1;
    const int formation = AmbushFormation(side);
    // The route is sought for the formation's first infantry unit, so a
    // side without an ambush formation seeks none (and rolls no dice).
    if (formation < 0) return;
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    int walker = -1;
    for (int unit = 0; unit < count && walker < 0; ++unit)
        if (IsAmbushUnit(unit, formation, side)) walker = unit;
    if (walker < 0) return;

    BuildOccupancyMap(side);
    const int y = gScenario.objectiveY[0];
    const int x0 = gScenario.objectiveX[0];
    const int x1 = edge == 1 ? 2 : gMaxX - 2;
    const int steps = FindPath(walker, kPathBudget, x0, y, x1, y);
    if (steps <= 0) return;
    // gPath runs from the enemy's edge (entry 0) back to the victory hex.
    int back = Random(9) + 9;
    while (back < steps - 1 && !IsOnOwnPart(gPath[back].x, edge))
        ++back;
    if (back >= steps - 1) return;
    const int cx = gPath[back].x, cy = gPath[back].y;

    for (int unit = 0; unit < count; ++unit) {
        if (!IsAmbushUnit(unit, formation, side)) continue;
        int hx, hy;
        if (!FindAmbushHex(unit, cx, cy, &hx, &hy)) continue;
        ++gOccupancy[HexIndex(hx, hy)];
        NoteOccupancyWritten();
        PlaceObject(unit, hx, hy);
        gLoc[unit].dir[0] = int16_t(3 * edge);
        gLoc[unit].hidden = 1;
    }
}
