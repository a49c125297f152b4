// Battle-flow state that morale, rout and surrender read.
#pragma once

#include <cstdint>

// One byte a side: 1 once the side's force has broken. The end-of-battle
// test sets it; a new battle clears it.
extern uint8_t gForceBroken[2];
