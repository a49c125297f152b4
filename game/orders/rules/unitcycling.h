// Stepping through a side's units and formations, and the hex where the map
// shows a unit.
#pragma once

// The previous unit of the unit's map side, by formation and position.
int PreviousUnitOfSide(int unit);
// The next unit of the side after `unit` (-1: the first); any 1 makes every
// unit in use of the side eligible.
int NextUnitOfSide(int unit, int side, int any);
// The first unit of the next formation of the unit's side.
int FindNextFormation(int unit);
// The hex the map shows the unit on: its own, or its passenger's for a
// carrier off the map. False (x and y untouched) for a unit not in the
// table or a hex in the map's first row or column or off the map.
bool ShownHexOfUnit(int unit, int* x, int* y);
