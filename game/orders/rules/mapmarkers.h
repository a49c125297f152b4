// Map objects the orders phase keeps: objective flags and fire-order
// markers.
#pragma once

// Every victory objective in the unit's hex passes to the unit's side.
void CaptureObjectiveAtUnit(int unit);
// Redraws the flag of objective slot 0..20 in its owner's colours.
void PlaceObjectiveFlag(int slot);
// Puts the unit's fire-order marker on (x, y); x or y below 1 removes it.
void PlaceFireOrderMarker(int unit, int x, int y);
// Puts the rally point marker, seen by `side`, on (x, y); x or y below 1
// removes it. It takes the object of unit 0's fire-order marker, which the
// rally point screen does not show.
void PlaceRallyMarker(int side, int x, int y);
// The planned-mission markers of the side's units on their mission hexes
// (every other unit's marker removed), and the side's priority target hexes
// shown.
void ShowMissionMarkers(int side);
// Every mission marker removed, and the side's priority target hexes hidden.
void ClearMissionMarkers(int side);
