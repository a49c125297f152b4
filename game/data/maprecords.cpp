#include "data/maprecords.h"

ObjectLocation gLoc[kMaxObjects];
HexRecord gBlock[kMapHexes];
HexEdge gEdge[kMapHexes];
int32_t gMaxX = kMapMaxX;
int32_t gMaxY = kMapMaxY;

const HexRecord& HexAt(int x, int y) {
    static const HexRecord kNoHex{};
    if (!IsHexInTables(x, y)) return kNoHex;
    return gBlock[x * kMapMaxY + y];
}

const ObjectLocation& LocationOf(int index) {
    static const ObjectLocation kNowhere{-1, -1, 0, {-1, -1}, {0, 0}, 0, -1, 0, 0};
    if (!IsObjectIndex(index)) return kNowhere;
    return gLoc[index];
}
