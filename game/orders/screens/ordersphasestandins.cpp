/*
 * Starts the side's turn recording and marks the turn as ended at once, without taking orders.
 */
#include "orders/screens/ordersphasestandins.h"

#include "battle/rules/turnrecorder.h"
#include "data/battlestate.h"

void OrdersPhaseScreen(int16_t side) {
    StartTurnRecording(side);
    gTurnEnded = 1;
}
