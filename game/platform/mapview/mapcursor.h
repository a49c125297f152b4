// The map cursor: the hex the player works on.
#pragma once

#include "data/battlecursor.h"

#include <cstdint>

// The cursor's sprite: a terrain tile value (set x 250 + tile).
extern int16_t gCursorTile;
// 1: the cursor is not drawn.
extern uint8_t gCursorHidden;
// The unit picked on the map, -1 none.
extern int16_t gPickedUnit;
// 1 while the orders phase gives its orders to the current unit's whole
// formation (its panel then shows "-ALL>").
extern uint8_t gApplyToFormation;
