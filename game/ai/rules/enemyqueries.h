// Queries about the enemies of one unit, used by the computer's orders and by
// the status line, bombardment, rout and surrender rules.
#pragma once

#include <cstdint>

// The nearest enemy that CountSeenEnemies found; the distance queries clear
// it to -1 before they search.
extern int16_t gNearestSeenEnemy;

// The enemy units on the map, Routed or better, that the unit sees in the
// visibility matrix; the nearest of them becomes gNearestSeenEnemy.
int CountSeenEnemies(int unit);
// The distance in hexes from the unit to the nearest enemy unit in use, on
// the map and Ready or Pinned; 999 when there is none.
int NearestEnemyDistance(int unit);
// As NearestEnemyDistance over the enemies that are not hidden; `enemy`
// becomes the first nearest one, or -1.
int NearestEnemy(int unit, int* enemy);
