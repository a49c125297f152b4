// Services of the combat rules that the unit tables, transports, the drawing
// code and the spotting rules call. Each stands here in its smallest working
// form until the combat rules that own it are built.
#pragma once

#include "ai/rules/callforfire.h"
#include "combat/rules/destruction.h"

// The target turns to face a hidden firer. Has no effect for now.
void TurnTowardAttacker(int target, int firer);
