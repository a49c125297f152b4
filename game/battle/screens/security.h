// The PBEM passwords: the screen where a player sets his, the prompt that
// asks for it, and player 2's initial password of a tournament scenario.
#pragma once

#include "battle/rules/tournamentmarks.h"

// Shown to a player after his purchase, where he sets his password. False
// when he chose EXIT GAME (and confirmed it) or the program is closing:
// the caller then goes back to the main menu without saving.
bool SecurityMenu(int side);
// True when the player typed the stored password of the side.
bool CheckPlayerPassword(int side);
// Mode 0: the tournament maker sets player 2's initial password; mode 1:
// player 2 proves it. False when the player gave up (gGameAbandoned set; in
// mode 1 also the turn 99, so that nothing goes on and nothing is saved).
bool InitialPasswordScreen(int mode);
// How many characters the side's password had when it was last typed in
// this run (the menus show as many asterisks); 0 when not typed.
int TypedPasswordLength(int side);
