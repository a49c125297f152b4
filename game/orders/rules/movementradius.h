// The hexes a unit can still reach this turn, lit on the map through the
// mark byte of each hex (0 lit, 1 dark).
#pragma once

#include <cstdint>

#include "data/maprecords.h"

// The most entries the expansion keeps; a reach deeper than this is cut.
constexpr int kRadiusStackSize = 222;

// Movement points left on reaching each hex [x * 200 + y] at the last
// display; -1 where it did not reach. Scratch, never saved.
extern int16_t gRadiusLeft[kMapHexes];

// Lights the hexes the unit can reach with the points it has left; with
// the MOVE_RADIUS preference off it only clears the marks.
void ShowMovementRadius(int unit);
