// What one battle leaves in the game's globals that the next battle played
// in the same run of the program would read: cleared where a battle is
// entered, new or loaded, on screen or headless.
#pragma once

// Clears the switches a battle's play leaves behind: the player's EXIT GAME
// (which hides the report), a confirmed abandon, the computer's-turn menu
// request, a suspended PBEM turn, the orders phase's current and undo units,
// the busy map, the last shot's flags and impacts, and the computer's
// deployment band. What the entry sets for the battle itself (who plays each
// side, the view side, the turn and phase) is left as it stands, and so is
// the purchase state, which player 2's purchase takes over from player 1's
// (a new battle's set-up clears it before player 1 buys).
void ResetBattleLeftovers();
