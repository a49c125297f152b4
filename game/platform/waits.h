// Timed waits that keep the window alive, and waits for the player.
#pragma once

#include <cstdint>

// While 0 every wait returns at once (fast artillery turns clear it).
extern uint8_t gDisplayDelays;
// Set while the turn recorder records; called with a pane index when the
// display refreshes.
extern void (*gIdleHook)(int pane);
// Set by the turn recorder: records an event and returns its result. A timed
// wait is recorded as a delay event (type 10) while the idle hook is set.
extern int32_t (*gRecordEventHook)(int type, int32_t value);

// Waits `ms` milliseconds serving the message queue; returns the time waited
// (0 when delays are off).
int32_t WaitMs(int32_t ms);
// Waits until a key or a click arrives or `ms` milliseconds have passed.
int32_t WaitForInput(int32_t ms);
// Waits for a key, a left click or a right click, presenting the back buffer.
void WaitForKeyOrClick();
// Asks the system for the computer's name (16 characters at most); true when
// it answered. The name itself is not kept.
bool QueryComputerName();
