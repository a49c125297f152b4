// The computer's path search: the movement rules' search with road hexes
// priced higher, so that the computer's units keep off the roads.
#pragma once

// The number of steps from (x0, y0) to (x1, y1) for the unit, filling gPath
// as FindPath does (entry 0 the target); 0 when start and target are one
// hex, -1 when there is no path. Every road or paved-road hex it plans
// through costs 1 more, and 2 more while gMech is set for gActiveSide.
int AiFindPath(int unit, int budget, int x0, int y0, int x1, int y1);
