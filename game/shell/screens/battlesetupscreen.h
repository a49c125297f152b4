// The set-up screen of a single battle built on the spot: the nations of
// both players, the battle date, the missions, who plays, buys and deploys
// each side, the map type, the visibility, the water conditions of an
// assault and the value of timed objectives. Every choice is written at
// once into the battle's global state, where the battle driver reads it.
#pragma once

// Runs until CONTINUE or EXIT; EXIT leaves gInterruptFlag 1 (the caller
// clears it before the call and treats a 1 after it as a cancelled battle).
void BattleSetupScreen();
