/*
 * Defines the purchase and deployment state, all zero until something writes it.
 */
#include "data/purchasetables.h"

uint16_t gAllowed;
uint16_t gSpent;
uint16_t gMineBuy;
int16_t gMineBuy2[2];
uint8_t gCompBuy[2];
uint8_t gCompDeploy[2];
