// The per-hex terrain builders: each turns one hex into one kind of ground
// (hill levels, rough, grass, water, swamp, snow, sand, earth, paving, mud,
// fields) with the look of the battle's season, theatre and region. Every
// builder takes a hex inside the map tables; the builders marked dry only
// leave a hex of negative height wholly unchanged.
#pragma once

#include <cstdint>

// A height in tenths of a level as its level 0..15.
int HeightLevel(int height);
// A ground tile of a terrain type: one of its variants of its tile set.
int RandomTerrainTile(int type);
// The row of a family for a height level 0..15 (the family's own first row
// for level 0); a level the family has no row for takes its highest row
// below it.
int LevelRow(int family, int level);
// Writes a ground tile of `type` and the terrain id into the hex.
void SetHexType(int x, int y, int type);

void BuildHillHex(int levelIndex, int x, int y, int hillDensity);
bool IsHexWithinHeight(int x, int y, int limit);
void SetHillLevelTile(int x, int y, int level);
void BuildRoughHex(int x, int y, int roughFamily);
void BuildHighGrassHex(int x, int y); // dry only
void BuildGrassHex(int x, int y);     // dry only
void BuildWaterHex(int x, int y);
void BuildSwampHex(int x, int y);                   // dry only
void BuildWinterCoverHex(int x, int y, int family); // dry only
void BuildFieldHex(int fieldFamily, int x, int y);
void BuildContourClearHex(int x, int y); // dry only
void BuildMudOrEarthHex(int x, int y);   // dry only
void BuildGroundPatchHex(int x, int y);  // dry only
void BuildBankSwampHex(int x, int y);    // dry only
void PlantTreesOnHex(int x, int y);
// Simple covers, dry only.
void BuildMudHex(int x, int y);
void BuildImpassableHex(int x, int y);
void BuildVolcanicSandHex(int x, int y);
void BuildRedSandHex(int x, int y);
void BuildGreySandHex(int x, int y);
void BuildRedEarthHex(int x, int y);
void BuildBareEarthHex(int x, int y);
void BuildForestFloorHex(int x, int y);
void BuildBeachSandHex(int x, int y);
void BuildBrickCobblesHex(int x, int y);
void BuildStoneCobblesHex(int x, int y);
void BuildShortGrassHex(int x, int y);
void BuildLongGrassHex(int x, int y);
