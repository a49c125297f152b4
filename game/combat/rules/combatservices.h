// Services of the combat rules that the unit tables, transports and the
// drawing code call. Each stands here in its smallest working form until the
// combat rules that own it are built.
#pragma once

// True when the target stands behind cover that hides its hull from the firer.
bool HasCoverFromFirer(int target, int firer);
// Counts shots fired by a unit's weapon slot (slot -1: every slot).
void RecordShotFired(int unit, int slot, int n, bool shot);
// Recomputes who sees the unit.
void UpdateSpotting(int unit, int mode, int flag);
// Hits on a soft target (the passengers of a hit carrier).
void ApplyHitsToSoftTarget(int unit, int hits, int weapon, int percent, int firer);
// Destroys a unit.
void DestroyUnit(int unit, int flag, int attacker);
// The crew leaves its vehicle as a unit of its own; the new unit or -1.
int RetreatMove(int unit, int force, int reserved);
// Hands every formation a headquarters and renumbers its units.
void ReassignFormationHeadquarters();
