/*
 * Sets aside the battle work block, zero-filled at program start.
 */
#include "data/battleworkblock.h"

uint8_t gExtraBlock[kExtraBlockSize];
