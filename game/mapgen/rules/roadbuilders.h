// Road path builders: each walks from a start hex to an end hex, writing its
// road, railway or tramline pieces, bridging wet ground and merging where it
// crosses another road, and joins its two end hexes.
#pragma once

// -1 when the road was cut short; the pass-through value when it met a
// city-grid building; else the joined direction of the end hex or 99.
int BuildPavedRoad(int x0, int y0, int x1, int y1, int passThrough);
int BuildSecondaryRoad(int x0, int y0, int x1, int y1, int passThrough);
int BuildRailway(int x0, int y0, int x1, int y1, int passThrough);
int BuildTramline(int x0, int y0, int x1, int y1, int passThrough);

// Readies a hex for a road of the kind: a road already there takes the new
// kind's flag too; woods and buildings are cleared.
void PrepareHexForPavedRoad(int x, int y);
void PrepareHexForSecondaryRoad(int x, int y);
void PrepareHexForRailway(int x, int y);
void PrepareHexForTramline(int x, int y);

// True when the water ahead in the direction is too long to bridge; drains
// a low swamp hex where the water ends.
bool IsLongWaterRunAhead(int direction, int x, int y);
