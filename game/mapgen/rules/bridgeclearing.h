// Bridges taken off the water of a river-crossing map.
#pragma once

// Removes the wooden and stone bridges of water and thick-ice hexes: their
// road tiles go and the hexes are left as water or ice.
void ClearBridgesOnWater();
