#include "orders/rules/pathsearch.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "data/battlecursor.h"
#include "data/unitrecord.h"
#include "orders/rules/movecost.h"
#include "orders/rules/moveprice.h"
#include "orders/rules/occupancy.h"
#include "platform/mapmodel/hexgeometry.h"

PathEntry gPath[kPathLength];
int16_t gPathCost[kMapHexes];
uint8_t gPathDir[kMapHexes];

int InsertOpenNode(int x, int y, int direction, int count, int value, PathNode* list) {
    int lo = 0;
    int hi = count + 1;
    while (hi - lo >= 2) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (list[mid - 1].value < value)
            lo = mid;
        else
            hi = mid;
    }
    std::memmove(&list[lo + 1], &list[lo], sizeof(PathNode) * static_cast<size_t>(count - lo));
    list[lo] = {int16_t(x), int16_t(y), int16_t(value), uint16_t(direction)};
    return count + 1;
}

namespace {

// The open list as buckets by value, each first in first out: the node of
// the highest value leaves first, the earliest inserted among equals, as
// from the sorted list. Every removal admits at most six nodes, so the
// storage holds every node a search of 32000 removals can insert; it is
// fixed and allocated once, and a search never fills it.
constexpr int kOpenCapacity = 6 * kPathSearchRemovals + 1;
constexpr int kDemolitionChargeClass = 228;
constexpr int kBuckets = 32768;
static_assert(kMapMaxY % 2 == 0, "a hex's row parity is read from its table index");

// A node is its hex's table index and the direction of the step into it;
// its value is the bucket it waits in.
struct OpenNode {
    int at;
    int direction;
    int value;
};

struct OpenBuckets {
    struct Entry {
        uint32_t node; // table index | direction << 16
        int32_t next;
    };
    Entry entry[kOpenCapacity];
    int32_t head[kBuckets];
    int32_t tail[kBuckets];
    int used = 0;
    int count = 0;
    int top = -1;
    int cleared = kBuckets; // head[cleared..top] are lists, those below unset
    static constexpr int kClearStep = 1024;

    // Only the buckets a search reaches are cleared, as it reaches them.
    void Clear(int value) {
        used = count = 0;
        top = value;
        cleared = value;
        head[value] = -1;
    }
    // No price is below 0, so a value never lies above the bucket removed last.
    [[gnu::always_inline]] void Push(int at, int value, int direction) {
        if (value < cleared) {
            const int from = std::max(0, std::min(value, cleared - kClearStep));
            std::fill(&head[from], &head[cleared], -1);
            cleared = from;
        }
        const int i = used++;
        entry[i] = {uint32_t(at) | uint32_t(direction) << 16, -1};
        if (head[value] < 0)
            head[value] = i;
        else
            entry[tail[value]].next = i;
        tail[value] = i;
        ++count;
    }
    OpenNode Pop() {
        while (head[top] < 0)
            --top;
        const int i = head[top];
        head[top] = entry[i].next;
        --count;
        return {int(entry[i].node & 0xFFFF), int(entry[i].node >> 16), top};
    }
};

OpenBuckets gOpen;

// The price of each hex for the unit being searched for: while one search
// runs it depends on the hex alone. Hexes are priced eight rows of a column
// at a time, when the search first looks at one of them, so that the search
// itself only reads prices. A block and a kind of ground belong to the search
// whose 16-bit stamp they carry; when the stamps wrap both tables are
// cleared. Hexes alike in every respect the price reads (one GroundKind)
// share one price: a small table by kind prices each kind of ground once.
struct PriceCache {
    struct KindEntry {
        uint64_t key;
        uint16_t search;
        uint16_t price;
    };
    static constexpr int kKindBits = 12;
    static constexpr int kKinds = 1 << kKindBits;
    static constexpr int kKindProbes = 8;
    static constexpr int kBlockShift = 3;
    static constexpr int kBlockHexes = 1 << kBlockShift;
    static_assert(kMapMaxY % kBlockHexes == 0, "a block never leaves its column");

    uint16_t price[kMapHexes];
    uint16_t blockSearch[kMapHexes / kBlockHexes];
    KindEntry kind[kKinds];
    uint16_t search = 0;
    int roadSurcharge = 0;
    bool byKind = true; // false while the price also reads the hex's position

    void Start(const PathRule& rule, const MoverFacts& mover) {
        roadSurcharge = rule.roadSurcharge;
        byKind = !mover.demolitionWatch;
        if (++search == 0) {
            std::fill(std::begin(kind), std::end(kind), KindEntry{0, 0, 0});
            std::fill(std::begin(blockSearch), std::end(blockSearch), uint16_t(0));
            search = 1;
        }
    }
    [[gnu::always_inline]] int Price(int at, const MoverFacts& mover) {
        if (blockSearch[at >> kBlockShift] != search) PriceBlock(at >> kBlockShift, mover);
        return price[at];
    }
    // The hexes of a block outside the inner map are never entered; they
    // keep any price.
    [[gnu::noinline]] void PriceBlock(int block, const MoverFacts& mover) {
        blockSearch[block] = search;
        const int first = block << kBlockShift;
        const int x = first / kMapMaxY, y0 = first % kMapMaxY;
        if (x < 1 || x > gMaxX - 2) return;
        const int from = first + std::max(0, 1 - y0);
        const int to = first + std::min(kBlockHexes, gMaxY - 1 - y0);
        for (int at = from; at < to; ++at) {
            const uint64_t key = byKind ? GroundKind(at) : 0;
            price[at] = key ? PriceOfKind(key, at, mover) : Compute(at, mover);
        }
    }
    uint16_t PriceOfKind(uint64_t key, int at, const MoverFacts& mover) {
        uint32_t slot = uint32_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kKindBits));
        for (int probe = 0; probe < kKindProbes; ++probe, slot = (slot + 1) & (kKinds - 1)) {
            KindEntry& k = kind[slot];
            if (k.search != search) {
                k = {key, search, Compute(at, mover)};
                return k.price;
            }
            if (k.key == key) return k.price;
        }
        return Compute(at, mover); // a crowded neighbourhood of kinds: priced alone
    }
    // Out of line, with the whole price inlined into it: most hexes are
    // priced by their kind, and the callers stay small.
    [[gnu::noinline, gnu::flatten]] uint16_t Compute(int at, const MoverFacts& mover) const {
        const int road =
            (gBlock[at].flags & (kHexSecondaryRoad | kHexPavedRoad)) ? roadSurcharge : 0;
        return uint16_t(PriceInsideTables(at / kMapMaxY, at % kMapMaxY, at, mover, 0) + road);
    }
};

PriceCache gPrices;

// A demolition charge on the map: without one the watch for charges finds
// nothing anywhere.
bool AnyDemolitionCharge() {
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].unitClass == kDemolitionChargeClass) return true;
    return false;
}

// The neighbour offsets of a hex in directions 0..5, for even and odd rows,
// taken once from the map geometry.
struct NeighbourSteps {
    int dx[2][6], dy[2][6];
    int offset[2][6]; // the same steps as differences of table index
    NeighbourSteps() {
        for (int parity = 0; parity < 2; ++parity)
            for (int d = 0; d < 6; ++d) {
                int x = 10, y = 10 + parity;
                StepHex(d, 1, &x, &y);
                dx[parity][d] = x - 10;
                dy[parity][d] = y - 10 - parity;
                offset[parity][d] = dx[parity][d] * kMapMaxY + dy[parity][d];
            }
    }
};

const NeighbourSteps kSteps;

// What a search has settled in each hex: the most budget left on arriving,
// stamped with the search that wrote it, so that a search starts from an
// empty table without clearing it. An entry is `stamp << 16 | (value + 1)`:
// an entry of an earlier search reads as less than any of the current one,
// and `stamp << 16` itself is "not reached" (-1).
struct SettledTable {
    uint32_t key[kMapHexes];
    uint32_t stamp = 0;

    uint32_t Key(int value) const { return stamp << 16 | uint32_t(value + 1); }
    // Clears the table when the stamps run out.
    void Reserve() {
        if (stamp >= 0xFFFF) {
            std::fill(std::begin(key), std::end(key), 0u);
            stamp = 0;
        }
    }
    void Next() { ++stamp; }
    int Value(int at) const { return key[at] >> 16 == stamp ? int(key[at] & 0xFFFF) - 1 : -1; }
};

SettledTable gSettled;

// Marks the outer ring as reached with more points than any search has, so
// the search skips it without testing each neighbour's coordinates.
void CloseBorder() {
    const uint32_t closed = gSettled.Key(INT16_MAX);
    const int w = std::min(gMaxX, kMapMaxX), h = std::min(gMaxY, kMapMaxY);
    for (int x = 0; x < w; ++x) {
        gSettled.key[HexIndex(x, 0)] = closed;
        gSettled.key[HexIndex(x, h - 1)] = closed;
    }
    for (int y = 0; y < h; ++y) {
        gSettled.key[HexIndex(0, y)] = closed;
        gSettled.key[HexIndex(w - 1, y)] = closed;
    }
}

struct SearchSetup {
    int start, target;
    int x0, y0;
    int budget;
    bool startOnBorder;
    MoverFacts mover;
};

// Calls reach(neighbour, direction) for each neighbour of `at` the search
// may enter.
template <typename Reach>
[[gnu::always_inline]] inline void ForEachStep(const SearchSetup& s, int at, Reach&& reach) {
    // The column holds an even number of hexes, so a hex's row parity is its
    // index's.
    const int* step = kSteps.offset[at & 1];
    if (at == s.start && s.startOnBorder) {
        // Only the start can lie on the border; its neighbours outside the
        // map are skipped, every other node's lie inside the tables.
        const int parity = at & 1;
        for (int d = 0; d < 6; ++d)
            if (IsInnerHex(s.x0 + kSteps.dx[parity][d], s.y0 + kSteps.dy[parity][d]))
                reach(at + step[d], d);
        return;
    }
#pragma GCC unroll 6
    for (int d = 0; d < 6; ++d)
        reach(at + step[d], d);
}

// The search: the node with the most budget left leaves the open list
// first, the earliest of equals; it records the direction of the step into
// each hex that leaves. True when the target left the list.
bool Search(const SearchSetup& s) {
    gSettled.Next();
    CloseBorder();
    gSettled.key[s.start] = gSettled.Key(-1); // a start on the border still leaves
    gOpen.Clear(s.budget);
    gOpen.Push(s.start, s.budget, 0);
    int removals = 0;
    while (gOpen.count > 0 && removals < kPathSearchRemovals) {
        ++removals;
        const OpenNode n = gOpen.Pop();
        const int at = n.at;
        const uint32_t key = gSettled.Key(n.value);
        if (gSettled.key[at] > key) continue;
        gSettled.key[at] = key;
        gPathDir[at] = uint8_t(n.direction & 0xFF);
        if (at == s.target) return true;
        const int value = n.value;
        ForEachStep(
            s, at, [&](int to, int d) __attribute__((always_inline)) {
                const int v = value - gPrices.Price(to, s.mover);
                if (v < 0 || gSettled.key[to] >= gSettled.Key(v)) return;
                gSettled.key[to] = gSettled.Key(v);
                gOpen.Push(to, v, d);
            });
    }
    // Every node admitted is removed unless the search stops at its limit,
    // so the target is either removed or out of reach.
    return false;
}

// Walks back from the target along the arrival directions into gPath.
int TracePath(int x0, int y0, int x1, int y1) {
    int x = x1, y = y1, n = 0;
    for (int steps = 0; !(x == x0 && y == y0) && steps < kPathSearchRemovals && n < kPathLength;
         ++steps) {
        gPath[n++] = {int16_t(x), int16_t(y)};
        StepHex(WrapDirection(gPathDir[HexIndex(x, y)] + 3), 1, &x, &y);
        if (!IsHexInTables(x, y)) return -1;
    }
    return n;
}

} // namespace

int FindPath(int unit, int budget, int x0, int y0, int x1, int y1) {
    return FindPathByRule(unit, budget, x0, y0, x1, y1, PathRule{});
}

int FindPathByRule(int unit, int budget, int x0, int y0, int x1, int y1, const PathRule& rule) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return -1;
    if (x0 == x1 && y0 == y1) return 0;
    if (IsOffMap(x0, y0) || IsOffMap(x1, y1)) return -1;
    if (HexDistance(x0, y0, x1, y1) == 1) {
        if (MoveCostToHex(x1, y1, unit, 0) >= kImpassableCost) return -1;
        gPath[0] = {int16_t(x1), int16_t(y1)};
        return 1;
    }
    if (budget < 0) return -1; // not even the start can be admitted
    BuildOccupancyMap(gActiveSide);
    SearchSetup s{HexIndex(x0, y0),    HexIndex(x1, y1),    x0, y0, std::min(budget, kBuckets - 1),
                  !IsInnerHex(x0, y0), ReadMoverFacts(unit)};
    if (s.mover.demolitionWatch && !AnyDemolitionCharge()) s.mover.demolitionWatch = false;
    gPrices.Start(rule, s.mover);
    gSettled.Reserve();
    if (!Search(s)) return -1;
    const int n = TracePath(x0, y0, x1, y1);
    for (int i = 0; i < n; ++i) {
        const int at = HexIndex(gPath[i].x, gPath[i].y);
        gPathCost[at] = int16_t(gSettled.Value(at));
    }
    return n;
}
