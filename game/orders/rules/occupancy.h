// How many units stand in each hex, and the queries on the units of a hex.
#pragma once

#include <cstdint>

#include "data/maprecords.h"

// Units per hex [x * 200 + y] as BuildOccupancyMap last counted them; the
// movement price reads it and never rebuilds it. Scratch, never saved.
// Whoever writes it besides the build notes it (NoteOccupancyWritten).
extern uint8_t gOccupancy[kMapHexes];

// Counts every unit slot below gUnitCount standing on the map (in use or
// not); a wreck of the computer's side counts twice when the map is built
// for that side, so the computer steers around its own wrecks.
// A build moves only the counts of the slots whose hex or weight changed
// since the last one, unless the counts were noted as written since.
void BuildOccupancyMap(int side);
// Tells the next build that gOccupancy was written outside the builds, so
// that it counts every slot afresh.
void NoteOccupancyWritten();
// Units in use standing in the hex; the second counts only those the enemy sees.
int CountUnitsAtHex(int x, int y);
int CountVisibleUnitsAtHex(int x, int y);
// The lowest unit in use standing in the hex; -1 when none or off the tables.
int FindUnitAtHex(int x, int y);
// The count of the hex; 0 outside the tables.
int OccupancyAt(int x, int y);
