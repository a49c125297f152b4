#include "orders/rules/pathsearch.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "data/battlecursor.h"
#include "data/rules/unitrules.h"
#include "data/unitrecord.h"
#include "orders/rules/hexsteps.h"
#include "orders/rules/movecost.h"
#include "orders/rules/moveprice.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathlandmarks.h"
#include "orders/rules/pathsearchprices.h"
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
constexpr int kBuckets = 32768;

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

const NeighbourSteps kSteps;

// The number of steps from hexes to one hex on an unbounded map of rows
// shifted alternately: no path between them is shorter.
struct StepsTo {
    int q, r;
    explicit StepsTo(int at) : q(AxialQ(at)), r(at % kMapMaxY) {}
    static int AxialQ(int at) { return NeighbourSteps::AxialQ(at / kMapMaxY, at % kMapMaxY); }
    int From(int at) const { return NeighbourSteps::Length(AxialQ(at) - q, at % kMapMaxY - r); }
};

// What a search knows of each hex, stamped with the search that wrote it so
// that a search starts from empty tables without clearing them. A key is
// `search << 16 | (budget left + 1)`: the key of an earlier search reads as
// less than any of the current one, so one comparison tells whether a way
// into the hex leaves more than any found before.
struct HexStates {
    uint32_t key[kMapHexes];
    uint32_t onBest[kMapHexes];  // the search that found the hex on a cheapest path
    uint32_t ordered[kMapHexes]; // the search that took it into the order of removals
    uint32_t search = 0;

    // Clears the tables when the stamps run out.
    void Next() {
        if (++search > 0xFFFF) {
            std::fill(std::begin(key), std::end(key), 0u);
            std::fill(std::begin(onBest), std::end(onBest), 0u);
            std::fill(std::begin(ordered), std::end(ordered), 0u);
            search = 1;
        }
    }
    uint32_t Key(int left) const { return search << 16 | uint32_t(left + 1); }
    // More budget left than any search has: never entered, never matched.
    uint32_t Closed() const { return search << 16 | 0xFFFF; }
    int Left(int at) const { return key[at] >> 16 == search ? int(key[at] & 0xFFFF) - 1 : -1; }
};

HexStates gHexes;

// Marks the outer ring as reached with more budget left than any search
// has, so the search skips it without testing each neighbour's coordinates.
void CloseBorder() {
    const uint32_t closed = gHexes.Closed();
    const int w = std::min(gMaxX, kMapMaxX), h = std::min(gMaxY, kMapMaxY);
    for (int x = 0; x < w; ++x) {
        gHexes.key[HexIndex(x, 0)] = closed;
        gHexes.key[HexIndex(x, h - 1)] = closed;
    }
    for (int y = 0; y < h; ++y) {
        gHexes.key[HexIndex(0, y)] = closed;
        gHexes.key[HexIndex(w - 1, y)] = closed;
    }
}

// The open list of the goal-directed search as buckets by estimated total
// cost, lowest first, each last in first out. Storage as OpenBuckets: a
// hex is offered at most once by each neighbour. A list head holds an entry
// index raised by the search's base, so that the lists of earlier searches
// read as empty without clearing them: a closed hex's estimate lies far
// above the rest, and clearing every bucket up to it would cost a short
// search more than the search itself.
struct Frontier {
    struct Entry {
        uint32_t node; // table index | budget left << 16
        int32_t next;  // the next entry of the list, -1 none
    };
    static constexpr int32_t kLastBase = INT32_MAX - 2 * kOpenCapacity;
    Entry entry[kOpenCapacity];
    int32_t head[kBuckets]; // base + the first entry of the list; below base empty
    int32_t base = 0;
    int used = 0;
    int low = 0; // no list below it holds a node
    int top = 0; // nor any above it

    void Clear(int estimate) {
        used = 0;
        if (base >= kLastBase) {
            std::fill(std::begin(head), std::end(head), -1);
            base = 0;
        }
        base += kOpenCapacity;
        low = top = estimate;
    }
    // An estimate below the one removed last waits with it: the estimates
    // never fall along a step, and if they did the search would still take
    // every hex whose estimate lies within the least cost.
    [[gnu::always_inline]] void Push(int at, int left, int estimate) {
        estimate = std::max(estimate, low);
        top = std::max(top, estimate);
        const int i = used++;
        const int32_t first = head[estimate];
        entry[i] = {uint32_t(at) | uint32_t(left) << 16, first >= base ? first - base : -1};
        head[estimate] = base + i;
    }
    // The next node of estimate at most `limit`; false when there is none.
    bool Pop(int limit, int* at, int* left) {
        const int last = std::min(limit, top);
        while (low <= last && head[low] < base)
            ++low;
        if (low > last) return false;
        const Entry e = entry[head[low] - base];
        head[low] = e.next >= 0 ? base + e.next : -1;
        *at = int(e.node & 0xFFFF);
        *left = int(e.node >> 16);
        return true;
    }
};

Frontier gFrontier;

// A search this many steps long reads the whole map first: the ways it has
// and the landmark bounds. The look costs about as much as taking a dozen
// hexes, and the bounds spare most of the hexes a search that long takes.
constexpr int kLongSearchSteps = 20;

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

// The search finds the path of the search by budget left that takes the hex
// with the most budget left first (the earliest admitted of equals), and
// records the direction of the step into each hex it takes. A hex's price
// depends on the hex alone, so the hexes leave that search in their order of
// cost and each is admitted once, by the first neighbour to leave that
// reaches it at its least cost; the path it finds is the one through those
// first neighbours. No map holds 32000 inner hexes, so its limit of removals
// never stops it before the target.
//
// Here the search is directed at the target in three passes. First, the
// least cost of every hex that a path to the target within that cost could
// pass (its cost so far plus the least the rest of the way can cost, see
// CostToGo and, for long searches, LandmarkBound), the lowest estimate
// first. Neither bound falls by more than the price of a step, so each hex
// leaves with its least cost. Then the hexes on a cheapest path, back from the
// target: every neighbour that reaches a hex on it at that hex's cost. Last,
// those hexes in the order of the search by budget left, among themselves: a
// hex's earlier neighbours on its cheapest paths come first there as in the
// whole search, so each hex is admitted by the same neighbour.

// The least cost of the rest of a path, by the number of steps still to go:
// a path from k steps away enters at least one hex k - 1 steps from the
// target, one k - 2 steps away and so on down to the target itself, so it
// pays at least the cheapest price of each of those rings of hexes. The
// nearest rings are priced hex by hex, the rest at the cheapest price.
struct CostToGo {
    static constexpr int kRings = 4; // the target and the three rings round it
    // More steps than any two hexes of the tables lie apart.
    static constexpr int kMostSteps = kMapMaxX + kMapMaxY;
    int least[kMostSteps + 1]; // the least cost from 0..kMostSteps steps away

    CostToGo(const SearchSetup& s, int cheapest, int x1, int y1) {
        // More than any budget: a ring without an inner hex cannot be crossed.
        constexpr int kNoWay = 1 << 20;
        least[0] = 0;
        least[1] = gSearchPrices.Price(s.target, s.mover);
        for (int k = 1; k < kRings; ++k) {
            int ring = kNoWay;
            int x = x1, y = y1;
            StepHex(4, k, &x, &y);
            for (int side = 0; side < 6; ++side)
                for (int i = 0; i < k; ++i) {
                    if (IsInnerHex(x, y))
                        ring = std::min(ring, int(gSearchPrices.Price(HexIndex(x, y), s.mover)));
                    StepHex(side, 1, &x, &y);
                }
            least[k + 1] = std::min(least[k] + ring, kNoWay);
        }
        for (int k = kRings + 1; k <= kMostSteps; ++k)
            least[k] = least[k - 1] + cheapest;
    }
    int From(int togo) const { return least[togo]; }
};

// The landmarks' bound on the cost from an inner hex to the target, for
// each landmark both ways round: the landmark's cost to the target less its
// cost to the hex, and the hex's cost to the landmark less the target's.
// Going from a hex back to a landmark costs the landmark's cost to the hex
// with the landmark's floor added and the hex's taken away. The floors are
// no dearer than the prices, so neither bound exceeds the cost of the rest
// of the way, nor falls by more than the price of a step.
struct LandmarkBound {
    const LandmarkTable& table;
    int16_t there[kLandmarks]; // each landmark's cost to the target
    int16_t back[kLandmarks];  // the same less the target's floor
    LandmarkBound(const LandmarkTable& t, int target) : table(t) {
        for (int k = 0; k < kLandmarks; ++k) {
            there[k] = t.cost[target][k];
            back[k] = int16_t(t.cost[target][k] - t.floor[target]);
        }
    }
    [[gnu::always_inline]] int From(int at) const {
        const int16_t* cost = table.cost[at];
        const int floor = table.floor[at];
#ifdef __SSE2__
        // The eight landmarks at once: every difference fits 16 bits.
        static_assert(kLandmarks == 8);
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cost));
        const __m128i ahead =
            _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(there)), c);
        const __m128i behind =
            _mm_sub_epi16(_mm_sub_epi16(c, _mm_loadu_si128(reinterpret_cast<const __m128i*>(back))),
                          _mm_set1_epi16(int16_t(floor)));
        __m128i most = _mm_max_epi16(ahead, behind);
        most = _mm_max_epi16(most, _mm_shuffle_epi32(most, 0x4E));
        most = _mm_max_epi16(most, _mm_shuffle_epi32(most, 0xB1));
        most = _mm_max_epi16(most, _mm_shufflelo_epi16(most, 0xB1));
        return std::max(0, int(int16_t(_mm_cvtsi128_si32(most))));
#else
        int most = 0;
        for (int k = 0; k < kLandmarks; ++k)
            most = std::max(most, std::max(there[k] - cost[k], cost[k] - back[k] - floor));
        return most;
#endif
    }
};

// The least cost of reaching the target, or -1 beyond the budget; with
// landmarks their bound adds to the estimate of the rest of the way.
template <bool kByLandmarks>
int LeastCost(const SearchSetup& s, const CostToGo& rest, const LandmarkBound* landmarks) {
    const StepsTo steps(s.target);
    const int startEstimate = rest.From(steps.From(s.start));
    if (startEstimate > s.budget) return -1;
    gHexes.key[s.start] = gHexes.Key(s.budget); // a start on the border still leaves
    gFrontier.Clear(startEstimate);
    gFrontier.Push(s.start, s.budget, startEstimate);
    int limit = s.budget, best = -1, at = 0, left = 0;
    while (gFrontier.Pop(limit, &at, &left)) {
        if (gHexes.key[at] != gHexes.Key(left)) continue; // a better way in was found
        const int cost = s.budget - left;
        if (at == s.target) {
            // Every other hex that may lie on a cheapest path has an
            // estimate of at most this cost.
            best = limit = cost;
            continue;
        }
        const int least = s.budget - limit; // the least budget a hex may keep
        const int dq = StepsTo::AxialQ(at) - steps.q, dr = at % kMapMaxY - steps.r;
        ForEachStep(
            s, at, [&](int to, int d) __attribute__((always_inline)) {
                const int v = left - gSearchPrices.Price(to, s.mover);
                if (v < least || gHexes.key[to] >= gHexes.Key(v)) return;
                int togo = rest.From(NeighbourSteps::Length(dq + kSteps.dq[d], dr + kSteps.dr[d]));
                if constexpr (kByLandmarks) togo = std::max(togo, landmarks->From(to));
                const int estimate = s.budget - v + togo;
                if (estimate > limit) return;
                gHexes.key[to] = gHexes.Key(v);
                gFrontier.Push(to, v, estimate);
            });
    }
    return best;
}

// Marks the hexes on a cheapest path to the target: back from it, each
// neighbour that reached a hex on one at the hex's cost. Such a neighbour's
// own cost is the least, and every hex on a cheapest path was taken.
void MarkCheapestPaths(const SearchSetup& s) {
    static int stack[kMapHexes];
    int depth = 0;
    stack[depth++] = s.target;
    gHexes.onBest[s.target] = gHexes.search;
    while (depth > 0) {
        const int at = stack[--depth];
        if (at == s.start) continue;
        // Only the start can lie on the border, so `at` lies inside.
        const uint32_t from = gHexes.Key(gHexes.Left(at) + gSearchPrices.Price(at, s.mover));
        const int* step = kSteps.offset[at & 1];
        for (int d = 0; d < 6; ++d) {
            const int p = at + step[d];
            if (gHexes.key[p] != from || gHexes.onBest[p] == gHexes.search) continue;
            gHexes.onBest[p] = gHexes.search;
            stack[depth++] = p;
        }
    }
}

// The hexes on a cheapest path in the order of the search by budget left,
// recording the direction into each; stops when the target leaves.
void OrderCheapestPaths(const SearchSetup& s) {
    gOpen.Clear(s.budget);
    gOpen.Push(s.start, s.budget, 0);
    gHexes.ordered[s.start] = gHexes.search;
    while (gOpen.count > 0) {
        const OpenNode n = gOpen.Pop();
        gPathDir[n.at] = uint8_t(n.direction);
        if (n.at == s.target) return;
        ForEachStep(s, n.at, [&](int to, int d) {
            if (gHexes.onBest[to] != gHexes.search || gHexes.ordered[to] == gHexes.search) return;
            gHexes.ordered[to] = gHexes.search;
            gOpen.Push(to, gHexes.Left(to), d);
        });
    }
}

// True when the target is reached within the budget, with the directions
// of the path's steps recorded.
bool Search(const SearchSetup& s, int cheapest, int x1, int y1, const LandmarkTable* landmarks) {
    gHexes.Next();
    CloseBorder();
    const CostToGo rest(s, cheapest, x1, y1);
    if (landmarks) {
        const LandmarkBound bound(*landmarks, s.target);
        if (LeastCost<true>(s, rest, &bound) < 0) return false;
    } else if (LeastCost<false>(s, rest, nullptr) < 0) {
        return false;
    }
    MarkCheapestPaths(s);
    OrderCheapestPaths(s);
    return true;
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
    if (!rule.occupancyBuilt) BuildOccupancyMap(gActiveSide);
    SearchSetup s{HexIndex(x0, y0),    HexIndex(x1, y1),    x0, y0, std::min(budget, kBuckets - 1),
                  !IsInnerHex(x0, y0), ReadMoverFacts(unit)};
    if (s.mover.demolitionWatch && (rule.noDemolitionCharge || !AnyDemolitionCharge()))
        s.mover.demolitionWatch = false;
    gSearchPrices.Start(rule, s.mover);
    // The cheapest step with every kind of way, or with the ways the map has
    // for a long search, which is bounded by landmarks too once the kind of
    // mover has asked for them often enough on this ground.
    const GroundForSearch ground = StepsTo(s.target).From(s.start) >= kLongSearchSteps
                                       ? LookAtGround(s.mover, rule.roadSurcharge)
                                       : GroundForSearch{kHexWayBits | kHexCrater, nullptr};
    const int cheapest = CheapestPrice(s.mover, ground.innerFlags, rule.roadSurcharge);
    if (!Search(s, cheapest, x1, y1, ground.landmarks)) return -1;
    const int n = TracePath(x0, y0, x1, y1);
    for (int i = 0; i < n; ++i) {
        const int at = HexIndex(gPath[i].x, gPath[i].y);
        gPathCost[at] = int16_t(gHexes.Left(at));
    }
    return n;
}
