// Bridges taken off the water of a river-crossing map.
#pragma once

// Removes the wooden and stone bridges of water and thick-ice hexes: their
// road tiles go and the hexes are left as water or ice.
void ClearBridgesOnWater();
// Gives every road, railway and tramline hex on wet ground the bridge flag
// of its kind (wooden under secondary roads and tramlines, stone under paved
// roads and railways), as the road builders lay them.
void BridgeRoadsOnWetHexes();
