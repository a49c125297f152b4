#include "combat/rules/combatservices.h"

#include "data/unitrecord.h"

void AiCallArtillery(int, int, int, int) {}

void TurnTowardAttacker(int, int) {}
