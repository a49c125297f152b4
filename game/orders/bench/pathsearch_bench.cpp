// Speed of the path search: a tracked unit crosses a 160 x 200 map of open
// ground, woods, fields, roads, rough ground and 15 % closed hexes from one
// corner to the other, and goes between random hexes of it, for the player
// and for the computer; and its movement radius on the same map.
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/bench/crossingmap.h"
#include "orders/rules/movecost.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/pathsearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

void BM_FindPathCornerToCorner(benchmark::State& state) {
    const int u = BuildCrossingFixture();
    int steps = 0;
    for (auto _ : state) {
        steps = FindPath(u, kPathBudget, 1, 1, gMaxX - 2, gMaxY - 2);
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = steps;
    ClearBattleState();
}
BENCHMARK(BM_FindPathCornerToCorner)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Paths between 200 fixed random pairs of hexes of the same map, half of
// them at most twelve hexes apart and half anywhere: the player's search and
// the computer's with roads two points dearer.
void BM_FindPathRandomPairs(benchmark::State& state) {
    const int u = BuildCrossingFixture();
    const PathRule rule{int(state.range(0))};
    gCompSide = rule.roadSurcharge ? 0 : 2;
    std::mt19937 rng(71);
    struct Pair {
        int x0, y0, x1, y1;
    };
    std::vector<Pair> pairs;
    while (pairs.size() < 200) {
        const int x0 = 1 + int(rng() % (gMaxX - 2)), y0 = 1 + int(rng() % (gMaxY - 2));
        int x1 = 1 + int(rng() % (gMaxX - 2)), y1 = 1 + int(rng() % (gMaxY - 2));
        if (pairs.size() % 2) {
            x1 = std::clamp(x0 + int(rng() % 13) - 6, 1, gMaxX - 2);
            y1 = std::clamp(y0 + int(rng() % 25) - 12, 1, gMaxY - 2);
        }
        pairs.push_back({x0, y0, x1, y1});
    }
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const Pair& p : pairs) {
            gLoc[u].x = int16_t(p.x0);
            gLoc[u].y = int16_t(p.y0);
            found += FindPathByRule(u, kPathBudget, p.x0, p.y0, p.x1, p.y1, rule) >= 0;
        }
    }
    state.counters["found"] = found;
    state.counters["perPath"] =
        benchmark::Counter(double(pairs.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
    ClearBattleState();
}
BENCHMARK(BM_FindPathRandomPairs)
    ->ArgName("roadSurcharge")
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// The movement radius of the same unit from the middle of the map, with 10
// and with 60 points: the expansion that lights the reachable hexes.
void BM_MovementRadius(benchmark::State& state) {
    const int u = BuildCrossingFixture();
    gPref[kPrefMoveRadius] = 1;
    gUnit[u].speed = uint8_t(state.range(0));
    gLoc[u].x = 80;
    gLoc[u].y = 100;
    gBlock[80 * kMapMaxY + 100].flags = 0;
    for (auto _ : state) {
        ShowMovementRadius(u);
        benchmark::DoNotOptimize(gRadiusLeft[0]);
    }
    int lit = 0;
    for (int i = 0; i < kMapHexes; ++i)
        lit += gRadiusLeft[i] >= 0;
    state.counters["reached"] = lit;
    ClearBattleState();
}
BENCHMARK(BM_MovementRadius)->Arg(10)->Arg(60)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The price rule alone over every hex of the same map, for comparison.
void BM_PriceEveryHex(benchmark::State& state) {
    const int u = BuildCrossingFixture();
    for (auto _ : state) {
        int sum = 0;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y)
                sum += MoveCostToHex(x, y, u, 0);
        benchmark::DoNotOptimize(sum);
    }
    ClearBattleState();
}
BENCHMARK(BM_PriceEveryHex)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
