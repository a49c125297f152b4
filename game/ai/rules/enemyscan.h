// Shaken computer units look around for enemies before the turn's orders.
#pragma once

// Units of a computer side may turn through all directions to spot the
// nearest enemy and take it as their target.
void AiScanForEnemies(int side);
// Kept for its callers: turning towards an enemy has no effect here.
void TurnTowardsEnemy(int unit, int enemy);
