// The turn's score at the end of a side's turn: the artillery-overload
// points after the first turn, and the points of the timed objectives, which
// a defending or delaying side earns every turn for each victory hex it holds.
#pragma once

#include <cstdint>

// The multiplier and the points of the current turn's timed grant.
extern int32_t gTimedMultiplier;
extern int32_t gTimedTurnPoints;

// 1 when timed points were granted to the side this turn (possibly none),
// 0 when timed objectives do not apply to it now.
uint8_t TimedObjectiveScore(int side);
// Shows the overload points on turn 1 to a human side, then grants and shows
// the timed points.
void ShowTurnScore(int side);
