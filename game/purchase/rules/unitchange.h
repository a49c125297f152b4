// Turning a unit into another unit type of its nation's order of battle,
// paid from the campaign repair points (free of charge in the scenario
// editor, where the unit also keeps its experience whole).
#pragma once

// Turns the unit into unit type `type` and pays for it.
void ChangeUnitTo(int unit, int type);
// Changes every core unit of the unit's type and nation, one after the
// other while repair points remain (the last may take them below 0).
void ChangeAllOfType(int unit, int type, int side);
