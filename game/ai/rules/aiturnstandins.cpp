/*
 * Drops a pending menu request, whichever side is passed in.
 */
#include "ai/rules/aiturnstandins.h"

#include "data/battlestate.h"

void AiOrdersPhase(int) {
    gMenuRequested = 0;
}
