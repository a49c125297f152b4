#include <cstdlib>
#include <gtest/gtest.h>

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/tests/mapgentestsupport.h"

namespace {

using GeneratorSweep = MapGenTest;

// The season and theatre a region's climate code gives a battle.
void SetRegionClimate(int region, int variant) {
    const int climate = RegionBytesOf(region)[kRegionClimate];
    gScenario.location = uint16_t(region);
    gScenario.climate = climate == 1 ? 3 : climate == 0 ? 0 : 1;
    gScenario.season = climate == 0 ? 0 : climate >= 3 && variant % 2 ? 2 : 1;
    gScenario.month = uint8_t(1 + (region + variant * 5) % 12);
}

// True when no hex outside the map differs from what ClearMap left there.
bool OutsideIsClear() {
    for (int x = 0; x < kMapMaxX; ++x)
        for (int y = 0; y < kMapMaxY; ++y) {
            if (x < gMaxX && y < gMaxY) continue;
            const int i = x * kMapMaxY + y;
            const HexRecord& h = gBlock[i];
            if (h.height || h.obstacleHeight || h.density || h.flags || h.mark || h.smoke ||
                gTerId[i] != gBaseGroundType || gRiver[i] != -1 || gRoad[i] != -1 ||
                gPaved[i] != -1 || gField[i] != -1 || gSmoke[i] != -1 || gCityGridMark[i]) {
                ADD_FAILURE() << "hex " << x << ", " << y << ": height " << h.height << " flags "
                              << h.flags << " terrain " << gTerId[i];
                return false;
            }
        }
    return true;
}

// The seeds of each map of the sweep: 1, or ZR_SWEEP_SEEDS (the longer
// opt-in run).
int SweepSeeds() {
    const char* text = std::getenv("ZR_SWEEP_SEEDS");
    const int seeds = text ? std::atoi(text) : 1;
    return seeds > 1 ? seeds : 1;
}

// Every region row on maps of every size class finishes and keeps to the map.
TEST_F(GeneratorSweep, EveryRegionOnEveryMapSize) {
    const int seeds = SweepSeeds();
    int variant = 0;
    for (int seed = 0; seed < seeds; ++seed)
        for (int region = 0; region < kRegionIdsInUse; ++region)
            for (int width : {20, 40, 80, 160})
                for (int height : {20, 80, 200}) {
                    ResetGeneratorState(width, height, 1,
                                        uint32_t(region * 131 + width + height + seed * 7919));
                    SetRegionClimate(region, variant++);
                    GenerateMapForRegion(0);
                    ASSERT_TRUE(OutsideIsClear()) << "region " << region << " on " << width << " x "
                                                  << height << " seed " << seed;
                }
}

} // namespace
