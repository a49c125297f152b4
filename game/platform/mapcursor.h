// The map cursor: the hex the player works on.
#pragma once

#include <cstdint>

extern int16_t gCursorX;
extern int16_t gCursorY;
