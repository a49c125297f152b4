// Stand-in for the orders phase until its screen is built: the side's turn
// is recorded from its start, a notice says the screen is not there yet,
// and the turn ends as END TURN would end it.
#pragma once

#include <cstdint>

// 1 when the orders phase ended the side's turn (END TURN or EXIT GAME).
extern uint8_t gOrdersPhaseOver;

// Starts the recording of the side's turn, shows that the orders phase is
// not available yet, then ends the turn: gOrdersPhaseOver and gTurnEnded 1.
void OrdersPhaseScreen(int side);
