#include "data/aitables.h"

PriorityTarget gPri[2][kPriorityTargetsPerSide];
uint8_t gMech[2];
uint8_t gHQ[780];
