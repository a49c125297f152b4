#include "orders/screens/ordersphase.h"

#include "battle/rules/turnrecorder.h"
#include "data/battlestate.h"
#include "shell/screens/shellscreens.h"

uint8_t gOrdersPhaseOver = 0;

void OrdersPhaseScreen(int side) {
    StartTurnRecording(side);
    ShowNotAvailable("The orders phase");
    gOrdersPhaseOver = 1;
    gTurnEnded = 1;
}
