// The purchase screen: the formations of the side's nation (or of a chosen
// ally) that may be bought at the battle date, in four categories, with
// the points left, the force bought so far and the purchase's commands.
#pragma once

#include <cstdint>

// 1 when the player leaves with DONE, 0 with EXIT (or Esc), which also sets
// gCamp to 0. What it offers follows the purchase mode its caller set.
uint8_t PurchaseScreen(int side);
