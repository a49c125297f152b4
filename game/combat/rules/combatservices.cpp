#include "combat/rules/combatservices.h"

#include "data/unitrecord.h"

int RetreatMove(int, int, int) {
    return -1;
}

void AmmoExplosionBlast(int, int, int) {}

void CrewBailOut(int, int) {}

void SetUnitFxSprite(int, int, int) {}

int SurvivorsDisperse(int, int, bool) {
    return 0;
}

void AiCallArtillery(int, int, int, int) {}

void TurnTowardAttacker(int, int) {}
