#include "platform/toolkit/waits.h"

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/recorder.h"
#include "platform/sal.h"
#include "platform/sound.h"
#include "platform/toolkit/buttonmenu.h"

#include <unistd.h>

uint8_t gDisplayDelays = 1;

int32_t WaitMs(int32_t ms) {
    if (gDisplayDelays == 0) return 0;
    // Nothing reads a key while the time runs: keys typed meanwhile wait in
    // order for what comes after.
    const KeysHeld held;
    zr::PlatformBackend& be = zr::Backend();
    be.LogWait(static_cast<uint32_t>(ms < 0 ? 0 : ms));
    uint32_t start = be.NowMs();
    int32_t elapsed = 0;
    bool served = false;
    do {
        elapsed = static_cast<int32_t>(be.NowMs() - start);
        // After a pass, the passes in which nothing can happen (on a fake
        // clock, with nothing due before them) go by at once; the last pass
        // is always made.
        if (served && elapsed < ms) {
            const uint32_t quiet = SalQuietServes(static_cast<uint32_t>(ms - elapsed));
            if (quiet > 0) {
                SalSkipQuietServes(quiet);
                elapsed = static_cast<int32_t>(be.NowMs() - start);
            }
        }
        SalServeQueue();
        PollMenuInput(0);
        served = true;
        // Each pass gives the clock a millisecond, so a wait ends on any clock.
        be.SleepMs(1);
    } while (elapsed < ms);
    if (RecorderTakesTexts()) return RecordEvent(kEventDelay, ms);
    return elapsed;
}

int16_t WaitForInputKey(int32_t ms) {
    if (gDisplayDelays == 0) return 0;
    zr::PlatformBackend& be = zr::Backend();
    uint32_t start = be.NowMs();
    ClearMouseClicks();
    // A key typed after the input that brought up what the wait shows ends
    // it at once, even when typed before it was drawn; the keys typed after
    // that one wait in order for what follows.
    const KeyReader reader;
    gLeftClick = 0;
    gRightClick = 0;
    while (gLastKey == 0 && static_cast<int32_t>(be.NowMs() - start) < ms && !gLeftClick &&
           !gRightClick) {
        PollMenuInput(0);
        SalServeQueue();
        PresentBackBuffer();
        be.SleepMs(5);
    }
    // The key that ended the wait is taken.
    const int16_t key = gLastKey;
    gLastKey = 0;
    // The click that ended the wait was made on what the wait shows.
    ForgetClicks();
    return key;
}

int32_t WaitForInput(int32_t ms) {
    WaitForInputKey(ms);
    return 0;
}

void WaitForKeyOrClick() {
    zr::PlatformBackend& be = zr::Backend();
    // A key typed after the one that brought the question up answers it, even
    // when typed before the question was drawn.
    const KeyReader reader;
    gLeftClick = 0;
    gRightClick = 0;
    while (gLastKey == 0 && !gLeftClick && !gRightClick && SalIsStarted()) {
        SalServeQueue();
        be.SleepMs(10);
        PresentBackBuffer();
    }
    // The click that answered is the box's: no button under it takes it.
    ForgetClicks();
    PlayInterfaceClick();
}

bool QueryComputerName() {
    char name[16 + 1] = {};
    return gethostname(name, sizeof name - 1) == 0;
}

void ShowNoticeAndWaitForKey(const char* text) {
    if (!zr::HasBackend()) return;
    zr::Backend().LogText(3, 0, 0, text);
    WaitForKeyOrClick();
    gLastKey = 0;
}
