#include "platform/backend.h"
#include "platform/backends/null_backend.h"
#include "platform/sal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// How long an idle screen's pause may sleep: to the next window timer, at
// most 100 ms or the pause asked for, on a clock that wraps.
TEST(IdlePause, RunsToTheNextTimerWithinItsLimit) {
    struct Case {
        uint32_t ms;
        bool timerSet;
        uint32_t due, now, expected;
    } cases[] = {
        {5, false, 0, 1000, 100},         {0, false, 0, 1000, 0}, // a pause of 0 does not wait
        {500, false, 0, 1000, 500},       {5, true, 1040, 1000, 40},
        {5, true, 3000, 1000, 100},       {500, true, 1200, 1000, 200},
        {5, true, 1000, 1000, 0}, // due now
        {5, true, 990, 1000, 0},  // overdue
        {5, true, 0x10, 0xFFFFFFF0u, 32}, {5, true, 0xFFFFFFF0u, 0x10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zr::IdlePauseMs(c.ms, c.timerSet, c.due, c.now), c.expected)
            << c.ms << " ms, due " << c.due << " at " << c.now;
}

// A back end whose timer clock the test sets, noting the deadline it is told;
// the game's own clock must not be read for the timers.
class DeadlineBackend : public zr::NullBackend {
  public:
    uint32_t now = 0;
    bool any = false;
    uint32_t due = 0;
    int gameClockReads = 0;
    uint32_t NowMs() override {
        ++gameClockReads;
        return now;
    }
    uint32_t TimerNowMs() override { return now; }
    void SetTimerDeadline(bool a, uint32_t d) override { any = a, due = d; }
};

int gFired = 0;
void CountFiring() {
    ++gFired;
}

// The system layer tells the back end its nearest timer deadline whenever
// timers are set, killed, fire or stop with the layer, nearest on the
// wrapping clock.
TEST(IdlePause, SystemLayerTellsTheNearestTimerDeadline) {
    auto owned = std::make_unique<DeadlineBackend>();
    DeadlineBackend& be = *owned;
    zr::SetBackend(std::move(owned));
    ASSERT_EQ(SalStart("test", nullptr), 1);
    be.now = 0xFFFFFF00u;
    SalSetTimer(8, 0x200, CountFiring); // due 0x100, past the wrap
    EXPECT_TRUE(be.any);
    EXPECT_EQ(be.due, 0x100u);
    SalSetTimer(9, 0x50, CountFiring); // due 0xFFFFFF50: nearer
    EXPECT_EQ(be.due, 0xFFFFFF50u);
    gFired = 0;
    be.now = 0xFFFFFF60u;
    SalServeQueue(); // timer 9 fires and is next due at 0xFFFFFFB0
    EXPECT_EQ(gFired, 1);
    EXPECT_EQ(be.due, 0xFFFFFFB0u);
    SalKillTimer(9);
    EXPECT_EQ(be.due, 0x100u);
    EXPECT_EQ(be.gameClockReads, 0);
    SalShutdown();
    EXPECT_FALSE(be.any);
    zr::SetBackend(nullptr);
}

} // namespace
