#include <cstdlib>
#include <gtest/gtest.h>

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/linetiles.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/mapinvariants.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// Re-joining the roads of a finished map changes no road tile.
bool RoadsStayJoined() {
    const std::vector<int16_t> road(gRoad, gRoad + kMapHexes), paved(gPaved, gPaved + kMapHexes),
        field(gField, gField + kMapHexes);
    RejoinRoadTiles();
    for (int i = 0; i < kMapHexes; ++i)
        if (gRoad[i] != road[i] || gPaved[i] != paved[i] || gField[i] != field[i]) {
            ADD_FAILURE() << "road tiles of hex " << i / kMapMaxY << ", " << i % kMapMaxY
                          << " change when joined again: " << road[i] << " " << paved[i] << " "
                          << field[i] << " become " << gRoad[i] << " " << gPaved[i] << " "
                          << gField[i];
            return false;
        }
    return true;
}

// Every road or rail hex on wet ground stands on a bridge.
bool WetRoadsHaveBridges() {
    constexpr uint32_t kRoads = kHexSecondaryRoad | kHexPavedRoad | kHexRailway | kHexTramline;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            const uint32_t flags = HexAt(x, y).flags;
            if ((flags & kRoads) && IsWetHex(x, y) &&
                !(flags & (kHexWoodenBridge | kHexStoneBridge))) {
                ADD_FAILURE() << "road on wet hex " << x << ", " << y << " without a bridge";
                return false;
            }
        }
    return true;
}

// Every arm of a stream tile meets a stream, water or the map's edge.
bool StreamArmsMeetWater() {
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) {
            const int tile = gRiver[x * kMapMaxY + y];
            if (!(HexAt(x, y).flags & kHexStream) || tile < 0) continue;
            for (const LineRow& row : kLineRows) {
                if (TileOfSeasonSet(row.icon) != tile) continue;
                for (int k = 0; k < row.armCount; ++k) {
                    int nx = x, ny = y;
                    StepHex(row.arms[k], 1, &nx, &ny);
                    const HexRecord& n = HexAt(nx, ny);
                    if (IsOffMap(nx, ny) || (n.flags & (kHexStream | kHexWater)) || n.height < 0)
                        continue;
                    ADD_FAILURE() << "stream arm " << row.arms[k] << " of hex " << x << ", " << y
                                  << " meets dry ground";
                    return false;
                }
                break;
            }
        }
    return true;
}

// The building flags are those the footprints give.
bool BuildingFlagsMatchFootprints() {
    constexpr uint32_t kBuildings = kHexStoneBuilding | kHexWoodenBuilding;
    std::vector<uint32_t> flags(kMapHexes);
    for (int i = 0; i < kMapHexes; ++i)
        flags[i] = gBlock[i].flags & kBuildings;
    ApplyBuildingFootprints();
    for (int i = 0; i < kMapHexes; ++i)
        if ((gBlock[i].flags & kBuildings) != flags[i]) {
            ADD_FAILURE() << "building flags of hex " << i / kMapMaxY << ", " << i % kMapMaxY
                          << " differ from the footprints";
            return false;
        }
    return true;
}

// The objectives are unset (222) or on the map.
bool ObjectivesOnTheMap() {
    for (int k = 0; k < kObjectiveCount; ++k) {
        const int x = gScenario.objectiveX[k], y = gScenario.objectiveY[k];
        if ((x == 222 && y == 222) || (x < gMaxX && y < gMaxY)) continue;
        ADD_FAILURE() << "objective " << k << " at " << x << ", " << y;
        return false;
    }
    return true;
}

// The faults of the maps of a sweep, by kind, with the first of each kind;
// ZR_SWEEP_PRINT=1 prints every fault, one a line.
struct SweepFaults {
    MapFaultCounts counts{};
    std::string firsts;

    void Add(const std::string& map) {
        for (const MapFault& f : CheckMapInvariants()) {
            if (std::getenv("ZR_SWEEP_PRINT"))
                std::printf("FAULT %d | %s | %d,%d | %s\n", int(f.kind), map.c_str(), f.x, f.y,
                            f.what.c_str());
            if (!counts[int(f.kind)]++)
                firsts += "\n  " + map + ": " + MapFaultName(f.kind) + " at " +
                          std::to_string(f.x) + ", " + std::to_string(f.y) + ": " + f.what;
        }
    }
    // Known faults not mended yet: no kind may come more often than `known`
    // gives, so a new fault shows at once and a mend can lower the figure.
    void ExpectAtMost(const MapFaultCounts& known) const {
        std::printf("map faults of the sweep: %s\n", MapFaultSummary(counts).c_str());
        for (int k = 0; k < kMapFaultKinds; ++k)
            EXPECT_LE(counts[k], known[k]) << MapFaultName(MapFaultKind(k)) << firsts;
    }
};

// The invariants every generated map keeps besides those of the map check.
bool MapKeepsItsInvariants() {
    return OutsideIsClear() && ObjectivesOnTheMap() && WetRoadsHaveBridges() &&
           StreamArmsMeetWater() && RoadsStayJoined() && BuildingFlagsMatchFootprints();
}

std::string MapName(int region, int width, int height, uint32_t seed) {
    return "region " + std::to_string(region) + " on " + std::to_string(width) + " x " +
           std::to_string(height) + " seed " + std::to_string(seed);
}

// The sweep's extent. Without ZR_SWEEP_SEEDS (the suite's form) every
// region row meets three of the twelve map sizes, turning with the rows so
// that every size meets every kind of row; ZR_SWEEP_SEEDS=N (the long form,
// N=1 under the CTest label "sweep", 20 for the whole check) puts every row
// on every size with N seeds.
struct SweepExtent {
    uint32_t seeds = 1;
    int sizesPerRegion = 3;
};

SweepExtent SweepExtentFromEnvironment() {
    const char* text = std::getenv("ZR_SWEEP_SEEDS");
    if (!text) return {};
    const int seeds = std::atoi(text);
    return {seeds > 1 ? uint32_t(seeds) : 1, 12};
}

// Every region row on maps of every size class finishes and keeps to the
// map and its invariants.
TEST_F(GeneratorSweep, EveryRegionOnEveryMapSize) {
    const SweepExtent extent = SweepExtentFromEnvironment();
    const int widths[] = {20, 40, 80, 160}, heights[] = {20, 80, 200};
    int variant = 0;
    SweepFaults faults;
    for (uint32_t seed = 0; seed < extent.seeds; ++seed)
        for (int region = 0; region < kRegionIdsInUse; ++region)
            for (int size = 0; size < 12; ++size) {
                // The sample's sizes of this row: three in a row of the twelve,
                // starting a size further on with each row.
                if ((size - region % 12 + 12) % 12 >= extent.sizesPerRegion) continue;
                const int width = widths[size / 3], height = heights[size % 3];
                ResetGeneratorState(width, height, 1,
                                    uint32_t(region * 131 + width + height) + seed * 100003);
                SetRegionClimate(region, variant++);
                GenerateMapForRegion(0);
                faults.Add(MapName(region, width, height, seed));
                ASSERT_TRUE(MapKeepsItsInvariants()) << MapName(region, width, height, seed);
            }
    // Faults known, by kind (tiles, ring, arms, buildings, heights,
    // objectives), the whole form's per seed: none are left.
    const MapFaultCounts suite{0, 0, 0, 0, 0, 0}, whole{0, 0, 0, 0, 0, 0};
    MapFaultCounts known = extent.sizesPerRegion == 3 ? suite : whole;
    for (int& k : known)
        k *= int(extent.seeds);
    faults.ExpectAtMost(known);
}

// Rows of every map type and climate, 20 seeds each, in summer and in the
// deep winter of January; the map types without a row of their own (2 and 5)
// are laid on the first row's landscape.
TEST_F(GeneratorSweep, MapTypesAndClimatesOverTwentySeeds) {
    struct Row {
        int region;
        int modCode; // -1: the row's own
    };
    SweepFaults faults;
    const Row rows[] = {{0, -1},  {3, -1},   {21, -1}, {233, -1}, {137, -1}, {2, -1}, {6, -1},
                        {42, -1}, {240, -1}, {87, -1}, {84, -1},  {248, -1}, {0, 2},  {0, 5}};
    for (const Row& row : rows)
        for (int winter = 0; winter < 2; ++winter)
            for (uint32_t seed = 1; seed <= 20; ++seed) {
                ResetGeneratorState(80, 80, 1, seed * 7919 + uint32_t(row.region));
                SetRegionClimate(row.region, 0);
                const int year = RegionBytesOf(row.region)[kRegionYear];
                gScenario.year = uint8_t(year ? year : 43);
                if (winter && gScenario.season != 0 && gScenario.climate != 3) {
                    gScenario.season = 2;
                    gScenario.month = 1;
                    gDeepWinter = 1;
                }
                gWideRiverRequest = RegionBytesOf(row.region)[kRegionWater] == 1;
                gRiverWidthPreset = gWideRiverRequest ? int16_t(seed % 6) : int16_t(-1);
                gBeachRequest = RegionBytesOf(row.region)[kRegionWater] == 2;
                if (row.modCode >= 0) {
                    const int16_t* w = RegionWordsOf(row.region);
                    gFieldLevel = w[kRegionFields];
                    gTerrainModCode = int16_t(row.modCode);
                    gRoadCode = 2;
                    GenerateRandomMap(w[kRegionStreams], w[kRegionHillDensity],
                                      w[kRegionUrbanisation], w[kRegionTreeLevel],
                                      w[kRegionMaxHillHeight], w[kRegionHillBaseSize],
                                      w[kRegionGrass], w[kRegionRough]);
                } else {
                    GenerateMapForRegion(0);
                }
                const std::string map = MapName(row.region, 80, 80, seed) + " mod " +
                                        std::to_string(row.modCode) + " winter " +
                                        std::to_string(winter);
                faults.Add(map);
                ASSERT_TRUE(MapKeepsItsInvariants()) << map;
            }
    faults.ExpectAtMost({0, 0, 0, 0, 0, 0});
}

} // namespace
