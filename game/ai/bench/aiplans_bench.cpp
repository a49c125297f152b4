// Speed of the computer's bombardment plan: a command unit scores 500 enemy
// units as targets, each against the 1,000 units of the battle, and hands the
// best hex to the side's batteries, on a 160 x 200 map.
#include "ai/rules/bombardplan.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kUnitsPerSide = 500;

// Both sides' units spread over the map: infantry, tanks, guns and, for the
// computer's side, mortars and howitzers in formations under its control.
// Returns the observing command unit.
int BuildBattle() {
    ClearBattleState();
    gMaxX = 160;
    gMaxY = 200;
    gCompSide = 1;
    gScenario.turn = 5;
    gScenario.mission[0] = kMissionAssault;
    gScenario.mission[1] = kMissionDefend;
    gScenario.mapEdge[1] = 1;
    gWeaponCache[1] = WeaponRecord{};
    gWeaponCache[1].inUse = 1;
    gWeaponCache[1].range = 40;
    std::mt19937 rng(2026);
    const int classes[2][5] = {{1, 13, 4, 6, 1}, {1, 5, 9, 13, 1}};
    int observer = -1;
    for (int side = 0; side < 2; ++side) {
        const int formation = AllocateFormation(side);
        gForm[formation].inUse = 1;
        gFormCon[formation] = 1;
        for (int i = 0; i < kUnitsPerSide; ++i) {
            const int u = AllocateUnit(side);
            UnitRecord& r = gUnit[u];
            r.inUse = 1;
            r.unitClass = uint8_t(classes[side][i % 5]);
            r.men = uint8_t(3 + i % 7);
            r.formation = int16_t(formation);
            r.weapon[0] = 1;
            r.ammo[0][kAmmoHe] = 20;
            gLoc[u].side = int16_t(side);
            CountUnits(-1);
            const int x = side == 0 ? 5 + int(rng() % 70) : 85 + int(rng() % 70);
            PlaceObject(u, x, 5 + int(rng() % 190));
            gLoc[u].hidden = 0;
            if (side == 1 && observer < 0) observer = u;
        }
    }
    return observer;
}

void BM_AiPlanBombardments(benchmark::State& state) {
    const int observer = BuildBattle();
    std::vector<UnitRecord> saved(gUnit, gUnit + kMaxUnits);
    SetRandomSeed(7);
    for (auto _ : state) {
        AiPlanBombardments(observer);
        state.PauseTiming();
        std::copy(saved.begin(), saved.end(), gUnit);
        NoteUnitClassesWritten();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AiPlanBombardments)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
