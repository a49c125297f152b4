#include "ai/rules/aipath.h"

#include "data/aitables.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/hexsteps.h"
#include "orders/rules/movecost.h"
#include "orders/rules/moveprice.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathlandmarks.h"
#include "orders/rules/pathsearch.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

// A unit that cannot move asks for the same path round after round while
// nothing on the way changes. Each unit keeps its last path with what the
// search read: the search's arguments, the unit's movement facts and the
// tables of the hexes whose prices could decide the path. A search whose
// arguments and facts are the same and whose hexes are unchanged finds the
// same path, so the kept one is given back.
//
// Which hexes decide the path: every hex on a cheapest path of cost C costs
// the mover at least `least` (the cheapest price anywhere), so such a hex
// lies at most C / least steps from the start and the target together, in
// the old battle and in the new one; no price of a hex further off can make
// a path as cheap. A step moves at most one column and one row, so those
// hexes lie in a box of columns and rows around the two, whose columns the
// shadow looks at; within the box only the hexes that near count. The path
// the search takes among the cheapest ones, the earliest of equals, is fixed
// by the prices of the hexes on them.
//
// The tables are kept in one shadow copy. A column whose ground or units
// were marked as written since the shadow last looked at it is compared
// with the battle, and each hex found changed gets a new stamp; a kept path
// stands while no hex of its box has a stamp newer than the path.
namespace {

// Everything besides the hexes' tables that the search and the prices read.
using SearchKey = std::array<int32_t, 40>;

SearchKey ReadKey(int unit, int budget, int x0, int y0, int x1, int y1, int surcharge,
                  const MoverFacts& m) {
    const UnitRecord& u = gUnit[unit];
    return SearchKey{unit,
                     budget,
                     x0,
                     y0,
                     x1,
                     y1,
                     surcharge,
                     gActiveSide,
                     gCompSide,
                     gMaxX,
                     gMaxY,
                     gUnitCount,
                     gScenario.season,
                     gScenario.climate,
                     gScenario.month,
                     gScenario.mission[0],
                     gScenario.mission[1],
                     m.column,
                     m.ownHeight,
                     m.computer,
                     m.vehicleLike,
                     m.rider,
                     m.snowUnit,
                     m.snowVehicle,
                     m.air,
                     m.wireStopped,
                     m.wireTrained,
                     m.engineer,
                     m.airborne,
                     m.notReady,
                     m.swimmer,
                     m.swimsNow,
                     m.minesKnown,
                     m.dragonStops,
                     u.unitClass,
                     u.loadCost,
                     u.motorised,
                     u.boatBorne,
                     u.speed,
                     u.side};
}

struct Box {
    int x0, x1, y0, y1; // columns and rows, inclusive
};

// The shadow of every table a price reads, when each column was last
// brought up to the battle, and the stamp of the last change found in each
// hex and in each column.
struct Shadow {
    uint8_t occupancy[kMapHexes];
    uint8_t wire[kMapHexes];
    uint8_t dragon[kMapHexes];
    uint8_t mineDetect[kMapHexes];
    uint8_t mine[kMapHexes];
    int16_t terrain[kMapHexes];
    int16_t terId[kMapHexes];
    HexRecord block[kMapHexes];
    uint32_t looked[kMapMaxX] = {};
    uint32_t changed[kMapHexes] = {};
    uint32_t columnChanged[kMapMaxX] = {};
    uint32_t stamp = 0;
};

Shadow gShadow;

template <typename T> bool SameRun(const T* live, const T* kept, int from, int count) {
    return std::memcmp(live + from, kept + from, sizeof(T) * std::size_t(count)) == 0;
}

// The first table whose hex differs from the shadow's, or null.
const char* ChangedTable(const Shadow& s, int i) {
    if (gOccupancy[i] != s.occupancy[i]) return "occupancy";
    if (gWire[i] != s.wire[i]) return "wire";
    if (gDragon[i] != s.dragon[i]) return "dragon's teeth";
    if (gMineDetect[i] != s.mineDetect[i]) return "mines found";
    if (gMine[i] != s.mine[i]) return "mines";
    if (gTerrain[i] != s.terrain[i]) return "ground tile";
    if (gTerId[i] != s.terId[i]) return "terrain id";
    if (gBlock[i].flags != s.block[i].flags || gBlock[i].height != s.block[i].height)
        return "hex record";
    return nullptr;
}

// Brings the shadow of a column up to the battle, stamping the hexes that
// changed.
void SyncColumn(Shadow& s, int x) {
    const int from = x * kMapMaxY;
    const int count = kMapMaxY;
    if (SameRun(gOccupancy, s.occupancy, from, count) && SameRun(gWire, s.wire, from, count) &&
        SameRun(gDragon, s.dragon, from, count) &&
        SameRun(gMineDetect, s.mineDetect, from, count) && SameRun(gMine, s.mine, from, count) &&
        SameRun(gTerrain, s.terrain, from, count) && SameRun(gTerId, s.terId, from, count) &&
        SamePricedGround(s.block, from, count))
        return;
    const uint32_t now = ++s.stamp;
    for (int i = from; i < from + count; ++i) {
        if (!ChangedTable(s, i)) continue;
        s.changed[i] = now;
        s.occupancy[i] = gOccupancy[i];
        s.wire[i] = gWire[i];
        s.dragon[i] = gDragon[i];
        s.mineDetect[i] = gMineDetect[i];
        s.mine[i] = gMine[i];
        s.terrain[i] = gTerrain[i];
        s.terId[i] = gTerId[i];
        s.block[i] = gBlock[i];
    }
    s.columnChanged[x] = now;
}

// Brings the shadow of the box's columns up to the battle where they were
// marked as written since it last looked.
void SyncBox(const Box& b) {
    Shadow& s = gShadow;
    const bool checked = GroundWritesChecked();
    for (int x = b.x0; x <= b.x1; ++x) {
        if (GroundOrOccupancyMarkedAt(x) > s.looked[x]) {
            s.looked[x] = GroundClockNow();
            SyncColumn(s, x);
        } else if (checked) {
            for (int i = x * kMapMaxY; i < (x + 1) * kMapMaxY; ++i)
                if (const char* table = ChangedTable(s, i)) UnmarkedGroundWrite(table, i);
        }
    }
}

struct KeptPath {
    bool valid = false;
    SearchKey key{};
    uint32_t stamp = 0;
    Box box{};
    int reach = 0;                // the most steps from the start and to the target together
    std::vector<PathEntry> path;  // gPath[0..n-1]
    std::vector<int16_t> left;    // gPathCost of each of its hexes
    std::vector<uint8_t> arrival; // gPathDir of each of its hexes
};

// Whether no hex that could lie on a path as cheap from (x0, y0) to (x1, y1),
// the ends of the kept search, changed after the path was kept.
bool UnchangedSince(const KeptPath& k, int x0, int y0, int x1, int y1) {
    const Shadow& s = gShadow;
    const Box& b = k.box;
    for (int x = b.x0; x <= b.x1; ++x) {
        if (s.columnChanged[x] <= k.stamp) continue;
        for (int y = b.y0; y <= b.y1; ++y)
            if (s.changed[HexIndex(x, y)] > k.stamp &&
                NeighbourSteps::Steps(x0, y0, x, y) + NeighbourSteps::Steps(x, y, x1, y1) <=
                    k.reach)
                return false;
    }
    return true;
}

std::vector<KeptPath> gKept;
AiPathMemoCounts gCounts;
bool gCheckEveryHit = false;

// Every neighbour lies at most one column and one row away.
bool StepsStayNear() {
    for (int y : {10, 11})
        for (int d = 0; d < 6; ++d) {
            int x = 10, ny = y;
            StepHex(d, 1, &x, &ny);
            if (std::abs(x - 10) > 1 || std::abs(ny - y) > 1) return false;
        }
    return true;
}

// The box of the hexes that could lie on a path of `cost` for a mover whose
// every hex costs at least `least`, within the tables.
Box DecidingBox(int x0, int y0, int x1, int y1, int cost, int least) {
    const int reach = cost / least + 1;
    const int w = std::min(gMaxX, kMapMaxX), h = std::min(gMaxY, kMapMaxY);
    return Box{std::max(0, (x0 + x1 - reach) / 2 - 1), std::min(w - 1, (x0 + x1 + reach) / 2 + 1),
               std::max(0, (y0 + y1 - reach) / 2 - 1), std::min(h - 1, (y0 + y1 + reach) / 2 + 1)};
}

void GiveBack(const KeptPath& k) {
    for (std::size_t i = 0; i < k.path.size(); ++i) {
        gPath[i] = k.path[i];
        const int at = HexIndex(k.path[i].x, k.path[i].y);
        gPathCost[at] = k.left[i];
        gPathDir[at] = k.arrival[i];
    }
}

void Keep(KeptPath& k, int n) {
    k.path.assign(gPath, gPath + n);
    k.left.resize(std::size_t(n));
    k.arrival.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const int at = HexIndex(gPath[i].x, gPath[i].y);
        k.left[std::size_t(i)] = gPathCost[at];
        k.arrival[std::size_t(i)] = gPathDir[at];
    }
}

bool SamePath(const KeptPath& k, int n) {
    if (n != int(k.path.size())) return false;
    for (int i = 0; i < n; ++i)
        if (gPath[i].x != k.path[std::size_t(i)].x || gPath[i].y != k.path[std::size_t(i)].y)
            return false;
    return true;
}

} // namespace

int AiFindPath(int unit, int budget, int x0, int y0, int x1, int y1) {
    // The side acting now chooses the option byte; any other side has none.
    const bool mech = gActiveSide >= 0 && gActiveSide < 2 && gMech[gActiveSide] != 0;
    const PathRule rule{mech ? 2 : 1};
    static const bool stepsStayNear = StepsStayNear();
    // Only searches that get as far as pricing hexes are kept: the others
    // end before reading the battle.
    if (!stepsStayNear || unit < 0 || unit >= gUnitCount || unit >= kMaxUnits || budget < 0 ||
        budget > kPathBudget || IsOffMap(x0, y0) || IsOffMap(x1, y1) ||
        HexDistance(x0, y0, x1, y1) < 2 || gRadiusOrigin.active == 1)
        return FindPathByRule(unit, budget, x0, y0, x1, y1, rule);
    const MoverFacts mover = ReadMoverFacts(unit);
    const int least = CheapestPrice(mover, ~0u, rule.roadSurcharge);
    if (least < 1 || (mover.demolitionWatch && AnyDemolitionCharge()))
        return FindPathByRule(unit, budget, x0, y0, x1, y1, rule);

    if (gKept.empty()) gKept.resize(kMaxUnits);
    KeptPath& k = gKept[std::size_t(unit)];
    const SearchKey key = ReadKey(unit, budget, x0, y0, x1, y1, rule.roadSurcharge, mover);
    // The search builds the occupancy first; so does the check of a kept
    // path, which gives the path back in its place, or leaves it built for
    // the search.
    const bool sameSearch = k.valid && k.key == key;
    PathRule search = rule;
    search.noDemolitionCharge = true; // a watching mover returned above when there was one
    if (sameSearch) {
        BuildOccupancyMap(gActiveSide);
        search.occupancyBuilt = true;
        SyncBox(k.box);
    }
    if (sameSearch && UnchangedSince(k, x0, y0, x1, y1)) {
        ++gCounts.kept;
        if (!gCheckEveryHit) {
            GiveBack(k);
            return int(k.path.size());
        }
        const int n = FindPathByRule(unit, budget, x0, y0, x1, y1, search);
        if (!SamePath(k, n)) ++gCounts.wrong;
        return n;
    }
    ++gCounts.searched;
    const int n = FindPathByRule(unit, budget, x0, y0, x1, y1, search);
    k.valid = n > 0;
    if (!k.valid) return n;
    const int cost = budget - gPathCost[HexIndex(x1, y1)];
    k.key = key;
    k.box = DecidingBox(x0, y0, x1, y1, cost, least);
    k.reach = cost / least;
    SyncBox(k.box);
    k.stamp = gShadow.stamp;
    Keep(k, n);
    return n;
}

AiPathMemoCounts AiPathMemoCountsSoFar() {
    return gCounts;
}

void SetAiPathMemoCheck(bool searchEveryHit) {
    gCheckEveryHit = searchEveryHit;
    gCounts = AiPathMemoCounts{};
}
