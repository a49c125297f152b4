// Stepping through a side's units and formations, and centring the map on
// a unit.
#pragma once

// The previous unit of the unit's map side, by formation and position.
int PreviousUnitOfSide(int unit);
// The next unit of the side after `unit` (-1: the first); any 1 makes every
// unit in use of the side eligible.
int NextUnitOfSide(int unit, int side, int any);
// The first unit of the next formation of the unit's side.
int FindNextFormation(int unit);
// Cursor on the unit's hex, map centred there.
void CentreOnUnit(int unit);
