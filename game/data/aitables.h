// The computer player's tables: the priority target hexes of each side, each
// side's path option and the headquarters table. The computer player writes
// them as it plans (the main menu rolls the path options of a new game);
// game files carry them so a loaded battle goes on with the same plans.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
// A priority (pre-registered) target hex of a side (6 bytes): artillery
// aimed at it lands sooner and truer.
struct PriorityTarget {
    uint8_t used;  // 1: the record holds a hex
    uint8_t shown; // 1 while the side's fire-order markers are shown
    int16_t x, y;
};
#pragma pack(pop)
static_assert(sizeof(PriorityTarget) == 6);

constexpr int kPriorityTargetsPerSide = 10;
extern PriorityTarget gPri[2][kPriorityTargetsPerSide];
// True when one of the side's ten priority target records is in use and
// holds hex (x, y); every record counts, whatever the side's limit.
bool IsRegisteredHex(int side, int x, int y);
extern uint8_t gMech[2]; // computer path option per side
extern uint8_t gHQ[780]; // carried through files unchanged
