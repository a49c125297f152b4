// Rounds fired at a hex rather than at a unit: mortars, guns, howitzers,
// rockets, naval guns and bombers. Each round lands by the spotter's sight,
// registration, experience and range, shows its burst, lays smoke, damages
// the ground, blasts the hexes around and strikes the units in its impact
// hex.
#pragma once

#include "data/battleview.h"

#include <cstdint>

// The hex of the last bombardment impact, kept between calls: a round that
// falls on it again moves one hex off.
extern int16_t gPreviousImpactX;
extern int16_t gPreviousImpactY;

// Bursts waiting to be shown together while fast artillery is on.
using QueuedExplosion = ViewBurst;
constexpr int kExplosionQueueSize = 50;
extern QueuedExplosion gExplosionQueue[kExplosionQueueSize];
extern int16_t gExplosionQueueCount;
// Adds a burst; a full queue overwrites its last entry.
void QueueExplosion(int x, int y, int anim, int count, int spread);

// One shot of a bombardment or cluster order from the unit's slot at (x, y):
// an aircraft passes over the hex and its load falls one hex behind it.
void StartBombardment(int unit, int slot, int x, int y);
// One round of the unit's slot at hex (x, y).
void BombardHex(int unit, int slot, int x, int y);
// The range of area fire from the unit: to unit `target` (0 or more) or to
// hex (-target, |y|). 0 in one hex; 999 beyond the reach of every slot that
// may fire at an area, or without a line of sight.
int GetAreaFireRange(int unit, int target, int y);
