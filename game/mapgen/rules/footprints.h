// Building footprints: the building tiles of the map turned into the hex
// properties the rules read (building flags, obstacle heights, densities and
// heights of every hex a building's picture covers).
#pragma once

// Applies the footprints of every building tile of the map; a hex no
// building covers any more loses its building properties. Does nothing when
// the memory pool cannot give the work grid.
void ApplyBuildingFootprints();

// The footprint row of a building tile and its kind (1 wooden, 2 stone);
// false for a tile of no building set.
bool BuildingFootprintOf(int tile, int* row, int* kind);
// Water, a stream, marsh or ground below the water's level: no house stands
// there, and a footprint reaching over it builds nothing on it.
bool IsWetGround(int x, int y);
// True when cell 0..11 of footprint row 0..59 is covered.
bool FootprintCell(int row, int cell);
