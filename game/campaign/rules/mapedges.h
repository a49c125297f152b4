// Which map edge each player holds, from the two nations and the date.
#pragma once

#include <cstdint>

// Sets the map edges of player 1 and player 2 (0 left, 1 right, never equal)
// unless the map sides are locked; the result is 0.
uint8_t ChooseMapEdgesByNation();
// A row of a road or bridge hex in map column x, drawn among the column's
// candidates (rows 1 to the third-last; each later one replaces the pick on
// RollDie (2) = 1, so the last wins half the time); -1 when the column has
// none or lies outside the map.
int FindRoadHexInColumn(int x);
