// Op fire: whether a unit that has just noticed an enemy fires at it out of
// its own turn, with the weapon slots it would use, and the steps that the
// decision of a unit under its op-fire filter shares with it.
#pragma once

// 1 when the firer fired at the target (or close-assaulted it), 0 when it
// held its fire. Sets the firer's target once it has decided to fire.
int DecideOpFire(int firer, int target);
// The slot with the longest reach that may fire at a ground target, -1 none.
int LongestReachSlot(int unit, int target);
// The slot with the longest reach that may fire at an aircraft, -1 none.
int AntiAircraftSlot(int unit, int target);
// 1 when the target is no armoured vehicle or a slot with shots and rounds
// can penetrate it (each test a fresh roll), else -1.
int AnySlotPenetrates(int unit, int target);

// Steps both decisions share.
// True for a target whose class flies (move kind Air).
bool IsAircraftTarget(int target);
// True when the target is too far to be seen at range r: beyond the
// scenario's visibility and the firer's vision (an aircraft may still be
// tracked by a fire control of 100 or more).
bool BeyondOpFireSight(int firer, int target, int r);
// True when a Retreating or worse target is not worth the shot: an armoured
// firer against a gun or softer, or any firer beyond 4 hexes outside the rout
// phase.
bool SparesFleeingTarget(int firer, int target, int r);
// Ready infantry next to a vehicle with hull-front armour assaults it
// instead of firing: true when the close assault was made.
bool TryOpFireAssault(int firer, int target, int r0);
// The ammunition the hit chance is assessed with (into gShotAmmo).
int OpFireAmmo(int firer, int weapon, int target);
// True when the hit chance h is too poor for a vehicle beyond 3 hexes.
bool PoorOpFireChance(int h, int target, int r);
// True when the weapon's penetration cannot reach the armour the target
// shows the firer beyond 20 hexes.
bool ArmourTooThickAtRange(int firer, int weapon, int target, int r, int ammo);
// Every usable slot fires at the firer's target: 1 when the fire command
// fired, 0 when it refused.
int ReactionFire(int firer);
// A new target: a busy firer keeps its old one (true: refused); otherwise
// the firer takes the target.
bool RefusesNewTarget(int firer, int target);
