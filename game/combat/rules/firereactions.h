// How a unit that has just been shot at directly reacts to the firer: a unit
// on foot may turn to face it, an armoured vehicle may turn and may screen
// itself with its smoke dischargers. The fire rules call both after each
// direct shot.
#pragma once

// The target, a unit on foot, may turn its hull (when it can move) and its
// turret towards a hidden firer two or more hexes away.
void TurnTowardAttacker(int target, int firer);
// The target, an armoured vehicle, may turn towards the firer and may fire
// its smoke dischargers, which ends the firer's shots and any move under way.
void ReactToFire(int target, int firer);
