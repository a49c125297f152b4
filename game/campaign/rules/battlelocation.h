// The battle location picker: the region of a battle chosen from the date and
// the two nations, first matching pair deciding, with the place name, the
// urbanisation, the railway chance and the terrain options it leaves for the
// battle set-up and the map generator (see pickdraws.h).
#pragma once

#include "campaign/rules/pickdraws.h"

// The region id 0..250 of a battle in (year, month) between the nations of
// player 1 and player 2. May move the battle date; a pair that fought in no
// month near it is fought on region 0 with nothing else picked.
int PickBattleLocation(int year, int month, int nation1, int nation2);
