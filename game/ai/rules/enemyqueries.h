// Queries about the enemies of one unit, used by the computer's orders and by
// the status line, bombardment, rout and surrender rules. An enemy is a unit
// of another side than the one recorded in the asking unit's location;
// distances are unit distances (a loaded unit is measured from its carrier).
#pragma once

#include <cstdint>

// The nearest enemy that CountSeenEnemies found; the distance queries clear
// it to -1 before they search. The fire rules never write it: every reader
// asks a distance query and then CountSeenEnemies right before reading it, so
// what a fire in between would have left (-1) is never read.
extern int16_t gNearestSeenEnemy;

// The enemy units present on the map, Routed or better, that the unit sees
// in the visibility matrix. The nearest of them (the first of several at the
// same distance) becomes gNearestSeenEnemy; it stays as it was when the unit
// sees no such enemy.
int CountSeenEnemies(int unit);
// The distance in hexes from the unit to the nearest enemy unit in use and
// present that does not fight from off the map and is Ready or Pinned, seen
// or not and hidden or not; 999 when there is none.
int NearestEnemyDistance(int unit);
// As NearestEnemyDistance over the enemies that are not hidden; `enemy`
// (when given) becomes the first nearest one, or -1.
int NearestEnemy(int unit, int* enemy);
// NearestEnemyDistance and NearestEnemy of one unit from one walk over the
// slots: `all` becomes the first, `unhidden` the second.
void NearestEnemyDistances(int unit, int* all, int* unhidden);
