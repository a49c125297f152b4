// Benchmarks of the cost calculator (Google Benchmark): one cost run over a
// file whose 999 unit slots and 249 weapon slots are all in use, with and
// without the debug log, and the Tevor batch over the starter installation's
// four files.
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "costcalc/core/calculator.h"
#include "costcalc/core/costrun.h"
#include "costcalc/tests/scriptedcalculatordialogs.h"
#include "costcalc/tests/testoob.h"

#include <benchmark/benchmark.h>

using namespace tallyon;
namespace fs = std::filesystem;

namespace {

// Every weapon and unit slot in use, with values spread over their ranges.
CostSheet FullSheet(Edition edition, bool log) {
    CostSheet sheet = tallyontest::MakeSheet(edition, log);
    for (int w = 1; w < zr::kOobWeapons; ++w) {
        zr::OobWeapon weapon = tallyontest::MakeWeapon("Weapon " + std::to_string(w), w % 28);
        weapon.accuracy = uint8_t(w % 30), weapon.range = uint8_t(w),
        weapon.warhead = uint8_t(w % 9);
        weapon.pen[0] = uint8_t(w % 12), weapon.pen[1] = uint8_t(w % 40);
        weapon.kill[0] = uint8_t(w % 15), weapon.heatPen = uint8_t(w % 7 ? 0 : w % 60);
        weapon.sabotRange = uint8_t(w % 50), weapon.sabotPen = uint8_t(w % 5 ? 0 : w % 30);
        tallyontest::PutWeapon(sheet, w, weapon);
    }
    for (int u = 1; u < kCostRows; ++u) {
        zr::OobUnitType unit = tallyontest::MakeUnit("Unit " + std::to_string(u), u % 256);
        unit.crew = uint8_t(u % 12), unit.size = uint8_t(u % 4), unit.speed = uint8_t(u % 30);
        for (int k = 0; k < 4; ++k) {
            unit.weapon[k] = uint8_t((u * (k + 3)) % 250);
            unit.rounds[k][0] = uint8_t((u + k) % 60), unit.rounds[k][1] = uint8_t((u * k) % 40);
        }
        for (int i = 0; i < 14; ++i)
            unit.armour[i] = uint8_t((u + i * 7) % 50);
        unit.radioChance = uint8_t(u % 100), unit.vision = uint8_t(u % 45);
        unit.fireControl = uint8_t(u % 130), unit.rangeFinder = uint8_t(u % 25);
        unit.liftCapacity = uint8_t(u % 255), unit.electronicWarfare = uint8_t(u % 5);
        tallyontest::PutUnit(sheet, u, unit);
    }
    return sheet;
}

void BM_CalculateAllUnitCosts(benchmark::State& state) {
    CostSheet sheet = FullSheet(state.range(0) ? Edition::Tevor : Edition::Vex, state.range(1));
    for (auto _ : state) {
        CalculateAllUnitCosts(sheet);
        benchmark::DoNotOptimize(sheet.points.data());
    }
    state.SetItemsProcessed(state.iterations() * (kCostRows - 1));
}
BENCHMARK(BM_CalculateAllUnitCosts)
    ->ArgNames({"tevor", "log"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// The batch loads, costs and writes each of the four starter files and looks
// for the 32 other numbers of the list.
void BM_TevorBatchOverStarterSet(benchmark::State& state) {
    zrtest::TempDir dir;
    const fs::path oobs = dir.path() / "game data" / "oobs";
    fs::create_directories(oobs);
    fs::copy(zrtest::GameDir() / "game data" / "oobs", oobs, fs::copy_options::recursive);
    Calculator calculator(dir.path());
    tallyontest::ScriptedCalculatorDialogs dialogs;
    dialogs.files.push_back((oobs / "zrob016.obf").string());
    if (!calculator.LoadOb(dialogs)) {
        state.SkipWithError("the starter installation has no zrob016.obf");
        return;
    }
    for (auto _ : state) {
        calculator.BatchCalc(dialogs);
        dialogs.messages.clear();
        dialogs.progress.clear();
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_TevorBatchOverStarterSet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
