// A formation's route of way-points: up to 125 hexes in gWay that the
// player lays for the computer's control, way-point 0 being the next goal.
#pragma once

#include "data/formation.h"

#include <cstdint>

// An entry is set when both coordinates are above 0; cleared entries hold
// (-1, -1).
bool IsWayPointSet(const WayPoint& w);
// A set entry inside the map's outer ring, so that a route may be drawn to it.
bool IsWayPointDrawable(const WayPoint& w);
// 1 + the index of the formation's last drawable entry; 0 when it has none
// or the formation slot does not exist.
int WayPointCount(int formation);
// The unit a route starts from: the designated headquarters, or its carrier
// while it rides one; -1 when the formation has no such unit.
int16_t WayPointAnchor(int formation);
// Every entry of the formation becomes (-1, -1).
void ClearWayPoints(int formation);
// Drops way-point 0 once the formation's units have gathered there: the
// route moves up by one entry and the last becomes (-1, -1). Formations of
// the side not acting now keep their route, so one side's turn never eats
// the other side's orders.
void AiFollowWayPoints(int formation);
