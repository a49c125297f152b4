// The one routine that moves a unit one hex on the map, for every mover of
// the game: player orders, formations, retreats and the computer opponent.
#pragma once

#include <cstdint>

// Preference slots the movement rules read.
constexpr int kPrefMoveRadius = 7; // MOVE_RADIUS: the reach of a selected unit is shown
constexpr int kPrefBreakdowns = 9; // breakdowns: vehicles bog down and get caught
constexpr int kPrefMines = 15;     // MINES: mines and wire hurt

// Moves the unit at most one hex towards (tx, ty): the direct direction
// first, then sidesteps while `attempts` allow. 1 when a step was taken or
// the mines or wire of the hex it stood in stopped it; 0 otherwise. `spot`
// lets the enemy see and fire at it after the step, `force` moves a
// computer unit the computer has finished with, `reversing` backs it up at
// triple price without turning.
int MoveUnitTowards(int tx, int ty, int unit, int attempts, int spot, int force, int reversing);
