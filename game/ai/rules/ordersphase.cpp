#include "ai/rules/ordersphase.h"

#include "data/battlestate.h"

int16_t gAiRepeatCount = 0;

// Gives no orders yet; clears gMenuRequested as the whole phase does.
void AiOrdersPhase(int) {
    gMenuRequested = 0;
}
