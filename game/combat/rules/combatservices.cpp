#include "combat/rules/combatservices.h"

#include "data/unitrecord.h"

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

void CrewBailOut(int, int) {}

void SetUnitFxSprite(int, int, int) {}

void SuppressPassengersOfDestroyed(int) {}

int SurvivorsDisperse(int, int, bool) {
    return 0;
}

void AddSmokeToHex(int, int, int) {}

void FireAtHardTarget(int, int, int) {}

void ApplyBlastAroundHex(int, int, int, int, int, int) {}

void ScatterHex(int*, int*, int) {}

void ApplyShellToTerrain(int, int, int, bool) {}

void CollapseBridgeOrCrater(int, int, int) {}

int DetonateExplosiveLoad(int) {
    return 0;
}

void BombardHex(int, int, int, int) {}

void StartBombardment(int, int, int, int) {}

void FireSmokeMission(int, int, int, int) {}

void AiCallArtillery(int, int, int, int) {}

void TurnTowardAttacker(int, int) {}
