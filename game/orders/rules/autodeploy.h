// Automatic deployment: the map edges of the sides, both forces or one
// placed along their edges, a formation around a hex, and the victory-hex
// flags on the map.
#pragma once

#include <cstdint>

// No deployment line: a formation may stand anywhere two hexes inside the map.
constexpr int kNoDeploymentLine = -1;

uint8_t DecideMapSides();
// Side -1 serves both sides; 0 or 1 only that side (the scenario editor).
void AutoDeployBothSides(int side);
void AutoDeploySide(int side);
// Places the formation around hex (x, y), held two hexes inside the map.
// With a deployment line, a side on map edge 0 stands below the line's
// column and one on edge 1 above it (the computer's deployment passes its
// line, so that no unit of a formation spreads into the other side's area).
void DeployFormationAroundHex(int formation, int x, int y, int deploymentLine = kNoDeploymentLine);
// toggle 1 flips the victory-hex preference first. With the preference on
// the flags are put on their hexes; off, they are taken off the map and the
// hex marks cleared. True when the flags show.
bool UpdateObjectiveFlags(int toggle);
// Puts the flag of each victory objective on its hex in its owner's colours
// (nobody's flag for an objective no side holds).
void ShowObjectiveFlags();
