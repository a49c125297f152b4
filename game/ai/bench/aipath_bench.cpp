// Speed of the computer's path search: a tracked unit of the computer's side
// crosses the 160 x 200 mixed map from one corner to the other, with and
// without the option byte that makes roads dearer still. The search itself
// is timed apart from the computer's ask, which gives a unit back the path
// it kept while nothing on the way changed.
#include "ai/rules/aipath.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "orders/bench/crossingmap.h"
#include "orders/rules/pathsearch.h"
#include "platform/mapview/mapcursor.h"

#include <benchmark/benchmark.h>

namespace {

// The crossing map with the computer's tracked unit, on its side's turn,
// with the option byte of the benchmark's argument; its unit.
int StartCrossing(const benchmark::State& state) {
    const int u = BuildCrossingFixture();
    gCompSide = 0;
    gActiveSide = 0;
    gMech[0] = uint8_t(state.range(0));
    return u;
}

// The search the computer asks for, run every time.
void BM_AiSearchCornerToCorner(benchmark::State& state) {
    const int u = StartCrossing(state);
    const PathRule rule{gMech[0] != 0 ? 2 : 1};
    int steps = 0;
    for (auto _ : state) {
        steps = FindPathByRule(u, kPathBudget, 1, 1, gMaxX - 2, gMaxY - 2, rule);
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = steps;
    ClearBattleState();
}
BENCHMARK(BM_AiSearchCornerToCorner)
    ->ArgName("mech")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

// The computer's ask repeated: after the first search the kept path comes back.
void BM_AiFindPathCornerToCorner(benchmark::State& state) {
    const int u = StartCrossing(state);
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
