// The listed units of each side filed by blocks of hexes of the place each
// is measured from, kept between the nearest-enemy queries so that a query
// measures only the blocks that could hold an enemy nearer than the nearest
// found so far.
#pragma once

#include "ai/rules/enemylists.h"
#include "data/maprecords.h"

#include <algorithm>
#include <cstdint>

// Blocks of 8 x 8 hexes over the map tables; places outside the tables (off
// the map) share one more block.
constexpr int kEnemyCellShift = 3;
constexpr int kEnemyCellSize = 1 << kEnemyCellShift;
constexpr int kEnemyCellsX = (kMapMaxX + kEnemyCellSize - 1) / kEnemyCellSize;
constexpr int kEnemyCellsY = (kMapMaxY + kEnemyCellSize - 1) / kEnemyCellSize;
constexpr int kEnemyCellOutside = kEnemyCellsX * kEnemyCellsY;

// Each cell's entries form a chain: head[cell] is the first entry (an index
// into the side's list, -1 for none), next[entry] the one after it. Beside
// each entry, x and y hold the place it is measured from as filed.
// `riders` lists the entries measured from another slot than their own
// (loaded units), `helicopters` those of a helicopter class.
struct EnemyCells {
    const int16_t* head;
    const int16_t* next;
    const int16_t* x;
    const int16_t* y;
    const int16_t* riders;
    int riderCount;
    const int16_t* helicopters;
    int helicopterCount;
};

// The cells of the side's listed units (`listed`, just taken from
// UnitSlotsOfSide). Filed again when the lists were made again; brought up
// to date from the notes of written places (data/unitplaces.h) since the
// last use. With ZR_CHECK_ENEMY_CELLS set, every use compares the filed
// place of every entry with its place now and stops the program on a
// place written unnoted.
EnemyCells CellsOfSide(int side, const SideSlots& listed);

// The block of a hex; kEnemyCellOutside outside the map tables.
inline int EnemyCellOf(int x, int y) {
    if (x < 0 || y < 0 || x >= kMapMaxX || y >= kMapMaxY) return kEnemyCellOutside;
    return (y >> kEnemyCellShift) * kEnemyCellsX + (x >> kEnemyCellShift);
}

// The fewest hexes from hex (ux, uy) to any hex of block (cx, cy): at least
// its rows away, and at least half the doubled columns and the rows
// together (the hex distance grows with both).
inline int EnemyCellBound(int cx, int cy, int ux, int uy) {
    const int x0 = cx * kEnemyCellSize, y0 = cy * kEnemyCellSize;
    const int rows = std::max({0, y0 - uy, uy - (y0 + kEnemyCellSize - 1)});
    const int columns = std::max({0, x0 - ux, ux - (x0 + kEnemyCellSize - 1)});
    const int doubled = columns > 0 ? 2 * columns - 1 : 0;
    return std::max(rows, (doubled + rows) / 2);
}
