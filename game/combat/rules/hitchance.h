// The chance in percent that one shot of a unit's weapon hits an enemy unit.
#pragma once

// Refusals of ComputeHitChance (a chance below 1 refuses the shot).
constexpr int kHitNoFirer = -9;       // a unit or weapon out of range, or the firer retreating
constexpr int kHitTargetOffMap = -8;  // the target's hex is off the map
constexpr int kHitOutOfReachHe = -20; // the weapon cannot reach (HE)
constexpr int kHitOutOfReachAp = -30; // the weapon cannot reach (armour-piercing)
// Answers of WeaponAccuracyAtRange besides the base value.
constexpr int kAccuracyNoWeapon = -4;
constexpr int kAccuracyBeyondRange = -2;
constexpr int kAccuracyInsideMinimum = -3; // a guided missile inside its minimum range

// The chance 1..95 (at least 4 against a flying target), 0 when the weapon
// cannot engage the target at all, or a refusal above. gShotAmmo gives the
// ammunition type; the command rolls are neutral while gHitChancePreview is set.
int ComputeHitChance(int firer, int weapon, int target, int range, int slot);
// The weapon's accuracy at a range in tenths of a percent, or a refusal above.
int WeaponAccuracyAtRange(int weapon, int range);
// Percent of the hit chance left by a target's size and cover index.
int CoverFactor(int cover, int target);
// The chance x 0.75 in visibility 6 or less, then held within 1..99.
int VisibilityHitLimit(int chance, int vision);
// True when the target is dug in, or stands still on the ground in a
// building, in rough ground or above the firer's hex.
bool HasCoverFromFirer(int target, int firer);
