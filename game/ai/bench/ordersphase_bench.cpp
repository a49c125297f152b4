// Speed of the computer's orders phase in contact: 500 units a side (the
// whole phase also with 50, 100 and 250) of the starter orders of battle
// (Germany attacking, the Soviet Union defending, July 1944) face each other
// a few hexes apart across the middle of a generated 160 x 200 map, turn 5,
// both sides played by the computer, on the scripted back end whose waits
// run on its fake clock. Beside the whole phase, the per-unit work its sweeps
// and move rounds repeat for every unit and round, each over the 500 units
// of the acting side.
#include "ai/bench/contactforces.h"
#include "ai/rules/aipath.h"
#include "ai/rules/aitargets.h"
#include "ai/rules/bombardplan.h"
#include "ai/rules/enemyqueries.h"
#include "ai/rules/goalhex.h"
#include "ai/rules/ordersphase.h"
#include "ai/rules/phasestate.h"
#include "combat/rules/shots.h"
#include "combat/rules/sight.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/savechunks.h"
#include "data/unitrecord.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathsearch.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

namespace {

constexpr int kActingSide = 0;
constexpr uint32_t kSeed = 2026;

// Every table a battle keeps, copied whole, to put the battle back between
// iterations of the benchmarks that change it.
struct BattleCopy {
    std::vector<std::vector<uint8_t>> tables;
    std::vector<uint8_t> occupancy;
    int unitCount = 0;

    void Take() {
        tables.clear();
        for (const SaveChunkDescriptor& row : gSaveChunkTable) {
            const auto* bytes = static_cast<const uint8_t*>(row.address);
            tables.emplace_back();
            if (row.id != 0 && bytes) tables.back().assign(bytes, bytes + ChunkLoadCapacity(row));
        }
        occupancy.assign(std::begin(gOccupancy), std::end(gOccupancy));
        unitCount = gUnitCount;
    }
    void Restore() const {
        for (std::size_t i = 0; i < tables.size(); ++i)
            if (!tables[i].empty())
                std::memcpy(gSaveChunkTable[i].address, tables[i].data(), tables[i].size());
        std::copy(occupancy.begin(), occupancy.end(), gOccupancy);
        NoteOccupancyWritten();
        gUnitCount = unitCount;
        NoteUnitClassesWritten();
    }
};

struct ContactBattle {
    std::vector<int> acting;  // the acting side's units, by index
    std::vector<int> nearest; // each acting unit's nearest enemy
    BattleCopy copy;
};

// Builds the battle of `perSide` units a side once and keeps a copy of it;
// asked for again after another battle, puts its copy back.
ContactBattle& Battle(int perSide = kContactUnitsPerSide) {
    static std::map<int, ContactBattle> battles;
    static int current = -1;
    ContactBattle& b = battles[perSide];
    if (!b.acting.empty()) {
        if (current != perSide) b.copy.Restore();
        current = perSide;
        return b;
    }
    current = perSide;
    BuildContactBattle(kSeed, perSide);
    for (int u = 0; u < gUnitCount; ++u) {
        if (!gUnit[u].inUse || gLoc[u].side != kActingSide) continue;
        int enemy = -1;
        for (int e = 0; e < gUnitCount; ++e)
            if (gUnit[e].inUse && gLoc[e].side != kActingSide &&
                (enemy < 0 || UnitDistance(u, e) < UnitDistance(u, enemy)))
                enemy = e;
        b.acting.push_back(u);
        b.nearest.push_back(enemy);
    }
    b.copy.Take();
    return b;
}

// Puts the battle back and the draws at their start, outside the timing.
void Rewind(benchmark::State& state, const ContactBattle& b) {
    state.PauseTiming();
    b.copy.Restore();
    ResetGoalHexes();
    SetRandomSeed(kSeed);
    SetAiPathMemoCheck(false);
    state.ResumeTiming();
}

// One whole phase of the attacking side with 50 to 500 units a side; the
// battle is put back between iterations outside the timing. The phase runs
// its move rounds until a round passes with nothing done, so the number of
// rounds, and with it the time, depends on how the battle goes.
void BM_AiOrdersPhase(benchmark::State& state) {
    ContactBattle& b = Battle(int(state.range(0)));
    for (auto _ : state) {
        Rewind(state, b);
        AiOrdersPhase(kActingSide);
        benchmark::ClobberMemory();
    }
    // What the last phase did: its move rounds (the phase's work grows with
    // them), its path searches and the kept paths it gave back, the acting
    // side's units that moved or fired, and the enemies out of action.
    state.counters["rounds"] = gAiPhase.round;
    const AiPathMemoCounts paths = AiPathMemoCountsSoFar();
    state.counters["searched"] = double(paths.searched);
    state.counters["kept"] = double(paths.kept);
    int moved = 0, fired = 0, enemyDown = 0;
    for (int u = 0; u < gUnitCount; ++u) {
        const UnitRecord& r = gUnit[u];
        if (!r.inUse) continue;
        if (gLoc[u].side == kActingSide) {
            moved += r.hexesMoved > 0;
            fired += r.shotsTotal > 0;
        } else {
            enemyDown += r.status >= kStatusRetreating;
        }
    }
    state.counters["moved"] = moved;
    state.counters["fired"] = fired;
    state.counters["enemyDown"] = enemyDown;
    b.copy.Restore();
}
BENCHMARK(BM_AiOrdersPhase)
    ->ArgName("perSide")
    ->Arg(50)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);

// A query that leaves the battle as it was, asked for each acting unit (and
// its nearest enemy); the counter sums the answers.
template <typename Query> void OverActingUnits(benchmark::State& state, Query query) {
    ContactBattle& b = Battle();
    int64_t sum = 0;
    for (auto _ : state)
        for (std::size_t i = 0; i < b.acting.size(); ++i)
            sum += query(b.acting[i], b.nearest[i]);
    benchmark::DoNotOptimize(sum);
    state.counters["meanAnswer"] = double(sum) / double(state.iterations() * b.acting.size());
    state.counters["perUnit"] =
        benchmark::Counter(double(b.acting.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_CountSeenEnemies(benchmark::State& state) {
    OverActingUnits(state, [](int u, int) { return CountSeenEnemies(u); });
}
void BM_NearestEnemyDistance(benchmark::State& state) {
    OverActingUnits(state, [](int u, int) { return NearestEnemyDistance(u); });
}
void BM_NearestEnemy(benchmark::State& state) {
    OverActingUnits(state, [](int u, int) {
        int e = -1;
        return NearestEnemy(u, &e) + e;
    });
}
void BM_CanSee(benchmark::State& state) {
    OverActingUnits(state, [](int u, int e) { return CanSee(u, e, VisionRange(u)); });
}
void BM_ShotsAvailable(benchmark::State& state) {
    OverActingUnits(state, [](int u, int) { return ShotsAvailable(u, 0, false); });
}
// The target choice writes only the firer's target and draws; the battle
// stays as it was for the next firer.
void BM_AiSelectTargets(benchmark::State& state) {
    SetRandomSeed(kSeed);
    OverActingUnits(state, [](int u, int) { return AiSelectTargets(u, 1); });
}
// Looking out rewrites the unit's row of the visibility matrix and the
// hidden flags of what it sees: the same answers each time.
void BM_UpdateSpottingLookOut(benchmark::State& state) {
    OverActingUnits(state, [](int u, int) {
        UpdateSpotting(u, kSpotLookOut, 0);
        return 0;
    });
}
// The path ten columns towards the enemy, as far as the move rounds plan in
// one go.
void BM_AiFindPath(benchmark::State& state) {
    OverActingUnits(state, [](int u, int) {
        const int x = gLoc[u].x, y = gLoc[u].y;
        return AiFindPath(u, kPathBudget, x, y, std::min(x + 10, gMaxX - 2), y);
    });
}

// One step of every acting unit towards its nearest enemy, with the enemy's
// spotting and reaction fire; the battle is put back between iterations.
void BM_MoveUnitTowards(benchmark::State& state) {
    ContactBattle& b = Battle();
    int64_t moved = 0;
    for (auto _ : state) {
        Rewind(state, b);
        for (std::size_t i = 0; i < b.acting.size(); ++i) {
            const int e = b.nearest[i];
            moved += MoveUnitTowards(gLoc[e].x, gLoc[e].y, b.acting[i], 1, 1, 0, 0);
        }
    }
    b.copy.Restore();
    benchmark::DoNotOptimize(moved);
    state.counters["perUnit"] =
        benchmark::Counter(double(b.acting.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// The bombardment plan of every headquarters of the acting side, as the
// phase's calls for fire make it; the battle is put back between iterations.
void BM_AiPlanBombardmentsOfHeadquarters(benchmark::State& state) {
    ContactBattle& b = Battle();
    std::vector<int> hqs;
    for (int u : b.acting)
        if (gForm[gUnit[u].formation].designatedHq == u) hqs.push_back(u);
    for (auto _ : state) {
        Rewind(state, b);
        for (int u : hqs)
            AiPlanBombardments(u);
        benchmark::ClobberMemory();
    }
    b.copy.Restore();
    state.counters["perUnit"] =
        benchmark::Counter(double(hqs.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

// The side's pending bombardments moved onto better targets, after every
// headquarters planned its own.
void BM_AiShiftBombardTarget(benchmark::State& state) {
    ContactBattle& b = Battle();
    int bombarding = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.copy.Restore();
        SetRandomSeed(kSeed);
        for (int u : b.acting)
            if (gForm[gUnit[u].formation].designatedHq == u) AiPlanBombardments(u);
        bombarding = 0;
        for (int u : b.acting)
            bombarding += gUnit[u].target == kOrderBombard;
        state.ResumeTiming();
        AiShiftBombardTarget(kActingSide);
        benchmark::ClobberMemory();
    }
    b.copy.Restore();
    state.counters["bombarding"] = bombarding;
}

BENCHMARK(BM_AiPlanBombardmentsOfHeadquarters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AiShiftBombardTarget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountSeenEnemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearestEnemyDistance)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearestEnemy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AiSelectTargets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateSpottingLookOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanSee)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotsAvailable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveUnitTowards)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AiFindPath)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
