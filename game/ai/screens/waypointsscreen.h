// The screen on which a formation's route of way-points is laid for the
// computer's control, and the drawing of the routes on the map.
#pragma once

#include <cstdint>

// Centres the map on (x, y) and draws the routes of the formation's side,
// the formation's own on top; returns the number of its way-points (at
// most 124, the index the next one takes).
int16_t DrawWayPoints(int x, int y, int formation);
// Lays the formation's route: a click or Enter puts the next way-point on
// the cursor hex; returns to the HQ menu when the player leaves.
void WayPointsScreen(int formation);
