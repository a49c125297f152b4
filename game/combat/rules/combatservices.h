// Services of the combat rules that the unit tables, transports, the drawing
// code and the spotting rules call. Each stands here in its smallest working
// form until the combat rules that own it are built.
#pragma once

#include "combat/rules/destruction.h"

// The crew leaves its vehicle as a unit of its own; the new unit or -1.
int RetreatMove(int unit, int force, int reserved);
// The blast of exploding ammunition on the units around the hex, sparing the
// excluded unit. Has no effect for now.
void AmmoExplosionBlast(int x, int y, int excluded);
// The crew of a hit vehicle may bail out. Has no effect for now.
void CrewBailOut(int vehicle, int severity);
// Shows the unit's effect sprite (a wreck, smoke) on its hex. Has no effect for now.
void SetUnitFxSprite(int unit, int sprite, int spread);
// A unit that has lost heavily may break up; 1 when it did. Never breaks up for now.
int SurvivorsDisperse(int unit, int attacker, bool cannotPullBack);
// The computer side calls artillery on a hex it has seen fire. Has no effect for now.
void AiCallArtillery(int x, int y, int chance, int side);
// The target turns to face a hidden firer. Has no effect for now.
void TurnTowardAttacker(int target, int firer);
