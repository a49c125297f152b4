// The map cursor: the hex the player works on.
#pragma once

#include <cstdint>

extern int16_t gCursorX;
extern int16_t gCursorY;
// The cursor's sprite: a terrain tile value (set x 250 + tile).
extern int16_t gCursorTile;
// 1: the cursor is not drawn.
extern uint8_t gCursorHidden;
// The unit picked on the map, -1 none.
extern int16_t gSelectedUnit;
// The side whose turn it is, and the side whose view the map shows.
extern uint8_t gTurnSide;
extern int16_t gViewingSide;
