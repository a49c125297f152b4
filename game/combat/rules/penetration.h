// What a weapon's rounds penetrate at a range, the rolled penetration of one
// hit, and the unit's best weapon and best hit chance against a target.
#pragma once

// Penetration of an ammunition type (0 HE, 1 AP, 2 SABOT, 3 HEAT) at a
// range; a penetration byte of 222 makes the round a shaped charge with the
// HEAT figure. 0 for a weapon outside the cache, a type outside 0..3 or a
// SABOT range of 0.
int PenetrationAtRange(int weapon, int range, int type);
// The penetration of one hit, rolled; 0 or more.
int KillChanceAtRange(int weapon, int range, int type);
// The rolled penetration the hit resolution uses (air weapons close in).
int RollPenetration(int weapon, int range, int type);
// The weapon (or slot) of the unit that penetrates most at the range with
// the rounds it would choose against the target; -1 when none or for a bad unit.
int BestWeaponAgainst(int unit, int range, int target);
int BestSlotAgainst(int unit, int range, int target);
// The best hit chance over the unit's usable slots against the target, 0 when none.
int CanFireAtTarget(int unit, int target);
