/*
 * Gives the map cursor's shared state its starting values.
 */
#include "platform/mapview/mapcursor.h"

// 5751 splits into set 23, tile 1.
int16_t gCursorTile = 23 * 250 + 1;
uint8_t gCursorHidden = 0;
int16_t gPickedUnit = -1;
uint8_t gApplyToFormation = 0;
