// The tiles shared by the three line kinds of the river layer (stream,
// hedgerow, trench): the pieces by their arms, the piece a builder writes for
// the direction it entered a hex in and its turn, and the joiner that fits a
// piece to the hex's joined neighbours.
#pragma once

#include <cstdint>

constexpr int kNoJoin = 99;
// A line whose turns never bring it to its end stops after this many hexes.
constexpr int kMaxLineSteps = 1000;

struct LineRow {
    int icon;
    int arms[3];
    int armCount;
};
constexpr int kLineRowCount = 23;
extern const LineRow kLineRows[kLineRowCount];
// The piece by the direction a hex was entered in and the turn taken there
// (0 straight on, 1 left, 2 right).
extern const int kLineTurnPiece[6][3];

// The piece of the line kind whose tiles `tileOf` makes from icons, fitted
// to the hex's neighbours in gRiver. `out` receives the single joined
// direction when one arm decided, else 99. `joined` (when given) is set when
// any row fitted; with none the result is the river tile of the last
// neighbour on the map.
int JoinLineTile(int x, int y, int16_t* out, int (*tileOf)(int), bool* joined = nullptr);

// The turn towards the end hex: 0 straight on, 1 left, 2 right; a direction
// not yet set (-1) takes the one towards the end.
int TurnTowards(int x, int y, int ex, int ey, int* d);
// The direction after a turn.
int TurnedDirection(int d, int turn);
