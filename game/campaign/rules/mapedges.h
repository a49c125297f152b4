// Which map edge each player holds, from the two nations and the date.
#pragma once

#include <cstdint>

// Sets the map edges of player 1 and player 2 (0 left, 1 right, never equal)
// unless the map sides are locked; the result is 0.
uint8_t ChooseMapEdgesByNation();
