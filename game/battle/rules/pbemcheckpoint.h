// The PBEM checkpoints of a battle: the game file that goes to the other
// player, written with the side's counts of loads and quits.
#pragma once

// The PBEM checkpoint: writes the PBEM game file of gGameSlot with the
// recorder's channels, the PBEM block and the security mode, refreshing the
// side's integrity record without counting anything, when `force` or
// player 2's password is set; otherwise nothing. The side's counters reach
// the PBEM store only once the file is written. False when the file could
// not be written (the player was told; the store is as it was).
bool SaveAtPhase(int side, bool force);
// The turn file that goes to the other player, counting one quit for the
// side. False when it could not be written.
bool SaveTurnFile(int side);
// True in a game played by e-mail: player 2 has a password.
bool PbemGame();
