// The op-fire decision of a unit whose player set an op-fire filter: the
// player's engagement windows and overwatch circle take the place of the
// tactical rules.
#pragma once

// 1 when the fire command fired (or the firer assaulted), 0 when it held
// its fire.
int DecideFilteredOpFire(int firer, int target);
