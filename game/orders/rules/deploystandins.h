// Stand-ins for the deployment rules until they are built: the automatic
// placement of both forces in a column along each side's map edge, and the
// digging in at set-up, which digs nobody in yet.
#pragma once

#include <cstdint>

// Places every unit in use that can fight (men, or a demolition charge),
// is not loaded, not lost, stands off the map and is no reinforcement in
// its side's column (one hex in from its map edge), row after row, facing
// the enemy; a unit that lands on water moves down its column to the first
// dry hex. Side -1 serves both sides; 0 or 1 only that side.
void AutoDeployBothSides(int16_t side);
// Digs the side's units in at set-up; nothing yet.
void DigInAtSetup(int side);
