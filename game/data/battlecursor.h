// The sides the battle screen serves and the hex the player works on: the
// side whose turn it is (the side the orders, purchase and deployment screens
// serve), the side whose view the map shows, and the map cursor's hex, which
// the deployment rules still take as where to place a unit.
#pragma once

#include <cstdint>

extern int16_t gActiveSide;
extern int16_t gViewingSide;
extern int16_t gCursorX;
extern int16_t gCursorY;
