// The time of a whole generated map of the largest size for a few regions.
#include <benchmark/benchmark.h>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenerator.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mempool.h"
#include "platform/random.h"

namespace {

void BM_GenerateMapForRegion(benchmark::State& state) {
    if (!zr::HasBackend()) zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    if (!PoolExists()) PoolCreate(4 << 20); // the footprint pass's work grid
    ClearBattleState();
    gMaxX = 160;
    gMaxY = 200;
    gScenario.location = uint16_t(state.range(0));
    gScenario.season = 1;
    gScenario.month = 6;
    gScenario.climate = 1;
    uint32_t seed = 1;
    for (auto _ : state) {
        SetRandomSeed(seed++);
        GenerateMapForRegion(0);
        benchmark::DoNotOptimize(gBlock[100].height);
    }
}
BENCHMARK(BM_GenerateMapForRegion)
    ->Arg(0)
    ->Arg(21)
    ->Arg(42)
    ->Arg(137)
    ->Arg(248)
    ->Unit(benchmark::kMillisecond);

// Every region row, to find the slowest (run with
// --benchmark_filter=EveryRegion).
BENCHMARK(BM_GenerateMapForRegion)
    ->Name("EveryRegion")
    ->DenseRange(0, 250)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
