// Where a direct-fire shot strikes its target and at what angle.
#pragma once

// Where a direct-fire shot strikes the target: the struck part (0 hull,
// 1 turret, 2 top) goes to `part`; the result is the facing quadrant 0 front,
// 1 side at facing + 90, 2 rear, 3 side at facing + 270, or 4 for a top hit.
int RollHitLocation(int target, int firer, int* part, bool plunging);
// The angle of incidence in degrees of a hit on `part` from `quadrant`.
int HitAngle(int target, int firer, int quadrant, int part);
