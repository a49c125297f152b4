// The tiles shared by the three line kinds of the river layer (stream,
// hedgerow, trench): the pieces by their arms, the piece a builder writes for
// the direction it entered a hex in and its turn, and the joiner that fits a
// piece to the hex's joined neighbours.
#pragma once

#include <cstdint>
#include <optional>

#include "data/maprecords.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexgeometry.h"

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

// The walk of the stream and hedgerow builders after their start hex, which
// is heading in *d: each hex on the way is given to layHex(x, y, d, turn)
// with the direction it was entered in and its turn towards the end, and the
// end hex to atEnd(x, y), which returns true when the builder returns there.
// Each hex stepped onto on the map marks its sector laid. The builder's result
// when it returns during the walk (-1 cut short, else the direction); none
// when it goes on to join both ends.
template <typename LayHex, typename AtEnd>
std::optional<int> WalkLine(int x, int y, int x1, int y1, int* d, LayHex layHex, AtEnd atEnd) {
    StepHex(*d, 1, &x, &y);
    if (IsOffMap(x, y)) return std::nullopt;
    for (int steps = 0; !(x == x1 && y == y1); ++steps) {
        if (x < 0 || x >= gMaxX || y < 0 || y >= gMaxY) return -1;
        if (LoopCapReached("WalkLine", steps, kMaxLineSteps)) return -1;
        const int turn = TurnTowards(x, y, x1, y1, d);
        layHex(x, y, *d, turn);
        *d = TurnedDirection(*d, turn);
        StepHex(*d, 1, &x, &y);
        if (IsOffMap(x, y)) continue;
        MarkSectorLaid(x, y);
        if (x == x1 && y == y1 && atEnd(x, y)) return *d;
    }
    return std::nullopt;
}
