/*
 * Serves the application's window, messages, timers and options over the back end, with all state
 * in gSal. SalStart comes first, since until then no window, posted message or timer is accepted.
 * Each SalServeQueue call then handles posted messages, back-end messages and due timers in that
 * order, passing messages to the installed procedure or, without one, to SalDefWindowProc.
 */
#include "platform/sal.h"

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/sound.h"

#include <deque>
#include <string>
#include <vector>

namespace {

struct Timer {
    uint32_t id;
    uint32_t period;
    uint32_t due;
    SalTimerProc proc;
};

struct SalState {
    bool started = false;
    bool windowOpen = false;
    SalExitFn onExit = nullptr;
    zr::WindowProc proc = nullptr;
    int options[64] = {};
    std::vector<Timer> timers;
    std::deque<zr::SysMessage> posted;
    bool closing = false;
};

SalState gSal;

// Tells the back end when the nearest timer is due, so an idle pause ends
// there.
void TellTimerDeadline() {
    if (!zr::HasBackend()) return;
    const Timer* first = nullptr;
    // The signed difference keeps the order right when the 32-bit clock wraps: due 5 counts as 21
    // ms later than due 0xFFFFFFF0.
    for (const Timer& t : gSal.timers)
        if (!first || static_cast<int32_t>(t.due - first->due) < 0) first = &t;
    zr::Backend().SetTimerDeadline(first != nullptr, first ? first->due : 0);
}

void Dispatch(const zr::SysMessage& m) {
    if (gSal.proc)
        gSal.proc(m.message, m.wparam, m.lparam);
    else
        SalDefWindowProc(m.message, m.wparam, m.lparam);
}

} // namespace

int SalStart(const char* /*title*/, SalExitFn onExit) {
    if (!zr::HasBackend()) return 0;
    // Drops the timers, messages, options and window procedure of an earlier run, so these must be
    // set after this call.
    gSal = SalState{};
    gSal.started = true;
    gSal.onExit = onExit;
    return 1;
}

uintptr_t SalCreateMainWindow(const char* title, int width, int height) {
    if (!gSal.started) return 0;
    if (!zr::Backend().OpenWindow(title, width, height)) return 0;
    gSal.windowOpen = true;
    return 1;
}

void SalInstallWindowProc(zr::WindowProc proc) {
    gSal.proc = proc;
}

void SalServeQueue() {
    if (!gSal.started) return;
    zr::PlatformBackend& be = zr::Backend();
    zr::SysMessage m;
    AdvanceKeyQueue();
    ServeSoundEvents();
    while (!gSal.posted.empty()) {
        m = gSal.posted.front();
        // Taken off before it is dispatched, because the handler may post more, which this loop
        // also serves, or call SalShutdown, which clears the queue.
        gSal.posted.pop_front();
        Dispatch(m);
    }
    while (gSal.started && be.NextMessage(m))
        Dispatch(m);
    if (!gSal.started) return;
    uint32_t now = be.TimerNowMs();
    // A timer whose period passed several times runs once, as window timers do.
    for (std::size_t i = 0; i < gSal.timers.size(); ++i) {
        Timer& t = gSal.timers[i];
        if (static_cast<int32_t>(now - t.due) >= 0) {
            // Set before the procedure runs, since that may set or kill timers and leave t
            // invalid. With a period of 1000, a timer due at 5000 and served at 8200 is next due
            // at 9200.
            t.due = now + t.period;
            // A timer with a procedure calls it; one without posts WM_TIMER.
            SalTimerProc proc = t.proc;
            if (proc)
                proc();
            else
                Dispatch({zr::WM_TIMER, t.id, 0});
        }
    }
    TellTimerDeadline();
}

uint32_t SalQuietServes(uint32_t most) {
    if (!gSal.started || !zr::HasBackend() || !gSal.posted.empty() || !KeyQueueIdle()) return 0;
    zr::PlatformBackend& be = zr::Backend();
    // The serves at now, now + 1, ... must all come before every timer.
    const uint32_t now = be.TimerNowMs();
    for (const Timer& t : gSal.timers) {
        const int32_t left = static_cast<int32_t>(t.due - now);
        if (left <= 0) return 0;
        // With 5 ms left, the serves at now to now + 4 come before the timer, so at most 5 are
        // quiet.
        if (uint32_t(left) < most) most = uint32_t(left);
    }
    return be.QuietServes(most);
}

void SalSkipQuietServes(uint32_t n) {
    if (n > 0 && zr::HasBackend()) zr::Backend().SkipQuietServes(n);
}

void SalSetOption(int id, int value) {
    if (id >= 0 && id < 64) gSal.options[id] = value;
}

int SalOptionValue(int id) {
    return id >= 0 && id < 64 ? gSal.options[id] : 0;
}

int SalApplyOptions() {
    return 1;
}

void SalShutdown() {
    if (!gSal.started) return;
    if (gSal.windowOpen) zr::Backend().CloseWindow();
    gSal.windowOpen = false;
    gSal.started = false;
    gSal.timers.clear();
    gSal.posted.clear();
    gSal.proc = nullptr;
    // With the timers cleared, this withdraws the deadline from the back end.
    TellTimerDeadline();
}

bool SalIsStarted() {
    return gSal.started;
}

void SalPostMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (gSal.started) gSal.posted.push_back({message, wparam, lparam});
}

intptr_t SalDefWindowProc(uint32_t message, uintptr_t /*wparam*/, intptr_t /*lparam*/) {
    // Closing the main window ends the application through the exit callback.
    if (message == zr::WM_CLOSE && gSal.started && !gSal.closing) {
        // Set before the callback so that another WM_CLOSE arriving while it runs does not call it
        // again; SalStart clears it.
        gSal.closing = true;
        if (gSal.onExit) gSal.onExit();
    }
    return 0;
}

uintptr_t SalSetTimer(uint32_t id, uint32_t periodMs, SalTimerProc proc) {
    // An id of 0 is refused because the id is also the returned handle, where 0 means failure.
    if (!gSal.started || id == 0) return 0;
    uint32_t now = zr::Backend().TimerNowMs();
    bool found = false;
    for (Timer& t : gSal.timers) {
        if (t.id == id) {
            // An id already in use is rearmed from now with the new period and procedure.
            t = Timer{id, periodMs, now + periodMs, proc};
            found = true;
        }
    }
    if (!found) gSal.timers.push_back(Timer{id, periodMs, now + periodMs, proc});
    TellTimerDeadline();
    return id;
}

void SalKillTimer(uintptr_t handle) {
    for (std::size_t i = 0; i < gSal.timers.size(); ++i) {
        if (gSal.timers[i].id == handle) {
            gSal.timers.erase(gSal.timers.begin() + static_cast<std::ptrdiff_t>(i));
            TellTimerDeadline();
            return;
        }
    }
}
