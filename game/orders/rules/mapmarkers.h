// Map objects the orders phase keeps: objective flags, fire-order markers
// and the line between two units.
#pragma once

// Every victory objective in the unit's hex passes to the unit's side.
void CaptureObjectiveAtUnit(int unit);
// Redraws the flag of objective slot 0..20 in its owner's colours.
void PlaceObjectiveFlag(int slot);
// Puts the unit's fire-order marker on (x, y); x or y below 1 removes it.
void PlaceFireOrderMarker(int unit, int x, int y);
// A line on the map from one unit's hex to the other's.
void DrawLineBetweenUnits(int unit, int other);
