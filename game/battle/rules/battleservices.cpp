/*
 * Takes a target and a firer and changes nothing.
 */
#include "battle/rules/battleservices.h"

void ReactToFire(int, int) {}
