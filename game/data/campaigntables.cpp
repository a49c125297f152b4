/*
 * Defines the campaign's shared state, all zero until other code fills it.
 */
#include "data/campaigntables.h"

uint8_t gCampNum;
int32_t gMoney;
int32_t gMoney2[2];
uint8_t gLeadExp[kMaxUnitsPerSide][8];
int16_t gUnitExp[kMaxUnitsPerSide];
uint8_t gNameUsed[99][100];
int16_t gSpecialBattle;
int16_t gUsrCampNum;
uint8_t gAirControl[2];
