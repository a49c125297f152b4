// What a step sets off besides the move itself: buildings collapsing under
// vehicles, wire flattened or crossed, bogging down and dust rising.
#pragma once

// The bogging chance P of the unit entering (x, y) after its experience,
// status and terrain (two experience draws); 0 when the hex cannot bog it.
int BogDownChance(int unit, int x, int y, int reversing);
// Tries the bogging of a step into (x, y), with its draws and message;
// true when the unit bogged down.
bool CheckBogDown(int unit, int x, int y, int fromX, int fromY, int reversing);
// A vehicle without a road entering a building brings it down and may be
// caught (price `cost` of the step).
void CollapseBuildingUnderVehicle(int unit, int x, int y, int cost);
// A motorised unit flattens strands of the wire in (x, y).
void FlattenWire(int unit, int x, int y);
// Dust rising from the hex a fast vehicle left.
void RaiseDust(int unit, int x, int y);
// Casualties and suppression of infantry crossing wire with the given chance.
void WireCrossingCasualties(int chance, int unit);
