// Hits on a soft target: men lost, melee, destruction, a vehicle
// immobilised, and the reactions of foot units under fire.
#pragma once

// `hitsTimes100` / 100 hits of kill value `kill` and warhead `warhead` from
// `attacker` on the unit (a unit above 999 is left alone).
void ApplyHitsToSoftTarget(int unit, int kill, int warhead, int hitsTimes100, int attacker);
