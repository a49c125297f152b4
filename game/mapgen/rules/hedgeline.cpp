/*
 * Lays hedgerows and trenches as lines of hexes, putting their tiles in gRiver and rewriting the
 * hex records. Each builder prepares the start hex, moves towards the target while choosing a
 * piece by direction and turn, and joins the end hex to its neighbours. BuildHedgerow leaves the
 * walking to WalkLine, while BuildTrenchLine has its own loop, which also watches the ordering
 * side's build points. Those points are counted only in battle; in the editor digging is free.
 */
#include "mapgen/rules/hedgeline.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/linetiles.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/streamline.h"
#include "orders/rules/orderside.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

// --- hedgerows ---

void RaiseHedgerowHex(HexRecord& h) {
    // The height is added to what the hex already has, so each call raises it further, while the
    // obstacle height and density are set afresh.
    h.height = int16_t(h.height + 3 + RollDie(2));
    h.obstacleHeight = int16_t(3 + RollDie(2));
    h.density = 20;
    // Assigning the flags drops all others, the woods among them, so a second ClearHedgerowWoods
    // on the hex does nothing.
    h.flags = kHexHedgerow;
}

void ClearHedgerowWoods(int x, int y) {
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    if (!(h.flags & kHexTrees)) return;
    gRoad[i] = gField[i] = -1;
    RaiseHedgerowHex(h);
}

// A hedgerow hex of the line: woods and a building cleared, then the tile
// on dry ground.
void LayHedgerowHex(int x, int y, int tile) {
    ClearHedgerowWoods(x, y);
    RemoveBuildingAt(x, y);
    HexRecord& h = MutableHex(x, y);
    // The test sees the height after the woods were cleared, which has already raised a wooded
    // hex. Ground still below 0 gets no tile.
    if (h.height < 0) return;
    gRiver[HexIndex(x, y)] = int16_t(tile);
    RaiseHedgerowHex(h);
}

// --- trenches ---

bool InBattle() {
    return gEditorMode == 0;
}

int16_t& BuildPoints() {
    // A reference is returned so that the decrement in SpendPointFor reaches the table itself.
    return gMineBuy2[gOrdersSide == 1 ? 1 : 0];
}

bool PointsGone() {
    return InBattle() && BuildPoints() <= 0;
}

// One point for a hex that has no trench yet.
void SpendPointFor(const HexRecord& h) {
    // Call this before setting kHexTrench on the hex; afterwards the hex counts as already dug and
    // costs nothing.
    if (InBattle() && !(h.flags & kHexTrench) && BuildPoints() > 0) --BuildPoints();
}

void ClearTrenchWoods(int x, int y) {
    const int i = HexIndex(x, y);
    if (!(gBlock[i].flags & kHexTrees)) return;
    gRoad[i] = gField[i] = -1;
    gBlock[i].density = 0;
}

// The end hex of a trench line: joined to its neighbours.
void LayTrenchEnd(int x, int y) {
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    if (h.height >= 0) {
        SpendPointFor(h);
        gRoad[i] = gField[i] = -1;
        int16_t out = kNoJoin;
        gRiver[i] = int16_t(JoinTrenchTile(x, y, &out));
        h.obstacleHeight = int16_t(Random(2));
        h.density = 0;
        h.flags = kHexTrench;
    }
    // On dry ground the flags were just replaced by kHexTrench, so this acts only on a wooded hex
    // below height 0.
    ClearTrenchWoods(x, y);
    RemoveBuildingAt(x, y);
}

} // namespace

int JoinHedgerowTile(int x, int y, int16_t* out) {
    bool joined = false;
    const int tile = JoinLineTile(x, y, out, TileOfSet50, &joined);
    if (joined) return tile;
    RemoveBuildingAt(x, y);
    // Only an unjoined hedgerow is refused on ground below 0; a joined one has already returned
    // its tile above, whatever the height.
    return HexAt(x, y).height < 0 ? -1 : tile;
}

int JoinTrenchTile(int x, int y, int16_t* out) {
    bool joined = false;
    const int tile = JoinLineTile(x, y, out, TileOfSet52, &joined);
    if (!joined) RemoveBuildingAt(x, y);
    return tile;
}

int BuildHedgerow(int x0, int y0, int x1, int y1, int) {
    if (!IsHexInTables(x0, y0)) return -1;
    MarkSectorLaid(x0, y0);
    int d = DirectionToHex(x0, y0, x1, y1);
    const int start = HexIndex(x0, y0);
    // This piece, for direction d with turn 0, holds the place until the start is joined to its
    // neighbours at the end. If WalkLine returns a result, it stays.
    gRiver[start] = int16_t(TileOfSet50(kLineTurnPiece[d][0]));
    ClearHedgerowWoods(x0, y0);
    RemoveBuildingAt(x0, y0);
    gBlock[start].flags = kHexHedgerow;
    gBlock[start].height = int16_t(gBlock[start].height + 3 + RollDie(2));
    int16_t out = kNoJoin;
    const auto layHex = [](int x, int y, int dir, int turn) {
        LayHedgerowHex(x, y, TileOfSet50(kLineTurnPiece[dir][turn]));
    };
    const auto atEnd = [&](int x, int y) {
        HexRecord& e = MutableHex(x, y);
        const bool low = e.height < 0;
        if (!low) {
            gRiver[HexIndex(x, y)] = int16_t(JoinHedgerowTile(x, y, &out));
            RaiseHedgerowHex(e);
        }
        RemoveBuildingAt(x, y);
        return low || out != kNoJoin;
    };
    if (const std::optional<int> result = WalkLine(x0, y0, x1, y1, &d, layHex, atEnd))
        return *result;
    if (IsHexInTables(x1, y1)) gRiver[HexIndex(x1, y1)] = int16_t(JoinHedgerowTile(x1, y1, &out));
    gRiver[start] = int16_t(JoinHedgerowTile(x0, y0, &out));
    return d;
}

int BuildTrenchLine(int x0, int y0, int x1, int y1, int) {
    if (!IsHexInTables(x0, y0) || PointsGone()) return -1;
    const int start = HexIndex(x0, y0);
    SpendPointFor(gBlock[start]);
    int d = DirectionToHex(x0, y0, x1, y1);
    gRiver[start] = int16_t(TileOfSet52(kLineTurnPiece[d][0]));
    ClearTrenchWoods(x0, y0);
    RemoveBuildingAt(x0, y0);
    gBlock[start].flags = kHexTrench;
    gBlock[start].obstacleHeight = int16_t(Random(2));
    MarkSectorLaid(x0, y0);
    int x = x0, y = y0;
    StepHex(d, 1, &x, &y);
    if (IsOffMap(x, y)) return d;
    // The start may have taken the side's last point: the line stops before
    // the next hex rather than dig it for nothing.
    if (PointsGone()) return -1;
    // An end beside the start is dug like the end of a longer line.
    if (x == x1 && y == y1) {
        LayTrenchEnd(x, y);
        return d;
    }
    for (int steps = 0; !(x == x1 && y == y1); ++steps) {
        if (x < 0 || x >= gMaxX || y < 0 || y >= gMaxY) return -1;
        if (LoopCapReached("BuildTrenchLine", steps, kMaxLineSteps)) return -1;
        const int turn = TurnTowards(x, y, x1, y1, &d);
        const int i = HexIndex(x, y);
        HexRecord& h = gBlock[i];
        if (h.flags & kHexTrees) {
            if (InBattle() && PointsGone()) return -1;
            // In the editor a wooded hex becomes a trench at any height, although its tile still
            // depends on the height test below. In battle, woods below height 0 are left as they
            // are.
            if (!InBattle()) {
                h.flags = kHexTrench;
                gRoad[i] = gField[i] = -1;
                h.obstacleHeight = int16_t(Random(2));
                h.density = 0;
            }
        }
        RemoveBuildingAt(x, y);
        if (h.height >= 0) {
            SpendPointFor(h);
            gRoad[i] = gField[i] = -1;
            // The piece needs the direction before the turn, so it is laid before d is changed
            // below.
            gRiver[i] = int16_t(TileOfSet52(kLineTurnPiece[d][turn]));
            h.obstacleHeight = int16_t(Random(2));
            h.density = 20;
            h.flags = kHexTrench;
        }
        d = TurnedDirection(d, turn);
        StepHex(d, 1, &x, &y);
        // A hex off the map is neither marked nor dug. Back at the loop head, the target itself
        // ends the line with d, and any other hex outside gMaxX or gMaxY returns -1.
        if (IsOffMap(x, y)) continue;
        MarkSectorLaid(x, y);
        // With 3 points and a longer line over new, dry hexes, the start and the next two hexes
        // are dug. The line then stops here with -1 on the fourth, even if that is the target.
        if (PointsGone()) return -1;
        if (x == x1 && y == y1) {
            LayTrenchEnd(x, y);
            return d;
        }
    }
    return d;
}
