// The campaign around the battle: the kind of game and campaign, the
// campaign's purchase points, the experience of the core force's leaders and
// units, the leader names already given per nation, a pending special battle,
// the user campaign slot and each side's air control. The main menu and the
// campaign screens set them when a game starts; the campaign writes them
// between battles and carries them from battle to battle in game files.
#pragma once

#include <cstdint>

#include "data/unitrecord.h"

extern uint8_t gCampNum; // game and campaign kind
extern int32_t gMoney;   // campaign purchase points
extern int32_t gMoney2[2];
extern uint8_t gLeadExp[kMaxUnitsPerSide][8];
extern int16_t gUnitExp[kMaxUnitsPerSide];
extern uint8_t gNameUsed[99][100]; // leader names given, per nation
extern int16_t gSpecialBattle;     // pending special battle
extern int16_t gUsrCampNum;        // user campaign slot
extern uint8_t gAirControl[2];
