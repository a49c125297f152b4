// Stream lines: the joiner that fits a stream tile to its neighbours, the
// builder that lays a stream from one hex to another, and the central
// stream of a river-crossing map.
#pragma once

#include <cstdint>

// The direction 0..5 from the first hex towards the second.
int DirectionToHex(int x0, int y0, int x1, int y1);
// The stream tile whose arms fit the stream neighbours of the hex; `out`
// receives the single joined direction when one arm decided, else 99.
int JoinStreamTile(int x, int y, int16_t* out);
// The same for the hedgerow and the trench, whose tiles share the stream's
// shapes in their own tile sets.
int JoinHedgerowTile(int x, int y, int16_t* out);
int JoinTrenchTile(int x, int y, int16_t* out);
// The joiner of the three line kinds of the river layer; `tileOf` turns a
// line icon into the kind's tile.
int JoinLineTile(int x, int y, int16_t* out, int (*tileOf)(int));
// Lays a stream from the start to the end hex: -1 when it was cut short,
// else the direction of its last step or 99.
int BuildStream(int x0, int y0, int x1, int y1, int passThrough);
// The stream of a river-crossing map from the top edge to the bottom edge
// near the middle; the result of its last BuildStream.
int LayCentralStream();
