// Saving and loading a full battle state.
#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/recordertables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/tests/gamefiletestsupport.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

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
        BringStateRangesIn();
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

// The image a save builds: every chunk packed into room kept from the last build.
void BM_BuildFullBattleStateImage(benchmark::State& state) {
    auto& b = Battle();
    GameFileImage image;
    PrepareRecorderChunks();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildGameFileImage(gSaveChunkTable, b.list, image));
    state.counters["image_bytes"] = static_cast<double>(image.size);
}
BENCHMARK(BM_BuildFullBattleStateImage)->Unit(benchmark::kMillisecond);

// The file a save writes: a temporary file, its fsync and the rename over the
// file of the last round. The argument is a pause in milliseconds before each
// write, untimed: saves in play lie apart, 0 writes them back to back.
void BM_WriteFullBattleStateFile(benchmark::State& state) {
    auto& b = Battle();
    GameFileImage image;
    PrepareRecorderChunks();
    BuildGameFileImage(gSaveChunkTable, b.list, image);
    const auto path = GamePath("campaigns/C001s003.dat");
    const auto pause = std::chrono::milliseconds(state.range(0));
    for (auto _ : state) {
        if (pause.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(pause);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(WriteInstallationFile(path, image.room.get(), image.size));
    }
}
BENCHMARK(BM_WriteFullBattleStateFile)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFullBattleStateFile)->Arg(20)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_LoadFullBattleState(benchmark::State& state) {
    auto& b = Battle();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadGameFile(5, 1, 1, &b.list));
}
BENCHMARK(BM_LoadFullBattleState)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
