// The orders phase: the screen on the map where a human side gives its
// orders for one turn, the PBEM counter panel it shows, and the main menu's
// refresh.
#pragma once

#include <cstdint>

// 1 when the orders phase ended the side's turn (END TURN, EXIT GAME or a
// forced result).
extern uint8_t gOrdersPhaseOver;
// 1 when the current unit may fire now: Ready or Pinned, a weapon slot with
// shots left and no planned mission as its target.
extern uint8_t gCanFire;

// Runs the orders phase of side 0 or 1 until END TURN, EXIT GAME or a
// forced result. Leaves gTurnEnded, gOrdersPhaseOver, gQuitBattle,
// gPbemTurnSuspended, the scenario's phase (PBEM) or turn (exit),
// gForcedResult and gHqMenuUnit (the current unit).
void OrdersPhaseScreen(int side);

// The PBEM counters of both players in the message pane; nothing in a game
// without passwords. waitForKey 1 waits for a key or click, 0 for 2000 ms.
void ShowPbemSecurityStatus(uint8_t waitForKey);

// Presents the screen with the idle hook told the whole-screen pane.
void RefreshMenuScreen();
