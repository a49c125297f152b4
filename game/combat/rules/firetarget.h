// The target and the fire range a unit's direct fire keeps between orders.
#pragma once

// Makes `target` the unit's target, reaching it with the fire range; a new
// target starts its shot count again.
void SelectTarget(int unit, int target);

// The unit's longest fire range set to `range` hexes (0 to 255), which
// clears its op-fire filter.
void SetFireRange(int unit, int range);

// The unit's fire range and a cleared op-fire filter for every unit in use
// of `side` in the unit's formation.
void CopyFireRangeToFormation(int unit, int side);
