// The ways a side's orders phase ends the turn or the battle: handing an
// e-mail game to the other player, keeping an unfinished e-mail turn,
// leaving the battle, and the forced result of the cheat menu.
#pragma once

// An e-mail game's turn is over: the file opens in the other side's turn.
void HandOverPbemTurn(int side);
// EXIT GAME: an e-mail game keeps the side's own turn, suspended to be
// finished later; any other game ends (turn 99) with the battle quit.
void LeaveOrdersTurn(int side, bool pbem);
// The battle ends at once (turn 99) with forced result 1..5.
void ForceBattleResult(int result);
