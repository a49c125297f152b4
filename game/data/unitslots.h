// Taking and freeing unit slots, counting and walking a side's units, and
// the status text of the panels and the status line.
#pragma once

#include <cstdint>

// A free, cleared slot for the side (not yet in use), or -1.
int16_t AllocateUnit(int side);
// Units in use of the side (side < 0: both); recomputes gUnitCount.
int CountUnits(int side);
int16_t FirstUnitOfSide(int side);
int16_t NextUnitSlotOfSide(int side, int from, bool wrap);
// Written into one buffer that each call overwrites.
const char* UnitStatusText(int unit, bool withSpeed);
// The word of a status 0..9 (7 "Buttoned", 8 "Immobilised", 9 "Passenger");
// an empty text for any other value.
const char* StatusWord(int status);
bool IsArmouredVehicle(int unit);
bool IsWaterHex(int x, int y);
