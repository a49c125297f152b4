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
// Every victory objective in the unit's hex becomes its side's.
void CaptureObjectiveAtUnit(int unit);

// Moves the unit one hex towards (x, y) with every effect of movement;
// non-zero when the move was made. Makes no move for now.
int MoveUnitTowards(int x, int y, int unit, int mode, int a, int b, int c);
// Experience for a shot that hit (large) or any shot (small), shared with
// the unit's leader. Add nothing for now.
void AddExperienceLarge(int unit);
void AddExperienceSmall(int unit);
// The killer is credited with the victim's loss (-1: nobody). Credits
// nothing for now.
void CreditKill(int killer, int victim);
// Moves the unit's object to the hex with the pause of a move. Places it
// at once for now.
void PlaceObjectWithDelay(int unit, int x, int y);
// Moves a retreating or routed unit towards (x, y) and takes it off the map
// at the edge; the hexes it moved. Moves nothing for now.
int RetreatOrExitMap(int unit, int x, int y);
