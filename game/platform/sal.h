// The system layer: the game's one contact with the window system. It starts
// and stops the platform, creates the main window, delivers its messages to
// the installed window procedure and runs the window timers, all on the
// game's one thread through the back end in use.
#pragma once

#include "platform/sysmsg.h"

#include <cstdint>

using SalExitFn = void (*)();
using SalTimerProc = void (*)();

// Starts the layer; 0 on failure. The exit callback runs when the
// application must end (the main window was closed).
int SalStart(const char* title, SalExitFn onExit);
// Creates the main window at the size of the screen buffers; 0 on failure.
uintptr_t SalCreateMainWindow(const char* title, int width, int height);
void SalInstallWindowProc(zr::WindowProc proc);
// Dispatches every waiting message (input, timers, media events) to the window
// procedure and returns without waiting when nothing is left.
void SalServeQueue();
// How many of the next serves of the queue, one a millisecond from now on,
// would do nothing but count (nothing posted, no key waiting, no timer due,
// nothing from the back end); at most `most`. SalSkipQuietServes lets them
// pass at once.
uint32_t SalQuietServes(uint32_t most);
void SalSkipQuietServes(uint32_t n);
void SalSetOption(int id, int value);
int SalOptionValue(int id);
// Applies the options set so far; the result means nothing to the game.
int SalApplyOptions();
void SalShutdown();
bool SalIsStarted();

// Posts a message to the main window; it is delivered by the next serve.
void SalPostMessage(uint32_t message, uintptr_t wparam, intptr_t lparam);
// The default handling of a message that the window procedure passed on.
intptr_t SalDefWindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam);

// Window timers of the main window, run on the back end's clock. A timer's
// procedure is called from SalServeQueue once per elapsed period. Returns the
// timer's handle, 0 on failure.
uintptr_t SalSetTimer(uint32_t id, uint32_t periodMs, SalTimerProc proc);
void SalKillTimer(uintptr_t handle);
