// Victory objective placement: the 21 objectives of a newly built map, each
// a hex with a value and an owner in the scenario header. A meeting
// engagement spreads them over the whole map or clusters them about the
// centre; an attack either scatters them over a band of the defender's part
// or puts three clusters of seven there. Objectives avoid water, impassable
// hexes and buildings, and are worth more on a taller map.
#pragma once

// The value added to every objective on a map `height` hexes high (the
// preferences step the height by 10 from 20 to 200; any other height adds 0).
int ObjectiveHeightBonus(int height);
// True when an objective may stand on the hex: no water, impassable ground
// or building.
bool IsObjectiveHex(int x, int y);

// Places all 21 objectives for the map of gMaxX x gMaxY hexes and the
// missions and map edges of the scenario header; clears the priority hexes
// of both sides. The callers place the flags on the map.
void PlaceObjectives();
// The two layouts of an attack and the meeting engagement's, which
// PlaceObjectives chooses between.
void PlaceMeetingObjectives();
void ScatterObjectives();
