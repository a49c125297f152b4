/*
 * Defines the shared rout-phase flag, which starts at 0, meaning inactive.
 */
#include "combat/rules/c8astandins.h"

uint8_t gRoutPhaseActive = 0;
