/*
 * Turns one inner hex at height 0 or more into a wooden or stone building by overwriting its
 * record and emptying its field layer; other hexes stay unchanged.
 */
#include "mapgen/rules/buildingplacerstandin.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"

void PlaceBuilding(int x, int y, int kind) {
    if (x < 1 || y < 1 || x > gMaxX - 2 || y > gMaxY - 2) return;
    HexRecord& h = MutableHex(x, y);
    if (h.height < 0) return;
    const bool wooden = kind == 2 || kind == 9;
    h.flags = wooden ? kHexWoodenBuilding : kHexStoneBuilding;
    h.obstacleHeight = wooden ? 6 : 8;
    h.density = wooden ? 40 : 60;
    gField[HexIndex(x, y)] = -1;
}
