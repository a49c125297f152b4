// Direct access to a hex's record and table index for the generator passes,
// which work on hexes already known to lie inside the tables.
#pragma once

#include "data/maprecords.h"

inline int HexIndex(int x, int y) {
    return x * kMapMaxY + y;
}

inline HexRecord& MutableHex(int x, int y) {
    return gBlock[HexIndex(x, y)];
}

// True for a hex inside the map's own columns and rows.
inline bool IsOnMapArea(int x, int y) {
    return x >= 0 && y >= 0 && x < gMaxX && y < gMaxY;
}

// True for a hex of the map inside its border ring.
inline bool IsInnerHex(int x, int y) {
    return x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2;
}
