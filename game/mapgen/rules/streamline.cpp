#include "mapgen/rules/streamline.h"

#include <cstdlib>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/streams.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kNoJoin = 99;
// A stream whose turns never bring it to its end stops after this many hexes.
constexpr int kMaxLineSteps = 1000;

struct LineRow {
    int icon;
    int arms[3];
    int armCount;
};

// Stream, hedgerow and trench tiles by their arms, searched in this order.
constexpr LineRow kLineRows[23] = {
    {133, {3, 0}, 2},    {160, {5, 2}, 2},    {134, {4, 1}, 2},    {140, {3, 5}, 2},
    {138, {3, 1}, 2},    {139, {4, 0}, 2},    {136, {4, 2}, 2},    {135, {5, 1}, 2},
    {137, {0, 2}, 2},    {141, {4, 5}, 2},    {142, {1, 2}, 2},    {143, {5, 0}, 2},
    {157, {3, 4}, 2},    {158, {0, 1}, 2},    {159, {3, 2}, 2},    {161, {3, 0, 1}, 3},
    {162, {3, 5, 0}, 3}, {163, {3, 4, 0}, 3}, {164, {3, 0, 2}, 3}, {165, {4, 1, 2}, 3},
    {166, {5, 1, 2}, 3}, {167, {4, 5, 2}, 3}, {168, {4, 5, 1}, 3},
};

// Stream pieces by the direction a hex was entered in and its turn.
constexpr int kStreamTurnPiece[6][3] = {{133, 140, 138}, {134, 139, 136}, {160, 135, 140},
                                        {133, 137, 139}, {134, 138, 135}, {160, 136, 137}};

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

struct StreamLook {
    int marsh, bank, rough, bed;
};

StreamLook LookOfStream() {
    const int m = BattleMonth();
    const bool winter = BattleSeason() == kSeasonWinter;
    StreamLook l{333, 399, 5, 0};
    if (winter && (m == 1 || m == 2))
        l = {30, 153, 22, 0};
    else if (winter && (m == 11 || m == 12))
        l = {10, 383, 22, 0};
    if (BattleTheatre() == kJungleTheatre || gJungleMap) {
        if (Random(99) > 50) l.marsh = 333;
    } else if (BattleTheatre() == 2) {
        if (Random(99) > 66) l.marsh = 333;
    } else if (BattleSeason() == kSeasonDesert) {
        if (Random(99) < 25)
            l.marsh = 333;
        else if (Random(99) < 25)
            l.bank = 350;
        else if (Random(99) < 60)
            l.bank = 1;
        else if (Random(99) < 50)
            l.bank = 12;
        else
            l.marsh = 10;
    } else {
        l.marsh = 10;
    }
    l.bed = l.bank;
    if (Random(99) < 33)
        l.bed = l.marsh;
    else if (Random(99) < 50)
        l.bed = l.rough;
    return l;
}

void ClearWoods(int x, int y) {
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    if (!(h.flags & kHexTrees)) return;
    h.flags = kHexStream;
    gRoad[i] = gField[i] = -1;
    h.obstacleHeight = 0;
    h.density = 0;
}

void Decorate(int x, int y, const StreamLook& l) {
    SpreadTypeAroundHex(x, y, l.bed, l.marsh, l.rough);
}

// The turn towards the end hex: 0 straight on, 1 left, 2 right; a direction
// not yet set takes the one towards the end.
int TurnTowards(int x, int y, int ex, int ey, int* d) {
    const int nd = DirectionToHex(x, y, ex, ey);
    if (*d < 0 || nd == *d) {
        *d = nd;
        return 0;
    }
    const int diff = nd - *d;
    return diff == 1 || diff == 2 || diff > 5 || diff < -2 ? 2 : 1;
}

} // namespace

int DirectionToHex(int x0, int y0, int x1, int y1) {
    for (int d = 0; d < 6; ++d) {
        int x = x0, y = y0;
        StepHex(d, 1, &x, &y);
        if (x == x1 && y == y1) return d;
    }
    const bool steep = std::abs(x0 - x1) * 0.67 < std::abs(y0 - y1);
    if (x0 < x1) return steep ? (y1 > y0 ? 1 : 5) : 0;
    return steep ? (y1 > y0 ? 2 : 4) : 3;
}

int JoinStreamTile(int x, int y, int16_t* out) {
    return JoinLineTile(x, y, out, TileOfSeasonSet);
}

int JoinHedgerowTile(int x, int y, int16_t* out) {
    return JoinLineTile(x, y, out, TileOfSet50);
}

int JoinTrenchTile(int x, int y, int16_t* out) {
    return JoinLineTile(x, y, out, TileOfSet52);
}

int JoinLineTile(int x, int y, int16_t* out, int (*tileOf)(int)) {
    *out = kNoJoin;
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
            slots[filled < 3 ? filled : 2] = i;
            if (filled < 3) ++filled;
            break;
        }
    }
    if (filled == 1) {
        for (int r = 0; r <= 2; ++r)
            if (HasArm(kLineRows[r], slots[0])) {
                *out = int16_t(slots[0]);
                return tileOf(kLineRows[r].icon);
            }
    }
    for (int r = 15; r <= 22 && filled == 3; ++r)
        if (ArmsWithin(kLineRows[r], slots, filled)) return tileOf(kLineRows[r].icon);
    for (int r = 0; r <= 14 && filled >= 2; ++r)
        if (ArmsWithin(kLineRows[r], slots, filled)) return tileOf(kLineRows[r].icon);
    return fallback;
}

int BuildStream(int x0, int y0, int x1, int y1, int) {
    const StreamLook look = LookOfStream();
    if (!IsHexInTables(x0, y0)) return -1;
    MarkSectorLaid(x0, y0);
    int d = DirectionToHex(x0, y0, x1, y1);
    const int start = HexIndex(x0, y0);
    gRiver[start] = int16_t(TileOfSeasonSet(kStreamTurnPiece[d][0]));
    gBlock[start].flags |= kHexStream;
    ClearWoods(x0, y0);
    Decorate(x0, y0, look);
    int x = x0, y = y0;
    StepHex(d, 1, &x, &y);
    int16_t out = kNoJoin;
    if (!IsOffMap(x, y)) {
        for (int steps = 0; !(x == x1 && y == y1); ++steps) {
            if (x < 0 || x >= gMaxX || y < 0 || y >= gMaxY || steps >= kMaxLineSteps) return -1;
            const int turn = TurnTowards(x, y, x1, y1, &d);
            ClearWoods(x, y);
            HexRecord& h = MutableHex(x, y);
            if (h.flags != kHexWater) {
                gRiver[HexIndex(x, y)] = int16_t(TileOfSeasonSet(kStreamTurnPiece[d][turn]));
                h.height = -2;
                h.flags = kHexStream;
                SetHexType(x, y, look.bed);
            }
            Decorate(x, y, look);
            if (turn == 1) d = WrapDirection(d - 1);
            if (turn == 2) d = WrapDirection(d + 1);
            StepHex(d, 1, &x, &y);
            if (IsOffMap(x, y)) continue;
            MarkSectorLaid(x, y);
            if (x == x1 && y == y1) {
                HexRecord& e = MutableHex(x, y);
                const bool open = e.flags == kHexWater;
                if (!open) {
                    gRiver[HexIndex(x, y)] = int16_t(JoinStreamTile(x, y, &out));
                    e.height = -2;
                    e.flags |= kHexStream;
                }
                ClearWoods(x, y);
                Decorate(x, y, look);
                if (open || out != kNoJoin) return d;
            }
        }
    }
    if (IsHexInTables(x1, y1)) gRiver[HexIndex(x1, y1)] = int16_t(JoinStreamTile(x1, y1, &out));
    gRiver[start] = int16_t(JoinStreamTile(x0, y0, &out));
    return d;
}

int LayCentralStream() {
    const int w = gMaxX, h = gMaxY;
    int x0 = w / 2;
    if (w > 40) x0 = x0 + 4 - Random(8);
    const int y0 = 0;
    const int x1 = w > 40 ? x0 + Random(12) - 6 : x0 + Random(2) - 2;
    const int y1 = h - 1;
    int mx = (x0 + x1) / 2 + 5 - Random(10);
    int my = (y0 + y1) / 2 + 10 - Random(20);
    if (mx > w - 2)
        mx -= 2;
    else if (mx < 1)
        mx += 2;
    if (my > h - 2)
        my -= 2;
    else if (my < 1)
        my += 2;
    const int first = BuildStream(x0, y0, mx, my, -1);
    if (first == -1) return -1;
    return BuildStream(mx, my, x1, y1, -1);
}
