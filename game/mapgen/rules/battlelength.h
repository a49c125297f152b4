// The turns added to a new battle's game length from the map size, the
// missions, the kind of battle and the map region.
#pragma once

int BattleLengthBonus(int region);

// A new battle's game length before its bonus: 20 turns and two rolls of
// 0-7 (two draws of the game's generator).
int RollGameLength();
