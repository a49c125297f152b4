// Both catalogue fills over all 1000 slots of a copy of the starter
// installation whose empty slots are filled with small scenarios.
#include "data/oobcache.h"
#include "scenutil/core/catalogue.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/tests/scurrantestinstall.h"
#include "shell/core/headlessgame.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The order in the constructor matters: the files are copied before the game starts on them, and
// slots are looked up and written only once it runs. The folder is a member, so it is destroyed
// after the destructor's body has stopped the game.
struct FullInstallation {
    zrtest::TempDir dir;
    FullInstallation() {
        scurrantest::CopyStarterInstallation(dir.path());
        StartHeadlessGame(dir.path(), "Scurran");
        for (int slot = 0; slot < scurran::kScenarioSlots; ++slot)
            if (scurran::IsUnusedTitle(scurran::ScenarioSlotTitle(slot)))
                scurrantest::WriteTestScenario(slot, "Bench " + std::to_string(slot), 20);
    }
    ~FullInstallation() { StopHeadlessGame(); }
};

// Built on the first call and shared by both benchmarks until the program exits. Each calls it
// ahead of its timed loop, so the setup is not measured.
FullInstallation& Installation() {
    static FullInstallation installation;
    return installation;
}

// The orders of battle read from disk since `before`, per fill.
void CountOobReads(benchmark::State& s, int32_t before) {
    // kAvgIterations divides by the number of iterations: 12 reads over 3 fills are shown as 4.
    s.counters["oobReads"] =
        benchmark::Counter(double(gOobDiskReads - before), benchmark::Counter::kAvgIterations);
}

void BM_FillScenarioCatalogue(benchmark::State& s) {
    FullInstallation& in = Installation();
    auto state = std::make_unique<scurran::FixerState>();
    std::string error;
    // Taken after the installation is built, so reads made during setup do not count.
    const int32_t reads = gOobDiskReads;
    for (auto _ : s)
        benchmark::DoNotOptimize(scurran::FillScenarioCatalogue(
            in.dir.path() / scurran::kCatalogueFile, *state, nullptr, error));
    CountOobReads(s, reads);
}
// The count is fixed at three because the library would otherwise choose the number of iterations
// itself.
BENCHMARK(BM_FillScenarioCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillUnitCatalogue(benchmark::State& s) {
    FullInstallation& in = Installation();
    auto state = std::make_unique<scurran::FixerState>();
    std::string error;
    const int32_t reads = gOobDiskReads;
    for (auto _ : s)
        benchmark::DoNotOptimize(scurran::FillUnitCatalogue(in.dir.path() / scurran::kCatalogueFile,
                                                            *state, nullptr, error));
    CountOobReads(s, reads);
}
BENCHMARK(BM_FillUnitCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
