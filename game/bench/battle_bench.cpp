// Speed of whole headless battles, run through the scripted runner's own
// headless battle in a copy of the starter installation, as the command
// runs them: both sides played by the computer on the scripted back end,
// whose waits run on its fake clock.
//  - Twenty turns on 80 x 80 with the forces the purchase scripts buy at the
//    default points, from the set-up to the battle report (target: 30 s).
//  - A 160 x 200 battle of 500 units a side that starts in contact: the
//    time is the slowest turn; the counters give the slowest single side's
//    orders phase (target: 1 s).
#include "ai/bench/contactforces.h"
#include "battle/rules/headlessbattle.h"
#include "battle/rules/preparebattle.h"
#include "battle/screens/battledriver.h"
#include "data/scenario.h"
#include "headlessbattlerun.h"
#include "platform/entry.h"
#include "platform/toolkit/buttonmenu.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kContactSeed = 2026;

// A copy of the starter installation, made once; the battles run in it.
const std::filesystem::path& Installation() {
    static const std::filesystem::path folder = [] {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("zr-battle-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::copy(ZR_TEST_GAME_DIR, dir, std::filesystem::copy_options::recursive);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Installation(), ec);
        });
        return dir;
    }();
    return folder;
}

// Standard output of the run (its turn lines and result table) goes to a
// file in the installation; the text is handed back.
std::string RunQuietly(const HeadlessBattle& battle, HeadlessForces forces,
                       std::vector<long>& turnMs, int& exitCode) {
    std::filesystem::current_path(Installation());
    const auto file = Installation() / "battle-output.txt";
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    if (!std::freopen(file.c_str(), "w", stdout)) std::abort();
    ResetPlatformState();
    ResetButtonMenus();
    exitCode = RunHeadlessBattle(battle, forces, &turnMs);
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The result table of the first run of a benchmark, for the reader.
void ShowTableOnce(const std::string& name, const std::string& output) {
    static std::vector<std::string> shown;
    if (std::find(shown.begin(), shown.end(), name) != shown.end()) return;
    shown.push_back(name);
    const auto table = output.find("                 ");
    std::fprintf(stderr, "%s:\n%s", name.c_str(),
                 table == std::string::npos ? output.c_str() : output.c_str() + table);
}

void CountTurns(benchmark::State& state, const std::vector<long>& turnMs) {
    std::vector<long> sorted = turnMs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["turns"] = double(sorted.size());
    state.counters["medianTurnMs"] = sorted.empty() ? 0 : double(sorted[sorted.size() / 2]);
    state.counters["slowestTurnMs"] = sorted.empty() ? 0 : double(sorted.back());
}

// The battle's length may be drawn longer at its last turn: the benchmark
// leaves the battle once its twentieth turn is played, as a player leaving
// it would, and the driver scores it and shows the report.
constexpr int kTwentyTurns = 20;
constexpr uint8_t kBattleLeft = 99;

void LeaveAfterTwentyTurns(const char* what, int value) {
    if (std::string(what) == "phase" && value == 3 && gScenario.turn >= kTwentyTurns)
        gScenario.turn = kBattleLeft;
}

// Twenty turns of the United States assaulting Germany in June 1944, both
// forces bought by their nations' scripts at the default points.
void BM_Battle80x80Twenty(benchmark::State& state) {
    HeadlessBattle battle;
    battle.nation[0] = 12;
    battle.nation[1] = 16;
    battle.width = battle.height = 80;
    battle.length = kTwentyTurns;
    battle.seed = 1;
    std::vector<long> turnMs;
    std::string output;
    for (auto _ : state) {
        const BattleCourseWatcher previous = SetBattleCourseWatcher(LeaveAfterTwentyTurns);
        int exitCode = 0;
        output = RunQuietly(battle, nullptr, turnMs, exitCode);
        SetBattleCourseWatcher(previous);
        if (exitCode != 0) state.SkipWithError("the headless battle failed");
    }
    CountTurns(state, turnMs);
    ShowTableOnce("BM_Battle80x80Twenty", output);
}
BENCHMARK(BM_Battle80x80Twenty)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The full forces in place of the purchases, placed at once: the battle
// opens at player 1's turn.
void PlaceFullForces() {
    PlaceContactForces(kContactSeed);
    gScenario.turn = 0;
    gScenario.preparedScenario = 1;
    PrepareBattleUnits();
    gScenario.preparedScenario = 0;
    gScenario.phase = 3;
}

// Each side's orders phase, timed by the driver's course: player 2's runs
// from the phase that starts his turn to the end test after it; player 1's
// from the end test that follows the turn's hand-over (phase 3) to the next
// one, and in turn 1 from the driver's entry, the battle's opening included.
Clock::time_point gOrdersStart;
double gSlowestOrdersMs = 0;
int gSlowestOrdersSide = -1;
int gOrdersSide = -1;
bool gHandedOver = false;

void TimeOrdersPhases(const char* what, int value) {
    const std::string step = what;
    const auto start = [](int side) {
        gOrdersSide = side;
        gOrdersStart = Clock::now();
    };
    if (step == "enters phase" && value == 3) {
        start(0);
    } else if (step == "phase" && value == 4) {
        start(1);
    } else if (step == "phase" && value == 3) {
        gHandedOver = true;
        gOrdersSide = -1;
    } else if (step == "continues" && gHandedOver) {
        gHandedOver = false;
        start(0);
    } else if (step == "continues" && gOrdersSide >= 0) {
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - gOrdersStart).count();
        if (ms > gSlowestOrdersMs) {
            gSlowestOrdersMs = ms;
            gSlowestOrdersSide = gOrdersSide;
        }
        gOrdersSide = -1;
    }
}

// Germany assaulting the Soviet Union in July 1944 on 160 x 200, 500 units a
// side in contact from the start, for the battle's length in turns; the
// time of each repetition is its slowest turn.
void BM_FullForces160x200SlowestTurn(benchmark::State& state) {
    HeadlessBattle battle;
    battle.nation[0] = kContactGermany;
    battle.nation[1] = kContactSoviet;
    battle.month = 7;
    battle.width = 160;
    battle.height = 200;
    battle.length = int(state.range(0));
    battle.seed = kContactSeed;
    std::vector<long> turnMs;
    std::string output;
    double slowestOrders = 0;
    int slowestSide = -1;
    for (auto _ : state) {
        gSlowestOrdersMs = 0;
        gSlowestOrdersSide = gOrdersSide = -1;
        gHandedOver = false;
        const BattleCourseWatcher previous = SetBattleCourseWatcher(TimeOrdersPhases);
        int exitCode = 0;
        output = RunQuietly(battle, PlaceFullForces, turnMs, exitCode);
        SetBattleCourseWatcher(previous);
        if (exitCode != 0) state.SkipWithError("the headless battle failed");
        const long slowest = turnMs.empty() ? 0 : *std::max_element(turnMs.begin(), turnMs.end());
        state.SetIterationTime(double(slowest) / 1000.0);
        slowestOrders = gSlowestOrdersMs;
        slowestSide = gSlowestOrdersSide;
    }
    CountTurns(state, turnMs);
    state.counters["slowestOrdersMs"] = slowestOrders;
    state.counters["slowestOrdersSide"] = slowestSide;
    ShowTableOnce("BM_FullForces160x200SlowestTurn", output);
}
BENCHMARK(BM_FullForces160x200SlowestTurn)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
