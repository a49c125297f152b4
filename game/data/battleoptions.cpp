/*
 * Option storage with constant initialisers, so every idle value is in place before any other code
 * runs.
 */
#include "data/battleoptions.h"

uint8_t gTimeOfDay = 5;
uint8_t gWaterCondition = 0;
int16_t gUrbanisationOverride = -1;
int16_t gUrbanisation = -1;
uint8_t gRandomRiver = 0;
uint8_t gAlliedBuy = 0;
uint8_t gCustomMap = 0;
uint8_t gBuyRestriction = 0;
uint8_t gPurchaseMode = 1;
uint8_t gHomeNation[2] = {0, 0};
uint8_t gTimedObjectiveValue = 0;
uint8_t gTournamentGame = 0;
uint8_t gSidesLocked = 0;
int16_t gPlanEntryTurn = 1;
int16_t gPlanBombardTurn = 0;
uint8_t gEditorPurchase = 0;
// Must stay nonzero, since the chance of bogging down is divided by it.
int16_t gBogDivisor = 60;
int16_t gBaseGroundType = 1;
uint8_t gSideAlignment[2] = {0, 0};
int16_t gGameSlot = -1;
