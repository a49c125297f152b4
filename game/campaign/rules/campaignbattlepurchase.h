// The purchase before a campaign battle as steps: player 2's force of the
// last battle removed, player 1's support purchase with the points the
// campaign gives him, then the computer's purchase of player 2's force.
// The screen buys player 1's support on the purchase screen between the
// steps; the computer buys it by his nation's script.
#pragma once

#include <cstdint>

// Player 2's force of the last battle removed (in a PBEM campaign it
// stays); the cost of player 1's core force.
int32_t ClearForCampaignBattlePurchase();
// Player 1's support purchase opened: nothing spent yet, the campaign's
// support purchase, his points from his core force's cost, no mine pack.
void OpenCampaignSupportPurchase(int32_t coreCost);
// After player 1's purchase (`bought` false: he left it): his mine packs
// kept and, unless `playerOneOnly` or he left, player 2's points and the
// computer's purchase for him (none in a PBEM campaign). Returns `bought`.
bool FinishCampaignBattlePurchase(bool bought, bool playerOneOnly);
// The whole purchase with player 1's points spent by his nation's script.
bool CampaignBattlePurchaseByScript(bool playerOneOnly);
