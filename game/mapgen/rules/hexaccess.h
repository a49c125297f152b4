// Where a hex lies for the generator passes (its index and writable record
// are the map records' HexIndex and MutableHex).
#pragma once

#include "data/maprecords.h"

// True for a hex inside the map's own columns and rows.
inline bool IsOnMapArea(int x, int y) {
    return x >= 0 && y >= 0 && x < gMaxX && y < gMaxY;
}
