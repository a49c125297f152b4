/*
 * Turns the delay preference into milliseconds and waits that long, by plain waits or one that
 * input can end.
 */
#include "combat/rules/messagedelay.h"

#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/preferences.h"
#include "platform/settings.h"

#include <algorithm>

int32_t MessageDelayMs() {
    const int16_t delay = gPref[kPrefDelay];
    const int32_t base = delay >= 0 && delay <= 4 ? 250 * (delay + 1) : 500;
    // Delay 2 gives 750; an adjustment of -800 would make that negative, so it is held at 20.
    return std::max<int32_t>(base + gDelayAdjust, 20);
}

int32_t FireLineDelayMs() {
    const int32_t delay = std::max<int32_t>(gPref[kPrefDelay], 0);
    return (delay + 1) * 1000 / 6;
}

int32_t PopupDelayMs(int16_t n) {
    return int16_t(n * gPref[kPrefDelay]) + 1;
}

void WaitMessageDelay() {
    view::Wait(MessageDelayMs());
}

void WaitFireLineDelay() {
    view::Wait(FireLineDelayMs());
}

void WaitPopupDelay(int16_t n) {
    view::WaitForInput(PopupDelayMs(n));
}
