// Services of the computer opponent that rout and surrender call. Each
// stands here in its smallest working form until the computer opponent is
// built.
#pragma once

// The distance in hexes from the unit to the nearest enemy in use, on the
// map and Ready or Pinned; 999 when there is none.
int NearestEnemyDistance(int unit);
// Serves the battle hotkeys while the program works without waiting for
// input. Serves none for now.
void ServeBattleHotkeys();
