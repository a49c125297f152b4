// The mission planner: bombardments, air missions and spotters (planner 1),
// or the hex of an area-fire or smoke order (planner 0).
#pragma once

// 2000 when left by the exit button; in area-fire mode the distance to the
// picked hex, which is stored in the unit's bombard hex.
int MissionPlannerScreen(int unit, int planner);

// Toggles the map cursor hex as a priority target hex of the side and
// refreshes the fire-order markers.
void TogglePriorityTarget(int side);
