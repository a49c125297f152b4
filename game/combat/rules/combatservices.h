// Services of the combat rules that the unit tables, transports, the drawing
// code and the spotting rules call. Each stands here in its smallest working
// form until the combat rules that own it are built.
#pragma once

#include "combat/rules/destruction.h"

// The computer side calls artillery on a hex it has seen fire. Has no effect for now.
void AiCallArtillery(int x, int y, int chance, int side);
// The target turns to face a hidden firer. Has no effect for now.
void TurnTowardAttacker(int target, int firer);
