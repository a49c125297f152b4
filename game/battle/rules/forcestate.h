// Battle-flow state that morale, rout and surrender read, until the battle
// driver that sets it is built.
#pragma once

#include <cstdint>

// One byte a side: 1 once the side's force has broken. The end-of-battle
// test sets it; nothing sets it yet.
extern uint8_t gForceBroken[2];
