// Who plays each side, as chosen before a battle starts, and the phase the
// choice leaves the battle at.
#pragma once

// A new sitting's choice begins: the game's generator seeded afresh, and
// the choice stored with the game taken up again (player 1 human against
// the computer when there is none).
void BeginControlChoice();
// Two humans start a prepared scenario as a tournament: its first exchange
// is to be saved.
void StartTournamentExchange();
// The tournament's maker set no password: the two play at this machine from
// player 1's turn.
void StartTournamentAtThisMachine();
// Two humans start a new battle at player 2's purchase.
void StartTwoHumanBattle();
