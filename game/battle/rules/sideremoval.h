// Taking one side's force off the battle before a new one is set up.
#pragma once

// Clears every formation of the side that is in use.
void RemoveSideFormations(int side);
// Takes every unit of the side that is in use off the battle, and every
// unit slot's dug-in marker off the map.
void RemoveSideUnits(int side);
