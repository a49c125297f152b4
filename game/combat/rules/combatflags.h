// Flags that couple the combat rules within one call chain (not saved).
#pragma once

#include <cstdint>

extern uint8_t gShotAmmo;          // ammunition type of the shot being assessed or fired
extern uint8_t gLastAmmoType;      // the type the last ammunition choice of a shot gave
extern uint8_t gClusterStrike;     // 1 while a cluster-munition strike fires
extern uint8_t gBombardmentHits;   // 1 while a bombardment's hits are resolved
extern uint8_t gAirAttackUnderway; // 1 while an air attack runs
extern uint8_t gAirMissionFlying;  // 1 while a spotting flight of the side's missions runs
extern uint8_t gFiringRevealed;   // 1 while the spotting of a unit that has just fired is refreshed
extern uint8_t gFiredThisOrder;   // set by the fire command after its first shot of an order
extern uint8_t gHitChancePreview; // 1 while a hit chance is only shown: its draws are neutral
extern int16_t gShotRange;        // range in hexes of the last direct fire, 99 for an aircraft
extern int16_t gCurrentFirer;     // the unit whose fire order is being resolved, -1 none
extern uint8_t gStopFiring; // 1 stops the firer's remaining slots (panic, a target breaking off)
extern uint8_t gAreaFireActive;     // 1 around an area-fire order
extern uint8_t gActionTaken;        // 1 once a unit fired or moved; the orders phase clears it
extern uint8_t gRoundSpent;         // 1 once the slot now firing has spent its round
extern uint8_t gBombardmentActive;  // 1 while a bombardment's shells fall
extern uint8_t gBombardHexActive;   // 1 while an area bombardment of a hex resolves
extern uint8_t gNoAmmoUse;          // 1: no ammunition is spent (a battle option)
extern uint8_t gSelectedWeaponSlot; // 0 every slot fires; 1..4 only slot n - 1
extern uint8_t gStandoffAttack;     // 1 during an air strike's stand-off attack: no slot fires
extern uint8_t gMissileReaction;    // 1 during the spotting pass a missile launch starts
extern uint8_t gInterruptFlag;      // 1 breaks off the current action (a move under way)
extern uint8_t gBlastAtDistance;    // 1 while a blast reaches a unit from outside its hex
extern uint8_t gPlannerAreaFire;    // 1 around a fire order at a planned area
extern uint8_t gEvasionUnderway;    // 1 while a helicopter evades
extern uint8_t gDestroying;         // 1 while a unit is being destroyed
extern uint8_t gRoutPhaseActive;    // 1 while the rout step of the end of turn runs
extern uint8_t gComputerFire;       // 1 while the computer's orders phase gives a fire order
extern uint8_t gAiUnitDone;         // 1: the unit now ordered by the computer gets no more orders

// Puts every flag above back to 0 and the firer to none (a new battle, a test).
void ClearCombatFlags();
