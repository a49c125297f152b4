// The OP FIRE FILTER screen: the player edits a working copy of one unit's
// op-fire filter on the map (armour window, engagement ranges, overwatch
// hex, radius and circle flags, hold on aircraft), writes it with CLEAR,
// APPLY or to the whole platoon, and keeps three standard filters in the
// op-fire settings file.
#pragma once

// Runs the screen starting with the unit; true when the player leaves it.
bool OpFireFilterScreen(int unit);
