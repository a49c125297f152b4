// Speed of the path search: a tracked unit crosses a 160 x 200 map of open
// ground, woods, fields, roads, rough ground and 15 % closed hexes from one
// corner to the other; and its movement radius on the same map.
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/bench/crossingmap.h"
#include "orders/rules/movecost.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/pathsearch.h"

#include <benchmark/benchmark.h>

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
