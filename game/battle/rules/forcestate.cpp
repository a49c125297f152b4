/*
 * Holds one byte for each side, both 0 at the start.
 */
#include "battle/rules/forcestate.h"

uint8_t gForceBroken[2] = {0, 0};
