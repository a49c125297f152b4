/*
 * Holds the map cursor's position, which starts at hex (1, 1).
 */
#include "mapcursor.h"

int16_t gCursorX = 1;
int16_t gCursorY = 1;
