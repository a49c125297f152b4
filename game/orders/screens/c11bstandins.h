// The orders phase screen, which the start-of-turn menu opens. It stands
// here as a notice until the orders phase is built.
#pragma once

#include <cstdint>

// 1 when the orders phase ended the side's turn (END TURN or EXIT GAME).
extern uint8_t gOrdersPhaseOver;

// Shows that the orders phase is not available yet, then ends the turn as
// END TURN would: gOrdersPhaseOver and gTurnEnded 1.
void OrdersPhaseScreen(int side);
