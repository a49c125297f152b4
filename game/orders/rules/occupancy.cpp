#include "orders/rules/occupancy.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Each slot's column and row at the last build, read as one word: a slot
// that stands where it stood, built again for the same side on the same
// map, adds what it added unless its weight reads its record.
uint32_t gCountedAt[kMaxUnits];
// Off the map, as a slot that adds nothing may stand.
constexpr uint32_t kOffMapAt = 0xFFFFFFFF;

// Whether gOccupancy holds what the builds counted, so that the next build
// only moves the parts of the slots that changed: false before the first
// build and after a write to the counts outside the builds.
bool gCountsKept = false;

void MarkCounted(int32_t counted) {
    if (counted != kNotCounted) MarkOccupancyWrite(counted >> 2);
}

// What the slots add to the counts when built for `side`.
struct SlotParts {
    const ObjectLocation* loc = gLoc;
    const UnitRecord* unit = gUnit;
    int slots;
    int side;
    // On the map (the inner hexes, as IsOffMap tells them from the outer
    // ring) and in the tables: columns 1..lastX and rows 1..lastY. Read once
    // here, as the counts written may alias them.
    unsigned lastX, lastY;
    // Only while the computer plays this one side: with both sides played by
    // the computer (gCompSide 3) a wreck counts once.
    bool ownWrecksTwice;

    explicit SlotParts(int forSide)
        : slots(std::clamp<int>(gUnitCount, 0, kMaxUnits)), side(forSide),
          lastX(unsigned(std::max(0, std::min<int>(gMaxX - 2, kMapMaxX - 1)))),
          lastY(unsigned(std::max(0, std::min<int>(gMaxY - 2, kMapMaxY - 1)))),
          ownWrecksTwice(forSide == gCompSide) {}

    bool SameBuild(const SlotParts& o) const {
        return side == o.side && lastX == o.lastX && lastY == o.lastY &&
               ownWrecksTwice == o.ownWrecksTwice;
    }
    [[gnu::always_inline]] uint32_t At(int u) const {
        uint32_t at;
        std::memcpy(&at, &loc[u].x, sizeof at); // x and y side by side
        return at;
    }
    // Whether the slot's weight reads more than where it stands.
    [[gnu::always_inline]] bool Weighed(int u) const {
        return ownWrecksTwice && loc[u].side == side;
    }
    [[gnu::always_inline]] int32_t Of(int u) const {
        const int x = loc[u].x, y = loc[u].y;
        if (unsigned(x - 1) >= lastX || unsigned(y - 1) >= lastY) return kNotCounted;
        const int weight =
            ownWrecksTwice && loc[u].side == side && unit[u].status > kStatusRouted ? 2 : 1;
        return (x * kMapMaxY + y) << 2 | weight;
    }
};

// Counts every slot's part afresh into `count`.
void CountAfresh(const SlotParts& parts, uint8_t* count) {
    std::memset(count, 0, kMapHexes);
    for (int u = 0; u < parts.slots; ++u)
        if (const int32_t now = parts.Of(u); now != kNotCounted)
            count[now >> 2] = uint8_t(count[now >> 2] + (now & 3));
}

void Add(uint8_t* count, int32_t part, int sign) {
    if (part != kNotCounted) count[part >> 2] = uint8_t(count[part >> 2] + sign * (part & 3));
}

// With ZR_CHECK_OCCUPANCY set, the counts a build moved are compared with
// the counts made afresh and the program stops on a difference: a write
// to the counts outside the builds that was not noted.
void CheckMovedCounts(const SlotParts& parts) {
    static const bool checking = std::getenv("ZR_CHECK_OCCUPANCY") != nullptr;
    if (!checking) return;
    static uint8_t fresh[kMapHexes];
    CountAfresh(parts, fresh);
    for (int i = 0; i < kMapHexes; ++i)
        if (fresh[i] != gOccupancy[i]) {
            std::fprintf(
                stderr, "the unit counts were written unnoted: hex (%d, %d) holds %d, counted %d\n",
                i / kMapMaxY, i % kMapMaxY, gOccupancy[i], fresh[i]);
            std::abort();
        }
}

} // namespace

void NoteOccupancyWritten() {
    gCountsKept = false;
}

void BuildOccupancyMap(int side) {
    static SlotParts last(-1);
    const SlotParts parts(side);
    uint8_t* const count = gOccupancy;
    int32_t* const counted = gCounted;
    uint32_t* const countedAt = gCountedAt;
    const bool kept = gCountsKept;
    const bool sameBuild = kept && parts.SameBuild(last);
    last = parts;
    if (!kept) CountAfresh(parts, count);
    const auto update = [&](int u, uint32_t at) __attribute__((always_inline)) {
        countedAt[u] = at;
        const int32_t now = parts.Of(u);
        if (counted[u] == now) return;
        if (kept) {
            Add(count, counted[u], -1);
            Add(count, now, 1);
        }
        MarkCounted(counted[u]);
        MarkCounted(now);
        counted[u] = now;
    };
    if (sameBuild && !parts.ownWrecksTwice) {
        // Every slot weighs 1 in such builds: where it stands tells its part.
        for (int u = 0; u < parts.slots; ++u)
            if (const uint32_t at = parts.At(u); at != countedAt[u]) update(u, at);
    } else {
        for (int u = 0; u < parts.slots; ++u) {
            const uint32_t at = parts.At(u);
            // A slot that weighed 2 may weigh 1 now, by its record or its side.
            if (sameBuild && at == countedAt[u] && (counted[u] & 3) != 2 && !parts.Weighed(u))
                continue;
            update(u, at);
        }
    }
    for (int u = parts.slots; u < gCountedSlots; ++u) {
        if (kept) Add(count, counted[u], -1);
        MarkCounted(counted[u]);
        counted[u] = kNotCounted;
        countedAt[u] = kOffMapAt;
    }
    gCountedSlots = parts.slots;
    gCountsKept = true;
    if (kept) CheckMovedCounts(parts);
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
