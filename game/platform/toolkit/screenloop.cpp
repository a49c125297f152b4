/*
 * Splits a screen's pass into serving the queue and showing the finished frame.
 */
#include "platform/toolkit/screenloop.h"

#include "platform/backend.h"
#include "platform/sal.h"

bool ServeScreenPass() {
    SalServeQueue();
    zr::Backend().SleepMs(5);
    return SalIsStarted();
}

void ShowScreenPass() {
    UpdateStatusLine(0, 0);
    PresentBackBuffer();
}
