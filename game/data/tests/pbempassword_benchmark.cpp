// The cost of one guess at a PBEM password: what checking a typed password
// against a stored digest costs the player once, and a guesser every time.
#include "data/pbempassword.h"
#include "data/playercontrol.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OneGuessAtAPassword(benchmark::State& state) {
    SetPbemPassword(0, "kursk");
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckPbemPassword(0, "orel"));
}
BENCHMARK(BM_OneGuessAtAPassword)->Unit(benchmark::kMillisecond);

// The older fast digest, for comparison.
void BM_OneGuessAtAnOldDigest(benchmark::State& state) {
    uint8_t digest[kPbemPasswordBytes];
    for (auto _ : state) {
        LegacyPbemDigest(0, "orel", digest);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_OneGuessAtAnOldDigest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
