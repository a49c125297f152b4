// Services of the computer opponent that the air strikes call. Each stands
// here in its smallest working form until the computer opponent is built.
#pragma once

// The units of one side near `other`, weighed 3 within 1 hex, 2 within 3 and
// 1 within 6: the side of `unit` when `ownSide` is 1, the enemy's when 0.
int ProximityScore(int unit, int other, int ownSide);
// An aircraft of a side the computer plays gets its entry and exit
// directions (hex directions 0..5): it comes in over its own side's map edge
// (player 1 the west, player 2 the east) and flies back over it. Does
// nothing for other units.
void AiSetArtilleryRole(int unit);
