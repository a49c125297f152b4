#include "orders/rules/occupancy.h"

#include <algorithm>
#include <cstring>

#include "battle/rules/amphibioussprites.h"
#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

uint8_t gOccupancy[kMapHexes];

namespace {

// What each unit slot added to the counts at the last build: its hex (-1
// none) and how much. A build marks the hexes of the slots whose part
// changed, which covers every count it changed.
struct Counted {
    int32_t at = -1;
    int32_t weight = 0;
};
Counted gCounted[kMaxUnits];
int gCountedSlots = 0;

void MarkCounted(const Counted& c) {
    if (c.at >= 0) MarkOccupancyWrite(c.at);
}

} // namespace

void BuildOccupancyMap(int side) {
    std::memset(gOccupancy, 0, sizeof gOccupancy);
    const int slots = std::clamp<int>(gUnitCount, 0, kMaxUnits);
    for (int u = 0; u < slots; ++u) {
        const ObjectLocation& loc = gLoc[u];
        Counted now;
        // On the map (the inner hexes, as IsOffMap tells them from the outer
        // ring, tested in line for the walk over every slot) and in the tables.
        if (IsInnerHex(loc.x, loc.y) && IsHexInTables(loc.x, loc.y)) {
            now.at = loc.x * kMapMaxY + loc.y;
            // Only while the computer plays this one side: with both sides
            // played by the computer (gCompSide 3) a wreck counts once.
            now.weight =
                loc.side == side && loc.side == gCompSide && gUnit[u].status > kStatusRouted ? 2
                                                                                             : 1;
            gOccupancy[now.at] = uint8_t(gOccupancy[now.at] + now.weight);
        }
        Counted& was = gCounted[u];
        if (was.at != now.at || was.weight != now.weight) {
            MarkCounted(was);
            MarkCounted(now);
            was = now;
        }
    }
    for (int u = slots; u < gCountedSlots; ++u) {
        MarkCounted(gCounted[u]);
        gCounted[u] = Counted{};
    }
    gCountedSlots = slots;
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
