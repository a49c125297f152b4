/*
 * The body is empty, so calling it changes no state.
 */
#include "battle/rules/movestandins.h"

void UpdateAmphibiousSprites() {}
