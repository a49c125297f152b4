// The end-of-battle test that the battle driver runs after each side's
// orders and before the turn counter advances.
#pragma once

#include <cstdint>

// The [debug] FLAGCheatOn setting: the orders phase offers forced results.
extern uint8_t gCheatMode;
// A result forced from the orders phase while gCheatMode is 1, 0 none.
extern int8_t gForcedResult;

// True while the battle goes on. A side whose units (in use, on the map)
// are all lost, or of which fewer than a third are ready or pinned, is
// broken (gForceBroken); a broken side that holds no objective ends the
// battle, and so does a side with nothing ready that holds none. While a
// glider or transport aircraft is unhurt or a reinforcement is still due,
// the battle goes on. The length test: a PBEM battle ends at its length, a
// prepared scenario after it; a generated battle may run one turn longer by
// chance, and one of length 0 ends at random between turns 22 and 31.
bool BattleContinues();

// A player ended the game (or gave up his password): the battle is over at
// turn 99 and abandoned, so that nothing is scored or saved.
void AbandonBattle();
