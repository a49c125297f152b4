/*
 * Defines TurnTowardAttacker, which takes two integers and changes no state.
 */
#include "combat/rules/combatservices.h"

#include "data/unitrecord.h"

void TurnTowardAttacker(int, int) {}
