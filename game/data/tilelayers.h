// The map's per-hex layers besides the hex records, each indexed
// [x * 200 + y]: the tile layers that the map view draws (ground, river,
// road, paved road, field and vegetation, smoke, terrain id), the obstacles
// (mines, barbed wire, dragon's teeth) and the mines each side has found;
// and the map's text labels and name. The map generator and the map editor
// write the tiles, labels and name, which travel in map files too; the
// deployment lays the obstacles, the battle lays smoke and marks the mines
// that are found.
#pragma once

#include <cstdint>

#include "data/maprecords.h"

constexpr int kMapTextSize = 6400;

// Tile layers, 16-bit per hex.
extern int16_t gTerrain[kMapHexes]; // base ground tile
extern int16_t gRiver[kMapHexes];   // river and stream tile
extern int16_t gRoad[kMapHexes];    // road tile
extern int16_t gPaved[kMapHexes];   // paved road tile
extern int16_t gField[kMapHexes];   // field and vegetation tile
extern int16_t gSmoke[kMapHexes];   // smoke sprite
extern int16_t gTerId[kMapHexes];   // terrain id

// Obstacles, a byte per hex.
extern uint8_t gMine[kMapHexes];       // mines present
extern uint8_t gWire[kMapHexes];       // barbed wire
extern uint8_t gDragon[kMapHexes];     // dragon's teeth
extern uint8_t gMineDetect[kMapHexes]; // mines detected

extern uint8_t gMapText[kMapTextSize]; // map text labels
extern char gMapName[100];
