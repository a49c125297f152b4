// What a strike aircraft sees and what it goes for: a narrow cone ahead of
// it, and the unit or hex near its mission hex that scores best.
#pragma once

// Distances to a hex off the map's tables (an aircraft parked past the edge
// at x = gMaxX + 1 to show it has no target) count as this.
constexpr int kOffMapDistance = 99;

// True for a hex inside the map's tables.
bool IsAirHexOnMap(int x, int y);
// The hex distance, or kOffMapDistance when either hex is off the map.
int AirHexDistance(int x1, int y1, int x2, int y2);

// Rewrites the aircraft's row of the visibility matrix: it sees the units
// in use and not hidden that lie within 15 hexes, in its line of sight and
// within 10 degrees of its heading. An aircraft off the map sees nothing.
void ComputeAircraftVisibility(int unit);
// Sets the aircraft's mission hex to the best target near it; over a bridge
// it goes for the unit on the bridge (its target word) or the hex itself.
void ChooseAirAttackTarget(int unit);
