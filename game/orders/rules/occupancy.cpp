#include "orders/rules/occupancy.h"

#include <cstring>
#include <vector>

#include "battle/rules/amphibioussprites.h"
#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

uint8_t gOccupancy[kMapHexes];

namespace {

// The counts the last build made, and the hexes where they were not 0: a
// build marks the hexes whose count it changed.
uint8_t gBuilt[kMapHexes];
std::vector<int> gBuiltHexes, gNewHexes;

void MarkChangedCounts() {
    for (const std::vector<int>* hexes : {&gBuiltHexes, &gNewHexes})
        for (int at : *hexes)
            if (gBuilt[at] != gOccupancy[at]) {
                MarkOccupancyWrite(at);
                gBuilt[at] = gOccupancy[at];
            }
    gBuiltHexes.swap(gNewHexes);
}

} // namespace

void BuildOccupancyMap(int side) {
    std::memset(gOccupancy, 0, sizeof gOccupancy);
    gNewHexes.clear();
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        const ObjectLocation& loc = gLoc[u];
        // On the map (the inner hexes, as IsOffMap tells them from the outer
        // ring, tested in line for the walk over every slot) and in the tables.
        if (!IsInnerHex(loc.x, loc.y) || !IsHexInTables(loc.x, loc.y)) continue;
        const int at = loc.x * kMapMaxY + loc.y;
        uint8_t& count = gOccupancy[at];
        if (count == 0) gNewHexes.push_back(at);
        ++count;
        // Only while the computer plays this one side: with both sides played
        // by the computer (gCompSide 3) a wreck counts once.
        if (loc.side == side && loc.side == gCompSide && gUnit[u].status > kStatusRouted) ++count;
    }
    MarkChangedCounts();
    UpdateAmphibiousSprites();
}

static int CountAtHex(int x, int y, bool visibleOnly) {
    int count = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gLoc[u].x == x && gLoc[u].y == y && gUnit[u].inUse &&
            (!visibleOnly || gLoc[u].hidden == 0))
            ++count;
    return count;
}

int CountUnitsAtHex(int x, int y) {
    return CountAtHex(x, y, false);
}

int CountVisibleUnitsAtHex(int x, int y) {
    return CountAtHex(x, y, true);
}

// The walks over every slot test the hex first: the locations lie close
// together, the records far apart.
int FindUnitAtHex(int x, int y) {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(gMaxX) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(gMaxY))
        return -1;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gLoc[u].x == x && gLoc[u].y == y && gUnit[u].inUse) return u;
    return -1;
}

int OccupancyAt(int x, int y) {
    return IsHexInTables(x, y) ? gOccupancy[x * kMapMaxY + y] : 0;
}
