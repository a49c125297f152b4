/*
 * Stores the computer player's tables and finds target hexes by linear scan.
 */
#include "data/aitables.h"

PriorityTarget gPri[2][kPriorityTargetsPerSide];
uint8_t gMech[2];
uint8_t gHQ[780];

bool IsRegisteredHex(int side, int x, int y) {
    // Any other side would index outside gPri's two rows.
    if (side != 0 && side != 1) return false;
    for (const PriorityTarget& record : gPri[side])
        if (record.used && record.x == x && record.y == y) return true;
    return false;
}
