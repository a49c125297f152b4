/*
 * Holds the generator's shared variables and the lookups on them. The passes read the levels and
 * switches directly as globals, while the sector grids are reached through SectorCellOf, which
 * turns a hex into a cell index. The record of the last map is kept apart from the one-shot
 * options, and the battle getters read the scenario header.
 */
#include "mapgen/rules/mapgenstate.h"

#include <cstring>

#include "data/scenario.h"

int16_t gStreamsMarshLevel = 0;
int16_t gHillDensity = 0;
int16_t gUrbanLevel = 0;
int16_t gTreeLevel = 0;
int16_t gRoughLevel = 0;
int16_t gFieldLevel = 0;
int16_t gMudLevel = 0;
int16_t gOrchardLevel = 0;
int16_t gRiverTrees = 0;
int16_t gRiverMarsh = 0;
int16_t gRiverMud = 0;
int16_t gRiverRough = 0;
int16_t gLakeLevel = 0;
int16_t gMarshLevel = 0;
int16_t gRoadCode = 0;
int16_t gTerrainModCode = 0;

uint8_t gArid = 0;
uint8_t gSavannah = 0;
uint8_t gAridStart = 0;
uint8_t gSavannahStart = 0;
uint8_t gWinterMapFlag = 0;
int16_t gClimateCode = 0;
int16_t gWideRiverRequest = 0;
uint8_t gBeachRequest = 0;
uint8_t gRiverAlongEdge = 0;
// -1 stands for none here because 0 is itself a valid preset.
int16_t gRiverWidthPreset = -1;
int16_t gSettlementOption = -1;
uint8_t gDeepWinter = 0;
int16_t gRailwayChance = 0;

uint8_t gJungleMap = 0;
uint8_t gUrbanBattle = 0;
int16_t gBigCity = 0;
int16_t gBuildingPlacerMode = 0;
int16_t gPavingType = 47;
int32_t gDesertIcons = 0;

uint8_t gCityGridMark[kMapHexes];
uint8_t gSectorPlan[kSectorCells];
uint8_t gSectorMark[kSectorCells];
LastGenerationRecord gLastGeneration = {0, 0, 0, 0, -1, -1, {}};

int SectorCellOf(int x, int y) {
    if (x < 0 || y < 0) return -1;
    // Hex (37, 52) gives 3 * 8 + 5 = 29. Negatives are refused beforehand because division
    // truncates towards zero, which would put x = -5 in column 0.
    const int cell = (x / 10) * 8 + y / 10;
    return cell < kSectorCells ? cell : -1;
}

uint8_t SectorPlanAt(int x, int y) {
    const int cell = SectorCellOf(x, y);
    return cell < 0 ? 0 : gSectorPlan[cell];
}

uint8_t SectorMarkAt(int x, int y) {
    const int cell = SectorCellOf(x, y);
    return cell < 0 ? 0 : gSectorMark[cell];
}

void MarkSectorLaid(int x, int y) {
    const int cell = SectorCellOf(x, y);
    if (cell >= 0) gSectorMark[cell] = kSectorLaid;
}

void ResetLastGenerationRecord() {
    gLastGeneration = {0, 0, 0, 0, -1, -1, {}};
}

// Reads the record, not the one-shot gDeepWinter, so the answer is false after
// ResetLastGenerationRecord.
bool IsWinterBattle() {
    return gLastGeneration.deepWinter == 1;
}

int BattleSeason() {
    return gScenario.season;
}
int BattleMonth() {
    return gScenario.month;
}
int BattleTheatre() {
    return gScenario.climate;
}
int BattleRegion() {
    return gScenario.location;
}

bool IsRegionListA(int region) {
    return IsOneOf(region, {20, 34, 72, 145, 148, 153, 155, 159, 161, 171, 174});
}

bool IsRegionListB(int region) {
    return IsOneOf(region, {140, 143, 146, 150, 151, 154, 162});
}
