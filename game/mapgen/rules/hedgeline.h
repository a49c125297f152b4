// Hedgerow and trench lines: their joiners, which fit a tile to the hex's
// same-kind neighbours in the river layer, and their builders, which lay a
// line from one hex to another.
#pragma once

#include <cstdint>

// The hedgerow or trench tile whose arms fit the hex's neighbours; `out`
// receives the single joined direction when one arm decided, else 99. When
// no tile fits, a building on the hex is removed, and the result is the
// river tile of the last neighbour on the map (a low hex gets no hedgerow:
// -1).
int JoinHedgerowTile(int x, int y, int16_t* out);
int JoinTrenchTile(int x, int y, int16_t* out);

// Lays a hedgerow from the start to the end hex, raising each hedgerow hex;
// low hexes get none. -1 when the line was cut short, else the direction of
// its last step or 99.
int BuildHedgerow(int x0, int y0, int x1, int y1, int passThrough);
// Digs a trench line from the start to the end hex. In battle (outside the
// editor) each hex that takes a new trench costs one build point of the side
// giving orders, and the line stops with -1 when the points run out.
int BuildTrenchLine(int x0, int y0, int x1, int y1, int passThrough);
