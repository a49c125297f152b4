// Which columns of hexes may have had their ground written, and when: the
// ground being everything a movement price reads of a hex (its record's
// flags and height, terrain id, ground tile, mines, wire, dragon's teeth,
// mines found) and how many units stand in it. Every rule that writes any
// of these marks the hex first (or the whole map, after loading a battle or
// building a map); the searches that keep what they read of the ground then
// look again only at the columns marked since they last looked.
//
// A mark only says that a column may have changed: the reader still
// compares the column with its own copy. A write left unmarked, though,
// would let the reader keep what it saw; with ZR_GROUND_CHECK=1 in the
// environment (or SetGroundWritesChecked) the readers compare the unmarked
// columns as well and stop the program when one differs.
#pragma once

#include <cstdint>

#include "data/maprecords.h"

// The clock of the marks: each mark takes a new value.
extern uint32_t gGroundClock;
// The clock when each column's ground, and its count of units, was last
// marked; and when the whole map was.
extern uint32_t gGroundMarked[kMapMaxX];
extern uint32_t gOccupancyMarked[kMapMaxX];
extern uint32_t gWholeGroundMarked;

// Marks the ground of the hex at a table index inside the tables.
inline void MarkGroundWrite(int index) {
    gGroundMarked[index / kMapMaxY] = ++gGroundClock;
}
// Marks every hex: after a load, a new map or writes over many hexes.
void MarkWholeGroundWritten();
// Marks the count of units of the hex at a table index.
inline void MarkOccupancyWrite(int index) {
    gOccupancyMarked[index / kMapMaxY] = ++gGroundClock;
}

// The clock now: a reader that looks at the ground now notes it, and later
// looks again at the columns marked after it.
inline uint32_t GroundClockNow() {
    return gGroundClock;
}
// The last mark of a column's ground, and of its ground or count of units.
inline uint32_t GroundMarkedAt(int column) {
    const uint32_t own = gGroundMarked[column];
    return own > gWholeGroundMarked ? own : gWholeGroundMarked;
}
inline uint32_t GroundOrOccupancyMarkedAt(int column) {
    const uint32_t ground = GroundMarkedAt(column);
    const uint32_t units = gOccupancyMarked[column];
    return ground > units ? ground : units;
}

// Whether readers compare unmarked columns too and stop on a difference.
bool GroundWritesChecked();
void SetGroundWritesChecked(bool on);
// Reports a column that changed unmarked and stops the program.
[[noreturn]] void UnmarkedGroundWrite(const char* table, int index);

// The writable record of a hex inside the tables, marked as written.
inline HexRecord& MutableHexAt(int index) {
    MarkGroundWrite(index);
    return gBlock[index];
}
inline HexRecord& MutableHex(int x, int y) {
    return MutableHexAt(HexIndex(x, y));
}

// The obstacles and found mines of a hex inside the tables, marked as
// written.
inline void SetHexLayer(uint8_t* layer, int index, uint8_t value) {
    MarkGroundWrite(index);
    layer[index] = value;
}
