#include "combat/rules/airstandins.h"

int TryStandOffAttack(int) {
    return 0;
}

void FlyGliderLanding(int) {}

void FlyParadrop(int) {}

void FlyBombRun(int) {}
