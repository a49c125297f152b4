/*
 * Each routine returns at once, changing no state and ignoring its arguments.
 */
#include "ai/rules/battlehotkeys.h"

void ServeBattleHotkeys() {}

void AiRefreshEveryTenUnits(int, int, int) {}

void TraceStep(int) {}
