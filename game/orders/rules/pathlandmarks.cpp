#include "orders/rules/pathlandmarks.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

#include "data/groundwrites.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "orders/rules/hexsteps.h"
#include "orders/rules/moveprice.h"

namespace {

const NeighbourSteps kSteps;

// A copy of every byte the floors read, to tell whether the ground changed
// since the tables were built: the columns marked as written since the last
// look are compared with it. The hexes' records are kept whole (see
// SamePricedGround); when only what the floors do not read changed, the
// generation stays.
struct GroundSeen {
    HexRecord block[kMapHexes];
    int16_t terId[kMapHexes];
    int16_t terrain[kMapHexes];
    uint8_t mine[kMapHexes];
    uint8_t mineDetect[kMapHexes];
    int32_t maxX = -1, maxY = -1;
    uint8_t season = 0, climate = 0, month = 0;
    uint32_t generation = 0; // 0 before the first look
    uint32_t looked = 0;     // the ground's clock at the last look
    uint32_t innerFlags = 0; // every flag some inner hex holds

    // The ground's generation: a new one whenever what the floors read
    // differs from what the last look saw.
    uint32_t Look() {
        const int columns = std::clamp<int>(gMaxX, 0, kMapMaxX);
        const size_t n = size_t(columns) * kMapMaxY;
        const bool same = generation != 0 && Same(columns);
        looked = GroundClockNow();
        if (same) return generation;
        maxX = gMaxX;
        maxY = gMaxY;
        season = gScenario.season;
        climate = gScenario.climate;
        month = gScenario.month;
        std::memcpy(block, gBlock, n * sizeof block[0]);
        innerFlags = 0;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y)
                innerFlags |= block[HexIndex(x, y)].flags;
        std::memcpy(terId, gTerId, n * sizeof terId[0]);
        std::memcpy(terrain, gTerrain, n * sizeof terrain[0]);
        std::memcpy(mine, gMine, n);
        std::memcpy(mineDetect, gMineDetect, n);
        if (++generation == 0) generation = 1;
        return generation;
    }
    bool Same(int columns) {
        if (maxX != gMaxX || maxY != gMaxY || season != gScenario.season ||
            climate != gScenario.climate || month != gScenario.month)
            return false;
        const bool checked = GroundWritesChecked();
        for (int x = 0; x < columns; ++x) {
            const bool marked = GroundMarkedAt(x) > looked;
            if (!marked && !checked) continue;
            const char* changed = ChangedTable(x * kMapMaxY, kMapMaxY);
            if (changed && !marked) UnmarkedGroundWrite(changed, FirstChangedHex(x));
            if (changed) return false;
        }
        return true;
    }
    // The first table of the run of hexes that differs from the copy, or
    // null.
    const char* ChangedTable(int from, int count) {
        const size_t at = size_t(from);
        if (std::memcmp(terId + at, gTerId + at, size_t(count) * sizeof terId[0]) != 0)
            return "terrain id";
        if (std::memcmp(terrain + at, gTerrain + at, size_t(count) * sizeof terrain[0]) != 0)
            return "ground tile";
        if (std::memcmp(mine + at, gMine + at, size_t(count)) != 0) return "mines";
        if (std::memcmp(mineDetect + at, gMineDetect + at, size_t(count)) != 0)
            return "mines found";
        if (!SamePricedGround(block, from, count)) return "hex record";
        return nullptr;
    }
    int FirstChangedHex(int x) {
        for (int i = x * kMapMaxY; i < (x + 1) * kMapMaxY; ++i)
            if (ChangedTable(i, 1)) return i;
        return x * kMapMaxY;
    }
};

GroundSeen gSeen;

// The least cost from one landmark to every inner hex over the floors:
// buckets by cost, in a ring as long as one step can cost at most.
struct Spread {
    static constexpr int kRing = 128;
    struct Entry {
        int32_t at, next;
    };
    int32_t best[kMapHexes];
    int32_t inner[kMapHexes]; // INT_MAX on inner hexes, -1 elsewhere: never entered
    Entry entry[6 * kMapHexes + 1];
    int32_t head[kRing];

    void MarkInner() {
        std::fill(std::begin(inner), std::end(inner), -1);
        for (int x = 1; x < gMaxX - 1; ++x)
            std::fill(&inner[HexIndex(x, 1)], &inner[HexIndex(x, gMaxY - 1)], INT_MAX);
    }
    // Fills lane `lane` of the table's costs from the inner hex `from`.
    void From(int from, int lane, LandmarkTable& t) {
        std::copy(std::begin(inner), std::end(inner), best);
        std::fill(std::begin(head), std::end(head), -1);
        int used = 0, pending = 0;
        auto push = [&](int at, int cost) {
            best[at] = cost;
            entry[used] = {at, head[cost % kRing]};
            head[cost % kRing] = used++;
            ++pending;
        };
        push(from, 0);
        for (int cost = 0; pending > 0; ++cost) {
            int32_t& list = head[cost % kRing];
            while (list >= 0) {
                const Entry e = entry[list];
                list = e.next;
                --pending;
                if (best[e.at] != cost) continue; // reached more cheaply since
                t.cost[e.at][lane] = int16_t(cost);
                const int* step = kSteps.From(e.at);
                for (int d = 0; d < 6; ++d) {
                    const int to = e.at + step[d];
                    const int c = cost + t.floor[to];
                    if (c < best[to]) push(to, c);
                }
            }
        }
    }
};

Spread gSpread;

// The most a floor may count: a landmark's cost to any hex then stays below
// 32000 over a path of at most every column and row, and one step fits the
// ring of buckets.
int FloorCap() {
    const int steps = std::max(1, gMaxX - 3 + gMaxY - 3);
    return std::min(Spread::kRing - 1, 32000 / steps);
}

void Build(LandmarkTable& t, const MoverFacts& floorFacts, int roadSurcharge) {
    const int cap = FloorCap();
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) {
            const int at = HexIndex(x, y);
            t.floor[at] = uint8_t(std::min(cap, GroundFloorPrice(at, floorFacts, roadSurcharge)));
        }
    const int x0 = 1, x1 = gMaxX - 2, xm = (gMaxX - 1) / 2;
    const int y0 = 1, y1 = gMaxY - 2, ym = (gMaxY - 1) / 2;
    const int landmark[kLandmarks][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1},
                                         {xm, y0}, {xm, y1}, {x0, ym}, {x1, ym}};
    gSpread.MarkInner();
    for (int k = 0; k < kLandmarks; ++k)
        gSpread.From(HexIndex(landmark[k][0], landmark[k][1]), k, t);
}

// The tables of the kinds of mover asked for last, each with the ground it
// was built on; a kind's table is built once kLandmarkAsks long searches
// have asked for it on the same ground, so that a kind that few searches
// need, or ground that changes between searches, never pays for one.
constexpr int kSlots = 8;

struct Slot {
    MoverFacts facts{};
    int roadSurcharge = 0;
    uint32_t generation = 0; // 0: empty
    int asked = 0;
    bool built = false;
    uint64_t used = 0;
};

LandmarkTable gTables[kSlots];
Slot gSlots[kSlots];
uint64_t gAsked = 0;

} // namespace

bool SamePricedGround(HexRecord* kept, int from, int count) {
    const std::size_t bytes = sizeof(HexRecord) * std::size_t(count);
    if (std::memcmp(gBlock + from, kept + from, bytes) == 0) return true;
    for (int i = from; i < from + count; ++i)
        if (gBlock[i].flags != kept[i].flags || gBlock[i].height != kept[i].height) return false;
    std::memcpy(kept + from, gBlock + from, bytes);
    return true;
}

MoverFacts GroundFloorFacts(const MoverFacts& m) {
    MoverFacts f = m;
    f.u = nullptr;
    f.ownHeight = 0;
    f.computer = f.wireStopped = f.engineer = f.minesKnown = f.demolitionWatch = f.dragonStops =
        false;
    return f;
}

int GroundFloorPrice(int at, const MoverFacts& floorFacts, int roadSurcharge) {
    return SearchPrice<PriceKind::kGroundFloor>(at, floorFacts, roadSurcharge);
}

GroundForSearch LookAtGround(const MoverFacts& m, int roadSurcharge) {
    if (gMaxX < 3 || gMaxY < 3 || gMaxX > kMapMaxX || gMaxY > kMapMaxY) return {~0u, nullptr};
    const uint32_t generation = gSeen.Look();
    const MoverFacts facts = GroundFloorFacts(m);
    Slot* slot = nullptr;
    for (Slot& s : gSlots)
        if (s.generation == generation && s.roadSurcharge == roadSurcharge && s.facts == facts)
            slot = &s;
    if (!slot) {
        // A slot of older ground first, else the one asked for least lately.
        slot = std::min_element(std::begin(gSlots), std::end(gSlots),
                                [generation](const Slot& a, const Slot& b) {
                                    const bool aNow = a.generation == generation;
                                    const bool bNow = b.generation == generation;
                                    return aNow != bNow ? bNow : a.used < b.used;
                                });
        *slot = {facts, roadSurcharge, generation, 0, false, 0};
    }
    slot->used = ++gAsked;
    LandmarkTable& table = gTables[slot - gSlots];
    if (!slot->built && ++slot->asked >= kLandmarkAsks) {
        Build(table, facts, roadSurcharge);
        slot->built = true;
    }
    return {gSeen.innerFlags, slot->built ? &table : nullptr};
}
