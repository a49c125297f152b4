#include "combat/rules/combatservices.h"

#include "data/unitrecord.h"

int DecideOpFire(int, int) {
    return 0;
}

void CloseAssault(int, int, int) {}

void BombardHex(int, int, int, int) {}

void StartBombardment(int, int, int, int) {}

void AiCallArtillery(int, int, int, int) {}

void TurnTowardAttacker(int, int) {}
