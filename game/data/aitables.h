// The computer player's tables: the priority target hexes of each side, each
// side's path option and the headquarters table. The computer player writes
// them as it plans (the main menu rolls the path options of a new game);
// game files carry them so a loaded battle goes on with the same plans.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
// A priority target hex of the computer side (6 bytes).
struct PriorityHex {
    int16_t x, y, value;
};
#pragma pack(pop)
static_assert(sizeof(PriorityHex) == 6);

extern PriorityHex gPri[2][10];
extern uint8_t gMech[2]; // computer path option per side
extern uint8_t gHQ[780]; // carried through files unchanged
