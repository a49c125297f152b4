// The time of a whole computer purchase on the starter installation's
// orders of battle (the generic script), at a small and the largest budget.
#include <benchmark/benchmark.h>

#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "platform/gamefolder.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"

namespace {

void BM_AiPurchase(benchmark::State& state) {
    SetGameFolder(zrtest::GameDir());
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        ClearBattleState();
        gPref[kPrefCountryExp] = 1;
        gScenario.year = 43;
        gScenario.month = 6;
        gScenario.nation[0] = gOwnNation[0] = 16;
        gScenario.nation[1] = gOwnNation[1] = 12;
        gScenario.mission[0] = 1;
        gScenario.mission[1] = 3;
        gScenario.visibility = 20;
        gCompSide = 3;
        gAllowed = static_cast<uint16_t>(state.range(0));
        gSpent = 0;
        SetRandomSeed(seed++);
        state.ResumeTiming();
        AiPurchase(0);
        benchmark::DoNotOptimize(gSpent);
    }
}
BENCHMARK(BM_AiPurchase)->Arg(5000)->Arg(65000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
