// A whole formation ordered to a hex in a fixed shape, and the front arc
// of a unit with the hexes it sees inside it.
#pragma once

#include <cstdint>

// The offsets (dx, dy) of the formation positions 0..9 around the ordered
// hex: row 0 for a side whose map edge is the left one, row 1 for the right.
struct FormationOffset {
    int16_t dx, dy;
};
extern const FormationOffset gFormationShape[2][10];

// The hex the unit heads for when its formation is ordered to (x, y).
void FormationPlace(int unit, int x, int y, int* px, int* py);
// Moves every able member of a formation of the side on the screen towards
// its place around (x, y), highest slot first, until one is engaged.
void MoveFormation(int formation, int x, int y);
// True when (x, y) lies within 45 degrees of the unit's facing (its turret
// for an armoured class with a turret).
bool IsInFrontArc(int unit, int x, int y);
// Lights the hexes in the unit's front arc that it can see, darkens the rest.
void MarkArcVisibleHexes(int unit);
