// The battle driver: one single battle run by the phase byte of the
// scenario header, from its set-up through the purchases, the placement and
// deployment of both forces and the alternating turns to its end. Every
// call resumes at the stored phase, so a game saved in any phase goes on
// where it stopped.
#pragma once

#include "battle/screens/battleopening.h"

// Runs from the stored phase until the battle ends, the game is saved for
// the other player, or a player leaves. Phases: 0 new battle and player 1's
// purchase, 6 player 2's purchase, 7 placement of both forces, 1 player 2
// deploys, 2 player 1 deploys, 3 player 1's turn, 4 player 2's turn, 5
// ended, 8 and 9 a finished PBEM battle (its report only), 10 player 2
// deploying in a game of two humans without passwords, 222 a tournament
// scenario to be saved for its first exchange. What an earlier battle left
// behind is cleared first (ResetBattleLeftovers).
void BattleDriver();
// The PBEM checkpoint: writes the PBEM game file of gGameSlot with the
// recorder's channels, the PBEM block and the security mode, refreshing the
// side's integrity record without counting anything, when `force` or
// player 2's password is set; otherwise nothing. The side's counters reach
// the PBEM store only once the file is written. False when the file could
// not be written (the player was told; the store is as it was).
bool SaveAtPhase(int side, bool force);
