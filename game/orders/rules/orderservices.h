// Services of the orders phase that the unit tables and transports call.
// Each stands here in its smallest working form until the orders phase that
// owns it is built.
#pragma once

#include <cstdint>

// 1 while the deployment screen runs: spotting waits until the battle starts.
extern uint8_t gDeployScreenActive;
// Clears the mark byte of every hex.
void ClearHexMarks();

// The whole ID-tag layer: a tag on the hex of every unit in play, none for the rest.
void RefreshUnitTagMarkers();

// Moves the unit's object to the hex with the pause of a move. Places it
// at once for now.
void PlaceObjectWithDelay(int unit, int x, int y);
