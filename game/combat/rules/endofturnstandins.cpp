/*
 * Returns at once for whichever side is passed and changes nothing.
 */
#include "combat/rules/endofturnstandins.h"

void ResolveLandingCasualties(int) {}
