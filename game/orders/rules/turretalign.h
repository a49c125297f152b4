// The turret of a computer-played unit after it moves.
#pragma once

// Only for a unit of the computer's side with a turret sprite: with a
// stabiliser and a unit target (0..gUnitCount-1) the turret keeps pointing
// at the target; otherwise it turns with the hull of `source`, its bearing
// that of the unit's own hull direction.
void AlignTurret(int source, int unit);
