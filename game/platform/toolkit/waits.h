// Timed waits that keep the window alive, and waits for the player.
#pragma once

#include <cstdint>

// While 0 every wait returns at once (fast artillery turns clear it).
extern uint8_t gDisplayDelays;

// Waits `ms` milliseconds serving the message queue; returns the time waited
// (0 when delays are off). While the recorder takes texts, the wait is
// recorded as a delay event and its result returned.
int32_t WaitMs(int32_t ms);
// Waits until a key or a click arrives or `ms` milliseconds have passed. The
// click is taken: it closes what the wait shows and presses nothing under it.
// So is the key, the first typed after the input that brought up what the
// wait shows (KeyReader); keys typed after it are left for what follows.
int32_t WaitForInput(int32_t ms);
// The same; the key that ended the wait, 0 for a click or the time.
int16_t WaitForInputKey(int32_t ms);
// Waits for a key, a left click or a right click, presenting the back
// buffer. The click is taken, as by WaitForInput. A key typed after the
// input that brought up what waits answers it at once, however soon; keys
// typed before that input are dropped (KeyReader).
void WaitForKeyOrClick();
// A notice for the player: logged, then held until a key or a click (the
// key is taken).
void ShowNoticeAndWaitForKey(const char* text);
// Asks the system for the computer's name (16 characters at most); true when
// it answered. The name itself is not kept.
bool QueryComputerName();
