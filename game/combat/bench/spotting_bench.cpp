// Speed of the visibility matrix: every unit of two 500-unit sides looks
// out (UpdateSpotting mode 3) over a 160 x 200 map of hills, woods and smoke.
#include "combat/rules/spotting.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapview/tests/fixturemap.h"

#include <benchmark/benchmark.h>

namespace {

// The setup and the count of seen pairs stay outside the timed loop, so the reported time covers
// the UpdateSpotting calls alone, 1000 of them per iteration.
void BM_RefreshVisibilityMatrix(benchmark::State& state) {
    constexpr int kUnits = 1000;
    zrtest::BuildSightFixture(160, 200, kUnits, 2024);
    gScenario.visibility = 20;
    gPref[kPrefSpot0] = gPref[kPrefSpot0 + 1] = 100;
    for (int u = 0; u < kUnits; ++u) {
        UnitRecord& r = gUnit[u];
        const int side = u < kUnits / 2 ? 0 : 1;
        r.side = uint8_t(side);
        // Slots 0, 3, 6 and so on get class 13, 334 of the 1000; the same remainder gives them
        // size 1 and the motorised flag.
        r.unitClass = uint8_t(u % 3 == 0 ? 13 : 1); // tanks among infantry
        r.motorised = u % 3 == 0 ? 1 : 0;
        r.passenger = -1;
        r.men = 5;
        r.size = uint8_t(1 + u % 3);
        r.experience = uint8_t(50 + u % 40);
        r.hullFacing = r.turretFacing = int16_t(side == 0 ? 0 : 180);
        gLoc[u].side = int16_t(side);
        gLoc[u].hidden = 1;
        gLoc[u].sprite[1] = -1;
    }
    int64_t seen = 0;
    for (auto _ : state) {
        for (int u = 0; u < kUnits; ++u)
            UpdateSpotting(u, kSpotLookOut, 1);
        // Makes the compiler treat memory as read here, so it cannot drop the writes of a pass.
        benchmark::ClobberMemory();
    }
    for (int o = 0; o < kUnits; ++o)
        for (int t = 0; t < kUnits; ++t)
            seen += gLosList[o][t];
    state.counters["pairsSeen"] = double(seen);
    // The fixture filled global tables, which would otherwise outlast this run.
    ClearBattleState();
}
BENCHMARK(BM_RefreshVisibilityMatrix)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
