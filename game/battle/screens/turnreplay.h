// The replay of a recorded turn: the player that draws and waits what the
// other side's recording holds. A recording may come from the opponent's
// turn file, so the replay checks every field before it acts and stops at
// the first event that does not hold.
#pragma once

#include <cstdint>

// What bounds a replay beside its events: the waits it makes in all (each
// recorded wait is also held to five seconds; past the total the events go
// on without their waits), and whether Esc or a click ends it at once.
struct ReplayLimits {
    int32_t mostWaitMs = 10 * 60 * 1000;
    bool endOnInput = false;
};

// Replays at most `most` events from the channel's read position; the number
// performed. A type 0 stops; a type above 13, a type 12 (a global table,
// which nothing records) or an event whose fields are out of range stops and
// moves the read position to the end of the recording, as Esc or a click
// does when the limits let the player end the replay.
int32_t ReplayEvents(int channel, int32_t most, const ReplayLimits& limits = {});
// Plays the other side's recorded turn to `side`, then puts back the present
// exactly: the unit, map-object and leader tables and the unit count as they
// were. False when there was nothing to play or no room for it.
bool PlaybackLastTurn(int side);
