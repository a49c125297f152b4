/*
 * Lays a stream along a line between two hexes. BuildStream picks one look for the whole line and
 * prepares the start; WalkLine then drives the two lambdas, which clear the ground, lower it to
 * -2, set the tile and spread bank types to the neighbours. Tiles depend on the neighbouring
 * stream hexes, so the ends are fitted again once the line is down. LayCentralStream chains two
 * such lines through a shifted middle point.
 */
#include "mapgen/rules/streamline.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/linetiles.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/streams.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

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
    // The bed takes the bank, marsh or rough type with a chance of about a third each.
    l.bed = l.bank;
    if (Random(99) < 33)
        l.bed = l.marsh;
    else if (Random(99) < 50)
        l.bed = l.rough;
    return l;
}

// A stream's hex loses its trees, and a house that stood there is taken
// away: no house stands in a stream bed.
void ClearGroundForStream(int x, int y) {
    RemoveBuildingAt(x, y);
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    // Only a wooded hex has its flags replaced by kHexStream alone. Other ground keeps its flags
    // here, and BuildStream sets the stream flag itself.
    if (!(h.flags & kHexTrees)) return;
    h.flags = kHexStream;
    gRoad[i] = gField[i] = -1;
    h.obstacleHeight = 0;
    h.density = 0;
}

void Decorate(int x, int y, const StreamLook& l) {
    SpreadTypeAroundHex(x, y, l.bed, l.marsh, l.rough);
}

} // namespace

int JoinStreamTile(int x, int y, int16_t* out) {
    return JoinLineTile(x, y, out, TileOfSeasonSet);
}

int BuildStream(int x0, int y0, int x1, int y1, int) {
    const StreamLook look = LookOfStream();
    if (!IsHexInTables(x0, y0)) return -1;
    MarkSectorLaid(x0, y0);
    int d = DirectionToHex(x0, y0, x1, y1);
    const int start = HexIndex(x0, y0);
    // A straight piece holds the place for now, because no neighbour has been laid; the joiner
    // replaces it after a walk that runs to its end.
    gRiver[start] = int16_t(TileOfSeasonSet(kLineTurnPiece[d][0]));
    gBlock[start].flags |= kHexStream;
    ClearGroundForStream(x0, y0);
    Decorate(x0, y0, look);
    int16_t out = kNoJoin;
    const auto layHex = [&](int x, int y, int dir, int turn) {
        ClearGroundForStream(x, y);
        HexRecord& h = MutableHex(x, y);
        // The test is for exactly kHexWater: open water gets no stream tile and keeps its height,
        // while water with a further flag is laid over as stream bed.
        if (h.flags != kHexWater) {
            gRiver[HexIndex(x, y)] = int16_t(TileOfSeasonSet(kLineTurnPiece[dir][turn]));
            h.height = -2;
            h.flags = kHexStream;
            SetHexType(x, y, look.bed);
        }
        Decorate(x, y, look);
    };
    const auto atEnd = [&](int x, int y) {
        HexRecord& e = MutableHex(x, y);
        const bool open = e.flags == kHexWater;
        if (!open) {
            gRiver[HexIndex(x, y)] = int16_t(JoinStreamTile(x, y, &out));
            e.height = -2;
            e.flags |= kHexStream;
        }
        ClearGroundForStream(x, y);
        Decorate(x, y, look);
        // True when the end lies in open water or the joiner settled on a single direction.
        return open || out != kNoJoin;
    };
    // A result from the walk itself returns at once, without fitting the two end tiles again.
    if (const std::optional<int> result = WalkLine(x0, y0, x1, y1, &d, layHex, atEnd))
        return *result;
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
    // The first leg must succeed before the second is laid. The second starts on the hex where the
    // first ended, so fitting its start tile again takes in the stream neighbours from both legs.
    const int first = BuildStream(x0, y0, mx, my, -1);
    if (first == -1) return -1;
    return BuildStream(mx, my, x1, y1, -1);
}
