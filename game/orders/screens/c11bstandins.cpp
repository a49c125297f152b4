/*
 * Shows a notice, then sets both end flags so the turn passes on.
 */
#include "orders/screens/c11bstandins.h"

#include "data/battlestate.h"
#include "shell/screens/shellscreens.h"

uint8_t gOrdersPhaseOver = 0;

void OrdersPhaseScreen(int) {
    ShowNotAvailable("The orders phase");
    gOrdersPhaseOver = 1;
    gTurnEnded = 1;
}
