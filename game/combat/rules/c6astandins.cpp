/*
 * Both missions return at once and leave the unit unchanged.
 */
#include "combat/rules/c6astandins.h"

void RunAirAttack(int) {}
void FlyBombRun(int) {}
