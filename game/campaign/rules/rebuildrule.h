// The rebuild between two campaign battles made by a rule in place of the
// player's choices on the rebuild menu, for a campaign the computer plays
// on both sides.
#pragma once

#include <vector>

// Repairs the side's damaged core units that the campaign points (gMoney)
// pay for, the dearest repair first; a repair the points no longer reach is
// passed over for cheaper ones. Equal costs go in slot order. Returns the
// units repaired, in the order they were.
std::vector<int> RepairDearestFirst(int side);
// The whole rebuild by the rule: the rebuild points awarded, the repairs,
// and the rebuild closed as the menu's Continue closes it.
void RebuildByRule(int side);
