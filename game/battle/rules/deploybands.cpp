/*
 * Defines the per-side deployment results, all zero at program start.
 */
#include "battle/rules/deploybands.h"

int16_t gDeployBandTop[2] = {0, 0};
int16_t gDeployBandBottom[2] = {0, 0};
uint8_t gObjectiveFocus[2] = {0, 0};
