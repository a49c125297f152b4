// The random map generator's variables and one-shot options: the levels the
// passes read, the options a battle location picker leaves for the next map,
// the sector grids and the record of the options the last map was made with.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "data/maprecords.h"

// Levels of the passes (16-bit; filled by GenerateMapForRegion or the map
// generator screen, several scaled to the map size by the driver).
extern int16_t gStreamsMarshLevel;
extern int16_t gHillDensity;
extern int16_t gUrbanLevel;
extern int16_t gTreeLevel;
extern int16_t gRoughLevel;
extern int16_t gFieldLevel;
extern int16_t gMudLevel;
extern int16_t gOrchardLevel;
extern int16_t gRiverTrees;
extern int16_t gRiverMarsh;
extern int16_t gRiverMud;
extern int16_t gRiverRough;
extern int16_t gLakeLevel;
extern int16_t gMarshLevel;
extern int16_t gRoadCode;
extern int16_t gTerrainModCode; // 0..7

// Terrain looks and one-shot options of the location pickers; the driver
// consumes them (gUrbanisation, the picked urbanisation, lives with the
// battle options).
extern uint8_t gArid;
extern uint8_t gSavannah;
// The terrain looks the generator screens start from, and the winter-map
// look; the scenario editor sets them before it generates a map.
extern uint8_t gAridStart;
extern uint8_t gSavannahStart;
extern uint8_t gWinterMapFlag;
extern int16_t gClimateCode; // 1..3 season, 96..99 theatre; 0 none
extern int16_t gWideRiverRequest;
extern uint8_t gBeachRequest;
extern uint8_t gRiverAlongEdge;   // the battle river is laid by the stream pass
extern int16_t gRiverWidthPreset; // 0..9, -1 none
extern int16_t gSettlementOption; // -1 none; 255 no roadside banks or road hedgerows
extern uint8_t gDeepWinter;
extern int16_t gRailwayChance; // percent

// Switches the driver sets for the passes and the battle.
extern uint8_t gJungleMap;          // the theatre is 3
extern uint8_t gUrbanBattle;        // urbanisation 5 or more after scaling
extern int16_t gBigCity;            // urbanisation above 7
extern int16_t gBuildingPlacerMode; // 0 for the generator, 1 for the map edit screen
extern int16_t gPavingType;         // terrain of paved town ground: 47, 483 or 482
extern int32_t gDesertIcons;        // units drawn with their desert icons

// Per hex: the city-grid mark of the building placer, [x * 200 + y].
extern uint8_t gCityGridMark[kMapHexes];

// Sectors of 10 x 10 hexes, 10 columns x 8 rows, cell (x / 10) * 8 + y / 10.
constexpr int kSectorCells = 80;
enum SectorPlan : uint8_t { kSectorFree = 0, kSectorNoStreams = 1, kSectorBesideObjective = 2 };
constexpr uint8_t kSectorLaid = 3;
extern uint8_t gSectorPlan[kSectorCells]; // the plan grid
extern uint8_t gSectorMark[kSectorCells]; // 3 where a stream, road, town or city was laid
// The cell of a hex; -1 outside the grids.
int SectorCellOf(int x, int y);
// The plan or mark of the hex's sector; a hex outside the grids reads 0.
uint8_t SectorPlanAt(int x, int y);
uint8_t SectorMarkAt(int x, int y);
// Marks the hex's sector laid (nothing outside the grids).
void MarkSectorLaid(int x, int y);

// The one-shot options the last map was generated with.
struct LastGenerationRecord {
    uint8_t arid;
    uint8_t savannah;
    uint8_t deepWinter;
    int16_t climateCode;
    int16_t settlementOption;
    int16_t urbanisation;
    char locationName[110];
};
extern LastGenerationRecord gLastGeneration;
// Empties the record: bytes 0, the climate code 0, the settlement option and
// urbanisation -1, the name empty.
void ResetLastGenerationRecord();
// The deep-winter mark kept for the battle.
bool IsWinterBattle();

// The battle's season, month, theatre and region from the scenario header.
enum Season { kSeasonDesert = 0, kSeasonSummer = 1, kSeasonWinter = 2 };
int BattleSeason();
int BattleMonth();
int BattleTheatre();
int BattleRegion();
constexpr int kJungleTheatre = 3;

// True when `value` is one of `set`.
inline bool IsOneOf(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value) return true;
    return false;
}

// The two region lists whose rules act in the desert.
bool IsRegionListA(int region);
bool IsRegionListB(int region);
