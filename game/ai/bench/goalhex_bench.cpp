// Speed of the goal hex choice: a 160 x 200 map of fields, roads, woods,
// water and rough ground with 500 units a side spread over it; the side
// chooses its goal hex afresh in every run.
#include "ai/rules/goalhex.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Fills the battle tables from a generator with a fixed seed, so each call draws the same ground
// and units; the order of the draws matters, as one more or one fewer shifts everything after it.
void BuildCrowdedMap() {
    ClearBattleState();
    gMaxX = 160;
    gMaxY = 200;
    std::mt19937 rng(2026);
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            const unsigned roll = rng() % 100;
            uint32_t flags = 0;
            // The limits are cumulative: 30% fields, 10% fields with a road, 15% woods, 5% water,
            // 5% rough, and rolls of 65 to 99 leave the flags at 0.
            if (roll < 30)
                flags = kHexFields;
            else if (roll < 40)
                flags = kHexFields | kHexSecondaryRoad;
            else if (roll < 55)
                flags = kHexTrees;
            else if (roll < 60)
                flags = kHexWater;
            else if (roll < 65)
                flags = kHexRough;
            MutableHex(x, y).flags = flags;
        }
    for (int side = 0; side < 2; ++side)
        for (int n = 0; n < kMaxUnitsPerSide; ++n) {
            const int u = AllocateUnit(side);
            UnitRecord& r = gUnit[u];
            r.inUse = 1;
            r.unitClass = uint8_t(n % 10 == 0 ? 8 : 13);
            r.cost = int16_t(50 + rng() % 200);
            gLoc[u].side = int16_t(side);
            // With the 1 added below, side 0 stands in columns 1-80 and side 1 in 81-159; the hex
            // drawn is not tested for water or another unit.
            const int x = side == 0 ? int(rng() % 80) : 80 + int(rng() % 79);
            PlaceObject(u, 1 + x, 1 + int(rng() % 198));
        }
    CountUnits(-1);
    gScenario.mission[0] = kMissionAssault;
    gScenario.mission[1] = kMissionDefend;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    // Column 120 lies in side 1's half, so the attacking side 0 has an enemy-held objective.
    gScenario.objectiveX[0] = 120;
    gScenario.objectiveY[0] = 100;
    gScenario.objectiveValue[0] = 50;
    gScenario.objectiveOwner[0] = 1;
}

void BM_AiChooseGoalHex(benchmark::State& state) {
    BuildCrowdedMap();
    SetRandomSeed(7);
    for (auto _ : state) {
        // Runs inside the timed loop, so its cost counts in the result.
        ResetGoalHexes();
        AiChooseGoalHex(0);
        benchmark::DoNotOptimize(gGoalX[0]);
    }
    ClearBattleState();
}
BENCHMARK(BM_AiChooseGoalHex)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
