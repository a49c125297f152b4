// Automatic deployment: the map edges of the sides, both forces or one
// placed along their edges, a formation around the cursor hex, and the
// victory-hex flags on the map.
#pragma once

#include <cstdint>

uint8_t DecideMapSides();
// Side -1 serves both sides; 0 or 1 only that side (the scenario editor).
void AutoDeployBothSides(int side);
void AutoDeploySide(int side);
void DeployFormationAroundHex(int formation);
// toggle 1 flips the victory-hex preference first.
void ToggleObjectiveFlags(int redrawMode, int toggle);
