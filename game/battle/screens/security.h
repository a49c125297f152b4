// The PBEM passwords: the screen where a player sets his, the prompt that
// asks for it, and player 2's initial password of a tournament scenario.
#pragma once

// Shown to a player after his purchase.
void SecurityMenu(int side);
// True when the player typed the stored password of the side.
bool CheckPlayerPassword(int side);
// Mode 0: the tournament maker sets player 2's initial password; mode 1:
// player 2 proves it.
bool InitialPasswordScreen(int mode);
