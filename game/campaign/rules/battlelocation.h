// The battle location picker: the region of a battle chosen from the date and
// the two nations, first matching pair deciding, with the place name, the
// urbanisation, the railway chance and the terrain options it leaves for the
// battle set-up and the map generator (see pickdraws.h).
#pragma once

#include "campaign/rules/pickdraws.h"

#include <cstdint>

// The location has no winter.
extern uint8_t gForceSummer;
// 0 none; 96 and above a special map (99: always summer).
extern int16_t gSpecialMapCode;
// A settlement-style flag the map generator reads.
extern int16_t gPickerBuildingFlag;

// The region id 0..250 of a battle in (year, month) between the nations of
// player 1 and player 2. May move the battle date.
int PickBattleLocation(int year, int month, int nation1, int nation2);
