/*
 * Empty bodies: calling any of these three changes no state.
 */
#include "combat/rules/airstandins.h"

void FlyGliderLanding(int) {}

void FlyParadrop(int) {}

void FlyBombRun(int) {}
