/*
 * Defines the shell effect with an empty body, changing no hex.
 */
#include "combat/rules/terrainstrike.h"

void CollapseBridgeOrCrater(int, int, int) {}
