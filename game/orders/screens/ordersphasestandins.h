// Stand-in for the orders phase until its screen is built: the side's turn
// is recorded from its start and ends at once.
#pragma once

#include <cstdint>

// Starts the recording of the side's turn and ends the turn (gTurnEnded 1).
void OrdersPhaseScreen(int16_t side);
