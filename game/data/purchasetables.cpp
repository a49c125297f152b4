#include "data/purchasetables.h"

int16_t gAllowed;
int16_t gSpent;
int16_t gMineBuy;
int16_t gMineBuy2[2];
uint8_t gCompBuy[2];
uint8_t gCompDeploy[2];
