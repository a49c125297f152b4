// Saving and loading a full battle state.
#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/recordertables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/tests/gamefiletestsupport.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <benchmark/benchmark.h>

namespace {

struct BattleOnDisk {
    zrtest::TempDir dir;
    SaveChunkList list = PbemGameChunkList();
    BattleOnDisk() {
        SetGameFolder(dir.path());
        if (!PoolExists()) PoolCreate(40000000);
        ClearBattleState();
        gRecorderEnabled = 1;
        FillBattleState(20261214);
        WriteGameFile(5, 1, 1, &list);
    }
};

BattleOnDisk& Battle() {
    static BattleOnDisk battle;
    return battle;
}

void BM_SaveFullBattleState(benchmark::State& state) {
    auto& b = Battle();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteGameFile(5, 1, 2, &b.list));
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(b.dir.path() / "campaigns/C001s002.dat"));
}
BENCHMARK(BM_SaveFullBattleState)->Unit(benchmark::kMillisecond);

void BM_LoadFullBattleState(benchmark::State& state) {
    auto& b = Battle();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadGameFile(5, 1, 1, &b.list));
}
BENCHMARK(BM_LoadFullBattleState)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
