// A Retreating or Routed unit walks towards a goal hex and leaves the map
// from the first or last usable column.
#pragma once

// Walks the unit along a path towards (gx, gy), held inside the map, and
// takes it off the map when it then stands on an edge column while
// Retreating or Routed.
void RetreatOrExitMap(int unit, int gx, int gy);
// After the player's move: a Retreating or Routed unit on column 1 or less,
// or on the column past the last usable one, leaves the map with its
// message. True when it left.
bool ExitMapIfFleeing(int unit);
