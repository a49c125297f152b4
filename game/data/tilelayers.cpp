/*
 * Gives the map's layers, labels and name their one storage, which is all zero until other code
 * writes it.
 */
#include "data/tilelayers.h"

int16_t gTerrain[kMapHexes];
int16_t gRiver[kMapHexes];
int16_t gRoad[kMapHexes];
int16_t gPaved[kMapHexes];
int16_t gField[kMapHexes];
int16_t gSmoke[kMapHexes];
int16_t gTerId[kMapHexes];
uint8_t gMine[kMapHexes];
uint8_t gWire[kMapHexes];
uint8_t gDragon[kMapHexes];
uint8_t gMineDetect[kMapHexes];
uint8_t gMapText[kMapTextSize];
char gMapName[100];
