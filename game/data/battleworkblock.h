// The battle work block: working room of the battle that game files carry
// whole. The op-fire filters (data/opfire.h) keep their slots in it;
// the main menu clears it before a new game.
#pragma once

#include <cstdint>

constexpr int32_t kExtraBlockSize = 986002;

extern uint8_t gExtraBlock[kExtraBlockSize];
