// Speed of the computer's path search: a tracked unit of the computer's side
// crosses the 160 x 200 mixed map from one corner to the other, with and
// without the option byte that makes roads dearer still.
#include "ai/rules/aipath.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "orders/bench/crossingmap.h"
#include "orders/rules/pathsearch.h"
#include "platform/mapview/mapcursor.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AiFindPathCornerToCorner(benchmark::State& state) {
    const int u = BuildCrossingFixture();
    gCompSide = 0;
    gActiveSide = 0;
    gMech[0] = uint8_t(state.range(0));
    int steps = 0;
    for (auto _ : state) {
        steps = AiFindPath(u, kPathBudget, 1, 1, gMaxX - 2, gMaxY - 2);
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = steps;
    ClearBattleState();
}
BENCHMARK(BM_AiFindPathCornerToCorner)
    ->ArgName("mech")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
