/*
 * Storage for mission planning; ClearBattleState puts the two turns back, not the zones.
 */
#include "data/airmissions.h"

uint8_t gCanBombard[kMaxUnits] = {};
uint8_t gCanSmoke[kMaxUnits] = {};
uint8_t gCanCluster[kMaxUnits] = {};

int16_t gAirEntryZone = 2;
int16_t gAirExitZone = 6;

int16_t gEntryTurn = 1;
int16_t gBombardTurn = 0;
