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

// What each unit slot added to the counts at the last build, in one word:
// its hex's table index times four plus how much (1 or 2, so never 0), or 0
// when it added nothing. A build marks the hexes of the slots whose part
// changed, which covers every count it changed.
int32_t gCounted[kMaxUnits];
int gCountedSlots = 0;

constexpr int32_t kNotCounted = 0;

void MarkCounted(int32_t counted) {
    if (counted != kNotCounted) MarkOccupancyWrite(counted >> 2);
}

} // namespace

void BuildOccupancyMap(int side) {
    std::memset(gOccupancy, 0, sizeof gOccupancy);
    const int slots = std::clamp<int>(gUnitCount, 0, kMaxUnits);
    // On the map (the inner hexes, as IsOffMap tells them from the outer
    // ring) and in the tables: columns 1..lastX and rows 1..lastY. Read once
    // here, as the counts written below may alias them.
    const unsigned lastX = unsigned(std::max(0, std::min<int>(gMaxX - 2, kMapMaxX - 1)));
    const unsigned lastY = unsigned(std::max(0, std::min<int>(gMaxY - 2, kMapMaxY - 1)));
    // Only while the computer plays this one side: with both sides played by
    // the computer (gCompSide 3) a wreck counts once.
    const bool ownWrecksTwice = side == gCompSide;
    const ObjectLocation* const loc = gLoc;
    const UnitRecord* const unit = gUnit;
    uint8_t* const count = gOccupancy;
    int32_t* const counted = gCounted;
    for (int u = 0; u < slots; ++u) {
        const int x = loc[u].x, y = loc[u].y;
        int32_t now = kNotCounted;
        if (unsigned(x - 1) < lastX && unsigned(y - 1) < lastY) {
            const int at = x * kMapMaxY + y;
            const int weight =
                ownWrecksTwice && loc[u].side == side && unit[u].status > kStatusRouted ? 2 : 1;
            count[at] = uint8_t(count[at] + weight);
            now = at << 2 | weight;
        }
        if (counted[u] != now) {
            MarkCounted(counted[u]);
            MarkCounted(now);
            counted[u] = now;
        }
    }
    for (int u = slots; u < gCountedSlots; ++u) {
        MarkCounted(gCounted[u]);
        gCounted[u] = kNotCounted;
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
