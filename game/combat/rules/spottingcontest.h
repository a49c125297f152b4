// The cheap contest before a sight line is traced: the observer notices the
// target when its spotting value is at least the target's concealment.
#pragma once

#include <cstdint>

// Percent of concealment by the target's profile (its size, 0..6) and its
// cover (0 most, 2 none).
extern const int16_t gSpottingPercent[7][3];
// Divisors of concealment by the target's exposure 0..6 (shots that gave it away).
extern const int32_t gExposureDivisor[7];

// How well the observer searches for the target (0 for a slot past the
// units, a demolition charge, or an observer Retreating or worse). Raises
// the observer's movedLastTurn to its moves this turn.
int32_t SpottingValue(int observer, int target);
// How well the target hides from the observer: 0 once the enemy has seen it,
// 999 for a demolition charge. Raises the target's movedLastTurn likewise.
int32_t ConcealmentValue(int observer, int target);
// The contest: SpottingValue >= ConcealmentValue.
bool NoticesInContest(int observer, int target);
