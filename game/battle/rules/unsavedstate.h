// The battle state that no game file carries, set again when a saved or
// PBEM game is loaded: who the computer plays (gCompSide and the players'
// flags gSideIsComputer), the side from whose sight the map is drawn
// (gViewSide) and the sides' goal hexes.
#pragma once

#include <cstdint>

// The view side of the loaded phase, as the battle driver and the
// start-of-turn menu would have left it: the human side against the
// computer; in a game of two humans the side whose deployment or turn the
// phase holds; side 0 when the computer plays both, as at the battle's
// opening.
uint8_t LoadedViewSide();
// gCompSide and gSideIsComputer from their copies in the file's
// player-control block when the player control was set (otherwise the
// caller asks, as the main menu's player-control menu does), gViewSide from
// LoadedViewSide, and both goal hexes unset, so that the computer chooses
// them again on the loaded map.
void RestoreUnsavedBattleState();
