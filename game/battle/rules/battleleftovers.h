// What one battle leaves in the game's globals that the next battle played
// in the same run of the program would read: cleared where a battle is
// entered, new or loaded, on screen or headless, and where a new battle or a
// campaign's next battle is set up.
#pragma once

// Clears the switches a battle's play leaves behind: the player's EXIT GAME
// (which hides the report), a confirmed abandon, the computer's-turn menu
// request, a suspended PBEM turn, the orders phase's current and undo units,
// the busy map, the last shot's flags and impacts, the computer's deployment
// band, the river width the map view's redraw asked for (which a later
// battle's map would otherwise take instead of asking or rolling its own),
// and the units counted per hex for the movement price (which the computer's
// first paths would otherwise price by the last battle's positions).
//
// It keeps everything a battle or a campaign carries on with: the unit,
// leader and formation tables (a campaign's core force of player 1, its
// experience and leader points), the scenario header with the campaign's
// fields, the campaign's points and records, the map, and what the entry sets
// for the battle itself (who plays each side, the view side, the turn and
// phase). The purchase state is kept too: player 2's purchase takes over
// from player 1's, and a new battle's set-up clears it before player 1 buys.
// The battle driver calls it on entry; a new battle's set-up, a campaign's
// included, reaches it through ResetNewBattleLeftovers.
void ResetBattleLeftovers();

// What the last battle's set-up and end leave that a new battle's set-up
// would read: the broken-force marks (shown on the first orders screen
// before any end test), the computer's goal hexes (which it keeps while they
// are set), the mine purchase and the switches a nation's purchase script
// leaves (its last garrison flag, rating modifiers and modes, which the new
// battle's first bought units would take). A campaign clears them before
// each battle's map and purchases, after its conditions are decided (the
// first battle's at the campaign's set-up, a special battle's by the battle
// that raised it), so that the conditions' outputs are kept.
void ResetBattleSetupSwitches();

// Before a new battle's conditions, map and purchases: ResetBattleLeftovers,
// ResetBattleSetupSwitches, the river-crossing and beach flags (which the
// conditions only ever set), and the location pick's outputs
// with the record of the last map's options (ResetBattleLocation; the
// purchase scripts read that record's winter mark). The units and
// formations stay as they are, with everything ResetBattleLeftovers keeps: a
// new single battle then removes both sides, a campaign keeps player 1's
// core force. A campaign calls it at its set-up, before the first battle's
// missions are rolled and its location picked.
void ResetNewBattleLeftovers();
