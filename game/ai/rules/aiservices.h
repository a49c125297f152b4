// Services of the computer opponent that the combat rules call. Each stands
// here in its smallest working form until the computer opponent is built.
#pragma once

#include <cstdint>

// 1 only around a call of DrawShotCircle: at any other time it draws nothing.
extern uint8_t gDrawBlastCircle;

// A circle of `radius` hexes around the centre of hex (x, y) on the map view
// in palette colour `colour`; radius 0 marks the hex with a small ring.
void DrawShotCircle(int x, int y, int radius, int colour);
// Serves the battle hotkeys while the rules work without waiting for input.
// Serves none for now.
void ServeBattleHotkeys();
// The distance in hexes from the unit to the nearest enemy unit in use, on
// the map and Ready or Pinned; 999 when there is none.
int NearestEnemyDistance(int unit);
// The enemy units on the map, Routed or better, that the unit sees in the
// visibility matrix.
int CountSeenEnemies(int unit);
