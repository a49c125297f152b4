// The computer's half of a side's turn: goal hex, reaction turns and
// releases, the fire sweeps, the move rounds, calls for fire, way-points and
// rallies, for every formation under computer control.
#pragma once

#include "ai/rules/unitorders.h"

#include <cstdint>

// How often the move rounds have given the unit now examined its movement
// orders in this decision; 111 stops the repetition.
extern int16_t gAiRepeatCount;

// The computer's orders for the side's formations under its control. A
// human side runs through it too: only its formations that the player put
// under computer control act. The move rounds give the units `unitOrders`
// (a test answers with its own).
void AiOrdersPhase(int side, int (*unitOrders)(int unit) = AiUnitOrders);
