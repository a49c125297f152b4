// Services of the combat rules that the unit tables, transports, the drawing
// code and the spotting rules call. Each stands here in its smallest working
// form until the combat rules that own it are built.
#pragma once

#include "combat/rules/destruction.h"

// The reaction-fire decision of a unit that has just noticed an enemy: 1 when
// it fired or assaulted, 0 when it held its fire. Holds its fire for now.
int DecideOpFire(int firer, int target);
// A close assault of the unit on the target. Has no effect for now.
void CloseAssault(int unit, int target, int flag);
// Indirect fire of a slot at a hex. Has no effect for now.
void BombardHex(int firer, int slot, int x, int y);
// Starts a cluster or area bombardment of a hex. Has no effect for now.
void StartBombardment(int firer, int slot, int x, int y);
// The computer side calls artillery on a hex it has seen fire. Has no effect for now.
void AiCallArtillery(int x, int y, int chance, int side);
// The target turns to face a hidden firer. Has no effect for now.
void TurnTowardAttacker(int target, int firer);
