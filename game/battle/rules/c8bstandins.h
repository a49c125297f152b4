// Battle-flow state and services that morale, rout and surrender read. Each
// stands here in its smallest working form until the battle flow that owns
// it is built.
#pragma once

#include <cstdint>

// One byte a side: 1 once the side's force has broken. The end-of-battle
// test sets it; nothing sets it yet.
extern uint8_t gForceBroken[2];
// Turns the recording of screen text for the replay on or off. Records
// nothing for now.
void HookTextRecording(bool on);
