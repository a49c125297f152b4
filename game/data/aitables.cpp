#include "data/aitables.h"

PriorityHex gPri[2][10];
uint8_t gMech[2];
uint8_t gHQ[780];
