/*
 * Shared sides and cursor hex; the silent battle view moves the cursor too.
 */
#include "data/battlecursor.h"

int16_t gActiveSide = 0;
int16_t gViewingSide = 0;
int16_t gCursorX = 1;
int16_t gCursorY = 1;
