// The force purchase of a battle: the purchase points allowed and spent, the
// mines and obstacles the sides may buy and may still lay, and whether the
// computer buys and deploys a side's force. The battle setup and the purchase
// screens write them; the deployment spends the mines and obstacles.
#pragma once

#include <cstdint>

extern uint16_t gAllowed; // purchase points allowed
extern uint16_t gSpent;   // purchase points spent
extern uint16_t gMineBuy;
extern int16_t gMineBuy2[2];   // mines and obstacles each side may still lay
extern uint8_t gCompBuy[2];    // the computer buys the side's force
extern uint8_t gCompDeploy[2]; // the computer deploys the side
