// The rally point of a formation.
#pragma once

#include <cstdint>

// Runs the screen for the unit's formation; `unit` is left on the
// headquarters unit of the formation last shown.
void RallyPointScreen(int16_t& unit);
// Shows the rally marker on the hex with the side of the unit's location,
// or takes it off the map when x or y is below 1.
void ShowRallyPointMarker(int unit, int x, int y);
