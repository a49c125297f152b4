// Stand-in for the removal of a side's force until the battle flow's unit
// services are built: a new battle starts with neither side's formations
// nor units.
#pragma once

// Releases every formation of the side.
void RemoveSideFormations(int side);
// Empties every unit slot of the side; the unit count shrinks past the
// slots left empty at its end.
void RemoveSideUnits(int side);
