// The map the path search benchmarks cross: 160 x 200 hexes of open ground,
// woods, fields, roads, rough ground and 15 % hexes closed to vehicles.
#pragma once

// Clears the battle, lays the map and puts a Track unit of side 0 in its top
// left corner (1, 1); returns the unit. The far corner (158, 198) is open.
int BuildCrossingFixture();
