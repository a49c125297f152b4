// Automatic deployment: the map edges of the sides, both forces or one
// placed along their edges, a formation around the cursor hex, and the
// victory-hex flags on the map.
#pragma once

#include <cstdint>

// No deployment line: a formation may stand anywhere two hexes inside the map.
constexpr int kNoDeploymentLine = -1;

uint8_t DecideMapSides();
// Side -1 serves both sides; 0 or 1 only that side (the scenario editor).
void AutoDeployBothSides(int side);
void AutoDeploySide(int side);
// Places the formation around the cursor hex. With a deployment line, a side
// on map edge 0 stands below the line's column and one on edge 1 above it.
void DeployFormationAroundHex(int formation, int deploymentLine = kNoDeploymentLine);
// toggle 1 flips the victory-hex preference first.
void ToggleObjectiveFlags(int redrawMode, int toggle);
// Puts the flag of each victory objective on its hex in its owner's colours
// (nobody's flag for an objective no side holds).
void ShowObjectiveFlags();
