// Services of the orders phase that the unit tables, transports and the
// battle map share: the hex marks, the ID-tag markers and an object placed
// with the visible move delay.
#pragma once

#include <cstdint>

// 1 while the deployment screen runs: spotting waits until the battle starts.
extern uint8_t gDeployScreenActive;
// Clears the mark byte of every hex of the map.
void ClearHexMarks();

// The whole ID-tag layer: a tag on the hex of every unit on the battlefield,
// none for the rest.
void RefreshUnitTagMarkers();

// Places the object on the hex, makes the hex the cursor hex and waits the
// move delay ("UnitMoveDelay"); the side is not used. Returns 1.
int PlaceObjectWithDelay(int side, int object, int x, int y);

// Every unit in use of the side in the unit's formation takes the unit's
// fire range (the formation mode of the fire range order).
void ShareFireRangeWithFormation(int unit, int side);
