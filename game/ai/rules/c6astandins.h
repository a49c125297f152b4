// Services of the computer opponent that the bombardment rules call, in
// their smallest working form until the computer opponent is built.
#pragma once

// Serves the battle hotkeys while the rules work without waiting for input.
// Serves none for now.
void ServeBattleHotkeys();
// The distance in hexes from the unit to the nearest enemy unit in use, on
// the map and Ready or Pinned; 999 when there is none.
int NearestEnemyDistance(int unit);
