// The rally point of a formation.
#pragma once

#include <cstdint>

// Runs the screen for the unit's formation; `unit` is left on the
// headquarters unit of the formation last shown.
void RallyPointScreen(int16_t& unit);
