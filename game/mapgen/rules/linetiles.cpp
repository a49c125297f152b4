/*
 * Picks the pieces that lay or join a line in the river layer. Along a walk, the turn towards the
 * end hex and the entry direction choose a piece, and the turned direction gives the next step.
 * Joining instead reads which neighbours point an arm at the hex. Arms are hex directions 0 to 5,
 * opposites three apart.
 */
#include "mapgen/rules/linetiles.h"

#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/streamline.h"
#include "platform/mapmodel/hexgeometry.h"

// JoinLineTile relies on the row order: 0 to 2 are the straight pieces, 0 to 14 hold every pair of
// arms, 15 to 22 are junctions.
const LineRow kLineRows[kLineRowCount] = {
    {133, {3, 0}, 2},    {160, {5, 2}, 2},    {134, {4, 1}, 2},    {140, {3, 5}, 2},
    {138, {3, 1}, 2},    {139, {4, 0}, 2},    {136, {4, 2}, 2},    {135, {5, 1}, 2},
    {137, {0, 2}, 2},    {141, {4, 5}, 2},    {142, {1, 2}, 2},    {143, {5, 0}, 2},
    {157, {3, 4}, 2},    {158, {0, 1}, 2},    {159, {3, 2}, 2},    {161, {3, 0, 1}, 3},
    {162, {3, 5, 0}, 3}, {163, {3, 4, 0}, 3}, {164, {3, 0, 2}, 3}, {165, {4, 1, 2}, 3},
    {166, {5, 1, 2}, 3}, {167, {4, 5, 2}, 3}, {168, {4, 5, 1}, 3},
};

// Entering in direction 0 puts an arm at 3, so straight on needs 3 and 0 (133), left 3 and 5
// (140), right 3 and 1 (138).
const int kLineTurnPiece[6][3] = {{133, 140, 138}, {134, 139, 136}, {160, 135, 140},
                                  {133, 137, 139}, {134, 138, 135}, {160, 136, 137}};

namespace {

bool HasArm(const LineRow& row, int direction) {
    for (int k = 0; k < row.armCount; ++k)
        if (row.arms[k] == direction) return true;
    return false;
}

bool ArmsWithin(const LineRow& row, const int* slots, int filled) {
    for (int k = 0; k < row.armCount; ++k) {
        bool found = false;
        for (int s = 0; s < filled; ++s)
            found = found || slots[s] == row.arms[k];
        if (!found) return false;
    }
    return true;
}

} // namespace

int JoinLineTile(int x, int y, int16_t* out, int (*tileOf)(int), bool* joined) {
    *out = kNoJoin;
    if (joined) *joined = true;
    int slots[3] = {-1, -1, -1};
    int filled = 0;
    int fallback = -1;
    for (int i = 0; i < 6; ++i) {
        int nx = x, ny = y;
        StepHex(i, 1, &nx, &ny);
        if (IsOffMap(nx, ny)) continue;
        const int tile = gRiver[HexIndex(nx, ny)];
        fallback = tile;
        for (const LineRow& row : kLineRows) {
            if (tileOf(row.icon) != tile || !HasArm(row, (i + 3) % 6)) continue;
            // From the fourth arm on, each new one replaces the last slot.
            slots[filled < 3 ? filled : 2] = i;
            if (filled < 3) ++filled;
            break;
        }
    }
    if (filled == 1) {
        // The three straight rows cover each direction once, so a single arm always finds its
        // piece.
        for (int r = 0; r <= 2; ++r)
            if (HasArm(kLineRows[r], slots[0])) {
                *out = int16_t(slots[0]);
                return tileOf(kLineRows[r].icon);
            }
    }
    // Junctions go first because a pair would also fit inside three slots. Arms 0, 2 and 4 have no
    // junction and fall through to 4 and 0 (139).
    for (int r = 15; r <= 22 && filled == 3; ++r)
        if (ArmsWithin(kLineRows[r], slots, filled)) return tileOf(kLineRows[r].icon);
    for (int r = 0; r <= 14 && filled >= 2; ++r)
        if (ArmsWithin(kLineRows[r], slots, filled)) return tileOf(kLineRows[r].icon);
    if (joined) *joined = false;
    return fallback;
}

int TurnTowards(int x, int y, int ex, int ey, int* d) {
    const int nd = DirectionToHex(x, y, ex, ey);
    if (*d < 0 || nd == *d) {
        *d = nd;
        return 0;
    }
    const int diff = nd - *d;
    // Differences wrap round the six directions: from 5 towards 0 gives -5, a right turn. Straight
    // back (3 or -3) turns left or right by its sign.
    return diff == 1 || diff == 2 || diff > 5 || diff < -2 ? 2 : 1;
}

int TurnedDirection(int d, int turn) {
    if (turn == 1) return WrapDirection(d - 1);
    if (turn == 2) return WrapDirection(d + 1);
    return d;
}
