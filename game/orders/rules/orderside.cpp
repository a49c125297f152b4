/*
 * Holds the shared side number, which starts as side 0.
 */
#include "orders/rules/orderside.h"

int16_t gOrdersSide = 0;
