// The computer's movement orders for single units: advancing with the paired
// carrier or infantry, driving at the target, charging, boarding barges in
// river crossings and flying helicopter transports.
#pragma once

// The unit and its paired carrier or infantry unload near the enemy, drive
// straight to the objective, load when they meet, or wait for each other.
void AiAdvanceUnit(int unit);
// A Ready unit drives up to three steps towards its enemy target or its
// objective, then stays.
void AiMoveTowardsTarget(int unit);
// An infantry unit charges the nearest seen enemy that cannot fire back and
// fires at it.
void AiCharge(int unit);
// A helicopter armed with anti-tank missiles or heavy weapons.
bool HelicopterCanAttack(int unit);
// In a river crossing the unit boards a landing barge next to it (0), or
// returns the barge it heads for (0 none).
int AiLoadOntoBarge(int unit);
// A helicopter flies its passenger near the side's goal hex and drops it, or
// flies to its own rear without one.
void AiMoveTransport(int unit);
