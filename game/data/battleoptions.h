// The battle options that the game shell's set-up screens write and the
// battle driver, purchase and map generation read, with the idle values
// that game initialisation gives them.
#pragma once

#include <cstdint>

extern uint8_t gTimeOfDay;           // 0 "NO MOON" .. 5 "NOON"
extern uint8_t gWaterCondition;      // water level of a generated map
extern int16_t gUrbanisation;        // the urbanisation in use, -1 none
extern uint8_t gRandomRiver;         // a generated map gets a random river
extern uint8_t gAlliedBuy;           // allied nations may be bought
extern uint8_t gCustomMap;           // 0 a generated map, 1 a saved map
extern uint8_t gBuyRestriction;      // the purchase is restricted
extern uint8_t gPurchaseMode;        // 1 for a single battle's purchase
extern uint8_t gHomeNation[2];       // each side's own nation, set on leaving the set-up
extern uint8_t gTimedObjectiveValue; // points of a timed objective being edited, 0 none
extern uint8_t gTournamentGame;      // 1 while a tournament scenario runs
extern uint8_t gSidesLocked;         // the sides' nations may not be changed
extern int16_t gPlanEntryTurn;       // first turn of the artillery and air planner
extern int16_t gPlanBombardTurn;     // turn of the planned bombardment, 0 none
extern uint8_t gEditorPurchase;      // 1 while the scenario editor buys units
extern int16_t gBogDivisor;          // the chance of bogging down is divided by it
extern int16_t gBaseGroundType;      // terrain type of a new map's ground (up to 534)
// The player's urbanisation, which outside campaigns replaces the picked
// one; -1 none.
extern int16_t gUrbanisationOverride;
// Alignment code of each side (0..4): which set of figure pictures its
// foot units and gun crews are drawn with.
extern uint8_t gSideAlignment[2];
// The slot of the game being played (saved and PBEM games), -1 none.
extern int16_t gGameSlot;
