// Map objects the orders phase keeps: objective flags, fire-order markers,
// the line between two units, and bridges a map leaves on water.
#pragma once

// Every victory objective in the unit's hex passes to the unit's side.
void CaptureObjectiveAtUnit(int unit);
// Redraws the flag of objective slot 0..20 in its owner's colours.
void PlaceObjectiveFlag(int slot);
// Puts the unit's fire-order marker on (x, y); x or y below 1 removes it.
void PlaceFireOrderMarker(int unit, int x, int y);
// A line on the map from one unit's hex to the other's.
void DrawLineBetweenUnits(int unit, int other);
// Water and thick ice hexes lose the bridges a map left on them.
void ClearBridgesOnWater();
