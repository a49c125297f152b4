/*
 * Defines the map tables and the constant records that out-of-range reads return.
 */
#include "data/maprecords.h"

ObjectLocation gLoc[kMaxObjects];
HexRecord gBlock[kMapHexes];
HexEdge gEdge[kMapHexes];
int32_t gMaxX = kMapMaxX;
int32_t gMaxY = kMapMaxY;

const HexRecord gNoHex{};
const ObjectLocation gNowhere{-1, -1, 0, {-1, -1}, {0, 0}, 0, -1, 0, 0};
