#include "combat/rules/combatservices.h"

#include "data/unitrecord.h"

void ApplyHitsToSoftTarget(int, int, int, int, int) {}

void DestroyUnit(int unit, int, int) {
    if (!IsUnitSlot(unit)) return;
    gUnit[unit].status = kStatusDestroyed;
    gUnit[unit].men = 0;
}

int RetreatMove(int, int, int) {
    return -1;
}

void ReassignFormationHeadquarters() {}

int DecideOpFire(int, int) {
    return 0;
}

void CloseAssault(int, int, int) {}

void LaySmokeTowards(int, int) {}
