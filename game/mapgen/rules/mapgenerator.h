// The random map generator's driver and its first and last steps: clearing
// the map, the sector grids with the first objective, and the border ring.
#pragma once

#include <cstdint>

void GenerateRandomMap(int streamsMarsh, int hillDensity, int urbanisation, int treeLevel,
                       int maxHillHeight, int hillBaseSize, int grassLevel, int roughLevel);
// The eleven levels the passes read from generator globals (fields, road
// and terrain modifier codes, river trees, marsh, mud and rough, mud,
// orchards, lakes, marsh) loaded from the region's table rows.
void LoadRegionLevels(int region);
// Loads the generator variables of the battle's map region and generates;
// the objectives are those the generator placed.
void GenerateMapOfRegion();
// The same, then the view recentred when `centreView` is not 0 and, outside
// the scenario editor, the objectives placed anew.
void GenerateMapForRegion(uint8_t centreView);
void ClearMap();
void ResetMapSectors();
void SetMapBorder();
void PickSummerGroundType();
void PickDesertGroundType();
// The generator's last steps over a built map (also after the map builders
// changed it): water and stream finishing, hex edges, the border ring,
// bridges for roads on wet ground, road tiles joined to their neighbours,
// building footprints.
void FinishMapTables();

// The river width of a river-crossing map (0: no width step): from the
// campaign, the preset, the map width or the player's key. The key it read
// stays in gRiverWidthKey (0 none) for the bridge test.
int ChooseRiverWidth();
extern int16_t gRiverWidthKey;
// The width a key gives: a digit d gives d + 1, anything else (a click
// reads as 0) 1.
int RiverWidthOfKey(int key);
// Whether the bridges over the river go: in a campaign four times in five;
// otherwise a river-width digit 0..2 keeps them two times in three.
bool ShouldClearRiverBridges();
