// Services of the combat rules that the unit tables, transports, the drawing
// code and the spotting rules call. Each stands here in its smallest working
// form until the combat rules that own it are built.
#pragma once

// Hits on a soft target (the passengers of a hit carrier).
void ApplyHitsToSoftTarget(int unit, int hits, int weapon, int percent, int firer);
// Destroys a unit.
void DestroyUnit(int unit, int flag, int attacker);
// The crew leaves its vehicle as a unit of its own; the new unit or -1.
int RetreatMove(int unit, int force, int reserved);
// Hands every formation a headquarters and renumbers its units.
void ReassignFormationHeadquarters();
// The reaction-fire decision of a unit that has just noticed an enemy: 1 when
// it fired or assaulted, 0 when it held its fire. Holds its fire for now.
int DecideOpFire(int firer, int target);
// A close assault of the unit on the target. Has no effect for now.
void CloseAssault(int unit, int target, int flag);
// A vehicle fires a smoke round towards an enemy. Has no effect for now.
void LaySmokeTowards(int unit, int enemy);
