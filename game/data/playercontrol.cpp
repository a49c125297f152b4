/*
 * Defines the shared player-control state, which starts zeroed, so without passwords, except
 * gPassiveSide.
 */
#include "data/playercontrol.h"

EmailBlock gEmail;
uint8_t gSideIsComputer[2];
int32_t gPBEMMode;
int8_t gPassiveSide = -1;
