// The purchase before a campaign battle: player 1 buys his support with the
// points the campaign gives him, then the computer buys player 2's force.
#pragma once

#include <cstdint>

// Player 1's purchase, then player 2's unless `playerOneOnly`. Returns
// false when player 1 left the purchase screen without buying. With
// `playerOneByScript` player 1's points are spent by his nation's purchase
// script in place of the screen (a campaign the computer plays on both
// sides).
bool CampaignBattlePurchase(bool playerOneOnly, bool playerOneByScript = false);
