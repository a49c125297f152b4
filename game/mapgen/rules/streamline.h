// Stream lines: the joiner that fits a stream tile to its neighbours, the
// builder that lays a stream from one hex to another, and the central
// stream of a river-crossing map.
#pragma once

#include <cstdint>

// The stream tile whose arms fit the stream neighbours of the hex; `out`
// receives the single joined direction when one arm decided, else 99.
int JoinStreamTile(int x, int y, int16_t* out);
// Lays a stream from the start to the end hex: -1 when it was cut short,
// else the direction of its last step or 99.
int BuildStream(int x0, int y0, int x1, int y1, int passThrough);
// The stream of a river-crossing map from the top edge to the bottom edge
// near the middle; the result of its last BuildStream.
int LayCentralStream();
