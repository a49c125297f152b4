// The pace of the combat commentary in the message pane: the waits after a
// message, after a fire line and for a popup, set by the MESSAGE DELAY
// preference (slot 19, 0 fastest .. 4 slowest) and the setting DelayAdjust.
#pragma once

#include <cstdint>

// The wait after a message: 250 ms per MESSAGE DELAY step from 250 (500
// for a value outside 0..4), plus DelayAdjust, at least 20 ms.
int32_t MessageDelayMs();
// The wait after a fire line: (delay + 1) x 1000 / 6 ms, a negative delay
// taken as 0; DelayAdjust does not apply.
int32_t FireLineDelayMs();
// The longest wait of a popup: n x MESSAGE DELAY + 1 ms (16-bit product).
int32_t PopupDelayMs(int16_t n);

void WaitMessageDelay();
void WaitFireLineDelay();
// Ends early at a key or a click.
void WaitPopupDelay(int16_t n);
