// Op-fire (reaction fire) rules: each unit slot has a 25-byte filter in the
// battle work block, and a player keeps three named schemes of rules in the
// file "\game data\opfire.INI" (sections opfire1 .. opfire3).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct OpFireFilter {
    uint8_t active;           // 0
    uint8_t armourMin;        // 1: smallest armour of an armoured target
    uint8_t armourMax;        // 2: largest armour of an armoured target
    uint8_t range[4];         // 3: armoured vehicles, infantry, soft vehicles, anti-tank guns
    int16_t overwatchX;       // 7: -1 none
    int16_t overwatchY;       // 9
    int16_t overwatchRadius;  // 11: hexes around the overwatch hex, 0 that hex only
    uint8_t engage[4];        // 13: armoured vehicles, infantry, soft vehicles, anti-tank guns
    uint8_t antiAircraftHold; // 17
    uint8_t rest[7];          // 18..24
};
#pragma pack(pop)
static_assert(sizeof(OpFireFilter) == 25);
static_assert(offsetof(OpFireFilter, range) == 3);
static_assert(offsetof(OpFireFilter, overwatchX) == 7);
static_assert(offsetof(OpFireFilter, overwatchRadius) == 11);
static_assert(offsetof(OpFireFilter, engage) == 13);
static_assert(offsetof(OpFireFilter, antiAircraftHold) == 17);

// The filter of a unit slot 0..999 (from byte 2 of the battle work block);
// null for any other slot.
OpFireFilter* OpFireFilterOf(int unit);
// Clears the filter of a unit slot 0..999: inactive, every armour, range
// and circle field 0, no overwatch hex (-1, -1), radius 0; the reserved
// bytes are kept. Any other slot is left alone.
void ClearUnitOpFireFilter(int unit);
// Clears the filter of every unit slot.
void ClearAllOpFireFilters();

// Reads scheme 1..3 into the filter (missing keys take their defaults) and
// makes it a fresh one: inactive, no overwatch hex, radius 0. Any other
// scheme leaves the filter as it is.
void ReadOpFireSettings(int scheme, OpFireFilter& filter);
// Writes the filter as scheme 1..3; any other scheme writes nothing.
// False when the file could not be written.
bool WriteOpFireSettings(int scheme, const OpFireFilter& filter);
