/*
 * Holds the storage for the flags that the combat rules share, with the values they have at
 * program start, and one function that puts them back. The starting values and the reset agree, so
 * a flag added here needs a line in both places.
 */
#include "combat/rules/combatflags.h"

uint8_t gShotAmmo = 0;
uint8_t gLastAmmoType = 0;
uint8_t gClusterStrike = 0;
uint8_t gBombardmentHits = 0;
uint8_t gAirAttackUnderway = 0;
uint8_t gAirMissionFlying = 0;
uint8_t gFiringRevealed = 0;
uint8_t gFiredThisOrder = 0;
uint8_t gHitChancePreview = 0;
int16_t gShotRange = 0;
int16_t gCurrentFirer = -1;
uint8_t gStopFiring = 0;
uint8_t gAreaFireActive = 0;
uint8_t gInterruptFlag = 0;
uint8_t gSelectedWeaponSlot = 0;
uint8_t gStandoffAttack = 0;
uint8_t gMissileReaction = 0;
uint8_t gActionTaken = 0;
uint8_t gRoundSpent = 0;
uint8_t gBombardmentActive = 0;
uint8_t gBombardHexActive = 0;
uint8_t gNoAmmoUse = 0;
uint8_t gBlastAtDistance = 0;
uint8_t gPlannerAreaFire = 0;
uint8_t gEvasionUnderway = 0;
uint8_t gDestroying = 0;
uint8_t gRoutPhaseActive = 0;
uint8_t gComputerFire = 0;
uint8_t gAiUnitDone = 0;

// The firer goes back to -1 because 0 is a unit's index. gNoAmmoUse is cleared with the rest, so a
// battle option has to be set after this call.
void ClearCombatFlags() {
    gShotAmmo = gLastAmmoType = gClusterStrike = gBombardmentHits = 0;
    gAirAttackUnderway = gFiringRevealed = gFiredThisOrder = gHitChancePreview = 0;
    gShotRange = 0;
    gCurrentFirer = -1;
    gStopFiring = gAreaFireActive = gInterruptFlag = 0;
    gSelectedWeaponSlot = gStandoffAttack = gMissileReaction = 0;
    gActionTaken = gRoundSpent = gBombardmentActive = gBombardHexActive = gNoAmmoUse = 0;
    gBlastAtDistance = gPlannerAreaFire = gEvasionUnderway = gDestroying = 0;
    gRoutPhaseActive = gAirMissionFlying = gComputerFire = gAiUnitDone = 0;
}
