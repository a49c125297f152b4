// Map objects the orders phase keeps: objective flags and fire-order
// markers.
#pragma once

// Every victory objective in the unit's hex passes to the unit's side.
void CaptureObjectiveAtUnit(int unit);
// Redraws the flag of objective slot 0..20 in its owner's colours.
void PlaceObjectiveFlag(int slot);
// Puts the unit's fire-order marker on (x, y); x or y below 1 removes it.
void PlaceFireOrderMarker(int unit, int x, int y);
