// The battle location picker: the region of a battle chosen from the date and
// the two nations, with the settings it leaves for the battle set-up and the
// map generator.
#pragma once

#include <cstdint>

// The location has no winter.
extern uint8_t gForceSummer;
// 0 none; 96 and above a special map (99: always summer).
extern int16_t gSpecialMapCode;
// A settlement-style flag the map generator reads.
extern int16_t gPickerBuildingFlag;
// A location name that replaces the region's own, "" when none.
extern char gPickedLocationName[31];

// The region id of a battle in (year, month) between the two nations, or a
// negative value when the picker leaves the choice to the region table.
int PickBattleLocation(int year, int month, int nation1, int nation2);
