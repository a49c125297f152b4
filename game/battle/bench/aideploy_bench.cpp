// Speed of the computer's deployment: 500 units of one side in 50 formations
// (infantry, armour, guns, artillery and a headquarters) on a 160 x 200 map
// of mixed ground with a stream and a wide river, deployed from scratch.
#include "battle/rules/computerdeployment.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kFormations = 50;
constexpr int kPerFormation = 10;
// Ten patterns that the formations cycle through by f % 10, so with 50 formations each entry heads
// five of them.
constexpr int kHqClasses[] = {1, 12, 9, 55, 1, 6, 12, 152, 1, 2};

void BuildMap() {
    ClearBattleState();
    gMaxX = 160;
    gMaxY = 200;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gScenario.mission[0] = kMissionAssault;
    gScenario.mission[1] = kMissionDefend;
    gScenario.gameLength = 30;
    gCompSide = 3;
    // The fixed seed and plain remainders give the same ground on every call, so each iteration
    // deploys over an identical map.
    std::mt19937 rng(2026);
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            // The limits below are cumulative: 5 percent impassable, 20 trees, 10 fields, 5 rough,
            // 3 buildings, 3 road, and the remaining 54 stay grass.
            const unsigned roll = rng() % 100;
            uint32_t flags = kHexGrass;
            if (roll < 5)
                flags = kHexImpassable;
            else if (roll < 25)
                flags = kHexTrees;
            else if (roll < 35)
                flags = kHexFields;
            else if (roll < 40)
                flags = kHexRough;
            else if (roll < 43)
                flags = kHexStoneBuilding;
            else if (roll < 46)
                flags = kHexSecondaryRoad;
            if (x == 40) flags = kHexStream;
            // The water replaces whatever was rolled. Bridges span all three columns at rows 0, 25
            // and so on to 175, which gives eight crossings.
            if (x >= 78 && x <= 80) flags = y % 25 == 0 ? kHexStoneBridge | kHexWater : kHexWater;
            MutableHex(x, y).flags = flags;
            gTerrain[HexIndex(x, y)] = 1;
            // River hexes lie at -2 without drawing a height; the rest get 0 to 3.
            MutableHex(x, y).height = int16_t(x >= 78 && x <= 80 ? -2 : rng() % 4);
        }
    for (int k = 0; k < kObjectiveCount; ++k) {
        gScenario.objectiveX[k] = uint8_t(20 + rng() % 120);
        gScenario.objectiveY[k] = uint8_t(10 + rng() % 180);
    }
    for (int f = 0; f < kFormations; ++f) {
        const int slot = AllocateFormation(1);
        gForm[slot].inUse = 1;
        gForm[slot].side = 1;
        const int hqClass = kHqClasses[f % 10];
        for (int i = 0; i < kPerFormation; ++i) {
            const int u = AllocateUnit(1);
            UnitRecord& unit = gUnit[u];
            unit.inUse = 1;
            unit.side = 1;
            // Every third unit after the first differs from its headquarters: in formation 7,
            // units 3, 6 and 9 are class 228 and the other seven are class 152.
            unit.unitClass =
                uint8_t(i == 0 ? hqClass : (i % 3 == 0 ? (f % 10 == 7 ? 228 : 1) : hqClass));
            unit.men = 8;
            // Slot 0 is a valid unit, so -1 has to stand for no carrier and no passenger.
            unit.carrier = unit.passenger = -1;
            unit.formation = int16_t(slot);
            unit.formPosition = uint8_t(i);
            unit.motorised = unit.unitClass == 12 || unit.unitClass == 6 ? 1 : 0;
            gLoc[u].side = 1;
            if (i == 0) gForm[slot].designatedHq = int16_t(u);
        }
    }
    CountUnits(-1);
    gMineBuy2[1] = 80;
}

// The map and force are rebuilt with the clock stopped, since a deployment changes the state it
// starts from. Only the game's random seed differs between iterations, so the time averages over
// different dice on the same ground.
void BM_AiDeploySide(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        BuildMap();
        SetRandomSeed(seed++);
        state.ResumeTiming();
        AiDeploySide(1);
        benchmark::ClobberMemory();
    }
}
// Five repetitions run and only their summary figures are printed; each repetition starts again
// from seed 1.
BENCHMARK(BM_AiDeploySide)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
