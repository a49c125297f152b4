// Rout-phase state that the end-of-turn rout step will own; it stands here
// until that step is built.
#pragma once

#include <cstdint>

// 1 while the rout step of the end of turn moves retreating units.
extern uint8_t gRoutPhaseActive;
