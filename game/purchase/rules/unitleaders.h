// Leaders of bought units: a named person with a rank and four ratings.
#pragma once

// Gives the unit a new leader in its own slot, with a name not given before
// and ratings drawn from the side's ratings nation (or troop quality);
// branch 0 infantry, 1 artillery, 2 armour. The leader, or -1 for a slot of
// 1000 or above.
int CreateUnitLeader(int side, int branch, int rank, int unit);
// Gives leader `leader` a name of the side's ratings nation.
void PickLeaderName(int side, int leader);
// Clears the used-name flags of nation codes 0-17 before a new game.
void ResetUsedLeaderNames();
