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
extern int16_t gPickedUnit;
// The side whose turn it is (the side the orders, purchase and deployment
// screens serve), and the side whose view the map shows.
extern int16_t gActiveSide;
// 1 while the orders phase gives its orders to the current unit's whole
// formation (its panel then shows "-ALL>").
extern uint8_t gApplyToFormation;
extern int16_t gViewingSide;
