// Speed of whole headless battles, run through the scripted runner's own
// headless battle in a copy of the starter installation, as the command
// runs them: both sides played by the computer on the scripted back end,
// whose waits run on its fake clock. Each battle runs in a process of its
// own, as the command does. Run with --benchmark_repetitions=3.
//  - Twenty turns on 80 x 80 with the forces the purchase scripts buy at the
//    default points, from the set-up to the battle report (target: 30 s).
//  - A 160 x 200 battle of 500 units a side that starts in contact: the
//    time is its slowest turn; the counters give the slowest single side's
//    orders phase (target: 1 s) and player 1's first, which also opens the
//    battle. The counters give each turn's processor time in the battle's
//    process (cpuTurn1 ...), its slowest and the whole process's.
//  - The same battle drawn by the map view on the scripted back end, as a
//    player watches it, with the animations on and off: its time is the
//    slowest turn's processor time (the waits run on the fake clock). The
//    counters also tell how often the map was drawn whole, part by part,
//    and part by part from the picture of a view scrolled along.
// ZR_BENCH_SAVE_DIR names a folder that receives each turn's game file.
#include "ai/bench/contactforces.h"
#include "battle/rules/headlessbattle.h"
#include "battle/screens/battledriver.h"
#include "common/testsupport/testpaths.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "gameservices.h"
#include "headlessbattlerun.h"
#include "platform/keptpicture.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/scaledframes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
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
        std::filesystem::copy(zrtest::GameDir(), dir, std::filesystem::copy_options::recursive);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Installation(), ec);
        });
        return dir;
    }();
    return folder;
}

// Each side's orders phase, timed by the driver's course: player 2's runs
// from the phase that starts his turn to the end test after it; player 1's
// from the end test that follows the turn's hand-over (phase 3) to the next
// one; in turn 1 from the turns' start, with the battle's opening (both
// sides' fire plans, spotting runs and ends of turn), timed apart.
Clock::time_point gOrdersStart;
double gSlowestOrdersMs = 0, gOpeningOrdersMs = 0;
int gOrdersSide = -1;
bool gOpening = false;
bool gHandedOver = false;
// 0: the battle runs its length; else it is left once this turn is played.
int gLeaveAfterTurn = 0;
constexpr uint8_t kBattleLeft = 99;

void WatchBattle(const char* what, int value) {
    const std::string step = what;
    const auto start = [](int side) {
        gOrdersSide = side;
        gOrdersStart = Clock::now();
    };
    if ((step == "enters phase" || step == "phase") && value == 3 && gScenario.turn == 0) {
        start(0);
        gOpening = true;
    } else if (step == "phase" && value == 4) {
        start(1);
    } else if (step == "phase" && value == 3) {
        gHandedOver = true;
        gOrdersSide = -1;
        // Left as a player leaves it: the driver scores it and shows the
        // report.
        if (gLeaveAfterTurn > 0 && gScenario.turn >= gLeaveAfterTurn) gScenario.turn = kBattleLeft;
    } else if (step == "continues" && gHandedOver) {
        gHandedOver = false;
        start(0);
    } else if (step == "continues" && gOrdersSide >= 0) {
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - gOrdersStart).count();
        double& slot = gOpening ? gOpeningOrdersMs : gSlowestOrdersMs;
        slot = std::max(slot, ms);
        gOrdersSide = -1;
        gOpening = false;
    }
}

// What one battle measured.
struct BattleFigures {
    int exitCode = -1;
    double totalMs = 0, slowestOrdersMs = 0, openingOrdersMs = 0;
    double childCpuMs = 0; // the whole child process's, user and system
    std::vector<long> turnMs, turnCpuMs;
    std::string output; // the turn lines and the result table
    MapRedrawCounts redraws;
    ScaledFrameCounts frames;
    KeptPanelCounts panels;
};

bool WriteAll(int fd, const void* data, std::size_t n) {
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k <= 0) return false;
        p += k;
        n -= std::size_t(k);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t n) {
    auto* p = static_cast<char*>(data);
    while (n > 0) {
        const ssize_t k = ::read(fd, p, n);
        if (k <= 0) return false;
        p += k;
        n -= std::size_t(k);
    }
    return true;
}

// The child's side: the battle with its standard output in a file, then
// the figures into the pipe.
[[noreturn]] void RunChild(int fd, const HeadlessBattle& battle, HeadlessForces forces) {
    std::filesystem::current_path(Installation());
    const auto file = Installation() / ("battle-output-" + std::to_string(::getpid()) + ".txt");
    if (!std::freopen(file.c_str(), "w", stdout)) ::_exit(3);
    SetBattleCourseWatcher(WatchBattle);
    BattleFigures f;
    const auto start = Clock::now();
    f.exitCode = RunHeadlessBattle(battle, GameBattleResultShow(), forces, &f.turnMs, &f.turnCpuMs);
    f.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::fflush(stdout);
    {
        std::ifstream in(file);
        f.output.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::remove(file);
    const std::size_t turns = f.turnMs.size(), text = f.output.size();
    const bool ok = WriteAll(fd, &f.exitCode, sizeof f.exitCode) &&
                    WriteAll(fd, &f.totalMs, sizeof f.totalMs) &&
                    WriteAll(fd, &gSlowestOrdersMs, sizeof gSlowestOrdersMs) &&
                    WriteAll(fd, &gOpeningOrdersMs, sizeof gOpeningOrdersMs) &&
                    WriteAll(fd, &turns, sizeof turns) &&
                    WriteAll(fd, f.turnMs.data(), turns * sizeof(long)) &&
                    WriteAll(fd, f.turnCpuMs.data(), turns * sizeof(long)) &&
                    WriteAll(fd, &text, sizeof text) && WriteAll(fd, f.output.data(), text) &&
                    WriteAll(fd, &gMapRedrawCounts, sizeof gMapRedrawCounts) &&
                    WriteAll(fd, &gScaledFrameCounts, sizeof gScaledFrameCounts) &&
                    WriteAll(fd, &gKeptPanelCounts, sizeof gKeptPanelCounts);
    ::_exit(ok ? 0 : 3);
}

// One battle in a child process; exitCode -1 when the child failed.
BattleFigures RunBattle(const HeadlessBattle& battle, HeadlessForces forces, int leaveAfterTurn) {
    Installation();
    gLeaveAfterTurn = leaveAfterTurn;
    std::fflush(nullptr);
    int fds[2];
    BattleFigures f;
    if (::pipe(fds) != 0) return f;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        RunChild(fds[1], battle, forces);
    }
    ::close(fds[1]);
    std::size_t turns = 0, text = 0;
    bool ok = child > 0 && ReadAll(fds[0], &f.exitCode, sizeof f.exitCode) &&
              ReadAll(fds[0], &f.totalMs, sizeof f.totalMs) &&
              ReadAll(fds[0], &f.slowestOrdersMs, sizeof f.slowestOrdersMs) &&
              ReadAll(fds[0], &f.openingOrdersMs, sizeof f.openingOrdersMs) &&
              ReadAll(fds[0], &turns, sizeof turns) && turns < 1000;
    if (ok) {
        f.turnMs.resize(turns);
        f.turnCpuMs.resize(turns);
        ok = ReadAll(fds[0], f.turnMs.data(), turns * sizeof(long)) &&
             ReadAll(fds[0], f.turnCpuMs.data(), turns * sizeof(long)) &&
             ReadAll(fds[0], &text, sizeof text) && text < (1u << 20);
    }
    if (ok) {
        f.output.resize(text);
        ok = ReadAll(fds[0], f.output.data(), text) &&
             ReadAll(fds[0], &f.redraws, sizeof f.redraws) &&
             ReadAll(fds[0], &f.frames, sizeof f.frames) &&
             ReadAll(fds[0], &f.panels, sizeof f.panels);
    }
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    if (child > 0 && ::wait4(child, &status, 0, &usage) == child) {
        const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        f.childCpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    }
    if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) f.exitCode = -1;
    return f;
}

// The figures of a benchmark's last battle as counters, and its result
// table once, for the reader.
void Report(benchmark::State& state, const char* name, const BattleFigures& f) {
    std::vector<long> sorted = f.turnMs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["turns"] = double(sorted.size());
    state.counters["medianTurnMs"] = sorted.empty() ? 0 : double(sorted[sorted.size() / 2]);
    state.counters["slowestTurnMs"] = sorted.empty() ? 0 : double(sorted.back());
    state.counters["slowestOrdersMs"] = f.slowestOrdersMs;
    state.counters["openingOrdersMs"] = f.openingOrdersMs;
    state.counters["childCpuMs"] = f.childCpuMs;
    for (std::size_t t = 0; t < f.turnCpuMs.size(); ++t)
        state.counters["cpuTurn" + std::to_string(t + 1)] = double(f.turnCpuMs[t]);
    state.counters["slowestTurnCpuMs"] =
        f.turnCpuMs.empty() ? 0 : double(*std::max_element(f.turnCpuMs.begin(), f.turnCpuMs.end()));
    // How the map was drawn in the battle: whole, part by part, and part by
    // part from a picture scrolled along.
    state.counters["wholeRedraws"] = double(f.redraws.whole);
    state.counters["partRedraws"] = double(f.redraws.parts);
    state.counters["scrolledRedraws"] = double(f.redraws.scrolled);
    // Sprite frames scaled and turned anew, and found kept.
    state.counters["framesScaled"] = double(f.frames.scaled);
    state.counters["framesKept"] = double(f.frames.kept);
    // Panels drawn and spared (their kept picture still on the screen), and
    // sprite indexes read from bytes and found kept.
    state.counters["panelsDrawn"] = double(f.panels.drawn);
    state.counters["panelsSpared"] = double(f.panels.spared);
    state.counters["indexesRead"] = double(f.panels.indexesRead);
    state.counters["indexesKept"] = double(f.panels.indexesKept);
    static std::vector<std::string> shown;
    if (std::find(shown.begin(), shown.end(), name) != shown.end()) return;
    shown.push_back(name);
    const auto table = f.output.find("                 ");
    std::fprintf(stderr, "%s:\n%s", name,
                 table == std::string::npos ? f.output.c_str() : f.output.c_str() + table);
}

void SaveDirFromEnvironment(HeadlessBattle& battle) {
    if (const char* dir = std::getenv("ZR_BENCH_SAVE_DIR")) battle.saveDir = dir;
}

// Twenty turns of the United States assaulting Germany in June 1944, both
// forces bought by their nations' scripts at the default points. The
// battle's length may be drawn longer at its last turn: it is left once
// its twentieth turn is played. The time is the whole battle's.
constexpr int kTwentyTurns = 20;

void BM_Battle80x80Twenty(benchmark::State& state) {
    HeadlessBattle battle;
    battle.nation[0] = 12;
    battle.nation[1] = 16;
    battle.width = battle.height = 80;
    battle.length = kTwentyTurns;
    battle.seed = 1;
    SaveDirFromEnvironment(battle);
    BattleFigures f;
    for (auto _ : state) {
        f = RunBattle(battle, nullptr, kTwentyTurns);
        if (f.exitCode != 0) state.SkipWithError("the headless battle failed");
        state.SetIterationTime(f.totalMs / 1000.0);
    }
    Report(state, "BM_Battle80x80Twenty", f);
}
BENCHMARK(BM_Battle80x80Twenty)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// The animations preference a drawn battle runs with; -1 keeps the
// installation's.
int gAnimations = -1;

// The full forces in place of the purchases, placed at once: the battle
// opens at player 1's turn.
void PlaceFullForces() {
    PlaceContactForces(kContactSeed);
    gScenario.phase = 3;
    if (gAnimations >= 0) gPref[kPrefAnimations] = int16_t(gAnimations);
}

HeadlessBattle FullForcesBattle(int turns) {
    HeadlessBattle battle;
    battle.nation[0] = kContactGermany;
    battle.nation[1] = kContactSoviet;
    battle.month = 7;
    battle.width = 160;
    battle.height = 200;
    battle.length = turns;
    battle.seed = kContactSeed;
    SaveDirFromEnvironment(battle);
    return battle;
}

// Germany assaulting the Soviet Union in July 1944 on 160 x 200, 500 units a
// side in contact from the start, for the argument's number of turns; the
// time of each repetition is its slowest turn.
// Plays the battle once a repetition; each repetition's time is the slowest
// of the turns' figures that `turns` picks (wall or processor time).
BattleFigures TimeSlowestTurn(benchmark::State& state, const HeadlessBattle& battle,
                              std::vector<long> BattleFigures::*turns, const char* failure) {
    BattleFigures f;
    for (auto _ : state) {
        f = RunBattle(battle, PlaceFullForces, battle.length);
        if (f.exitCode != 0) state.SkipWithError(failure);
        const std::vector<long>& times = f.*turns;
        const long slowest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
        state.SetIterationTime(double(slowest) / 1000.0);
    }
    return f;
}

void BM_FullForces160x200SlowestTurn(benchmark::State& state) {
    const HeadlessBattle battle = FullForcesBattle(int(state.range(0)));
    gAnimations = -1;
    const BattleFigures f =
        TimeSlowestTurn(state, battle, &BattleFigures::turnMs, "the headless battle failed");
    Report(state, "BM_FullForces160x200SlowestTurn", f);
}
BENCHMARK(BM_FullForces160x200SlowestTurn)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The same battle drawn on the map view for the first argument's number of
// turns, the animations on (second argument 1) or off (0); the time of each
// repetition is its slowest turn's processor time.
void BM_FullForces160x200DrawnSlowestTurn(benchmark::State& state) {
    HeadlessBattle battle = FullForcesBattle(int(state.range(0)));
    battle.shown = true;
    gAnimations = int(state.range(1));
    const BattleFigures f =
        TimeSlowestTurn(state, battle, &BattleFigures::turnCpuMs, "the drawn battle failed");
    gAnimations = -1;
    Report(state, "BM_FullForces160x200DrawnSlowestTurn", f);
}
BENCHMARK(BM_FullForces160x200DrawnSlowestTurn)
    ->Args({3, 1})
    ->Args({3, 0})
    ->ArgNames({"turns", "animations"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
