/*
 * Lays a road, railway or tramline hex by hex, with one walk shared by four kinds. BuildRoad takes
 * a RoadBuilder record naming the layer, pieces, flags and joiner of a kind; the public builders
 * only supply it. Each step prepares the hex, picks a turn from the Heading, writes a piece or
 * bridge into the shared map layers and steps on. JoinEnds runs last, because the joiner reads the
 * neighbours' tiles.
 */
#include "mapgen/rules/roadbuilders.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/fields.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/rules/streamline.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kNoJoin = 99;
constexpr int kRailShift = 8250;
constexpr int kMaxCrossings = 10;
constexpr int kMaxRoadSteps = 501;
// Steps of any road's walk: a road crosses the largest map in far fewer.
constexpr int kMostRoadWalk = 8 * (kMapMaxX + kMapMaxY);

// Indexed by direction of travel and turn (0 straight, 1 left, 2 right). Each piece has an arm
// back to the hex the road came from and one onwards: heading 0 with turn 2 gives 941, arms 3 and
// 1.
constexpr int kSecondaryTurns[6][3] = {{936, 940, 941}, {952, 943, 945}, {937, 944, 940},
                                       {936, 942, 943}, {952, 941, 944}, {937, 945, 942}};
constexpr int kSecondaryStraight[6] = {936, 952, 937, 936, 952, 937};
constexpr int kSecondaryBridge[6] = {974, 976, 975, 974, 976, 975};
constexpr int kPavedShift = 52;
constexpr int kPavedBridge[6] = {1026, 1028, 1027, 1026, 1028, 1027};

// Shifting moves the paved tile to the road layer and the road tile to the field layer, whose old
// tile is lost. Rails use kIntoField, without a merge, because kRoadCrossings lists road tiles
// only.
enum class Crossing { kShiftLayers, kIntoFieldMerged, kIntoField };

struct RoadBuilder {
    int16_t* layer;
    uint32_t kindFlag;
    bool pavedPieces;         // direction and straight pieces of the paved road
    const int* bridge;        // bridge icons by direction
    uint32_t bridgeFlags;     // added on a bridge hex
    int vertical[2];          // vertical pieces of an even and an odd row
    int tileShift;            // added to every set-24 tile
    int boundsMargin;         // the walk stays within 0..size - margin
    bool stepLimit;           // stops after 501 steps
    int treeDistance;         // roadside trees beyond this distance, -1 none
    bool pavedOrder;          // preparation before look-ahead, stop at the start only
    Crossing crossing;        // what happens where the layer is occupied
    bool fullBridgeRecompute; // a bridge step recomputes the heading too
    void (*prepare)(int, int);
    int (*join)(int, int, int16_t*);

    int Tile(int icon) const { return TileOfSet24(icon) + tileShift; }
    int TurnTile(int d, int turn) const {
        return Tile(kSecondaryTurns[d][turn] + (pavedPieces ? kPavedShift : 0));
    }
    int StraightTile(int d) const {
        return Tile(kSecondaryStraight[d] + (pavedPieces ? kPavedShift : 0));
    }
};

bool HasCityBuilding(int x, int y) {
    const int i = HexIndex(x, y);
    return (gBlock[i].flags & (kHexStoneBuilding | kHexWoodenBuilding)) && gCityGridMark[i] == 1;
}

// Turn towards the end: 2 (right) for diff 1, 2, above 5 or below -2, else 1.
int TurnOfDiff(int diff) {
    // The difference is not wrapped, so large values mean the short way round: from heading 5 to 0
    // it is -5 and the road turns right, from 0 to 5 it is 5 and it turns left.
    return diff == 1 || diff == 2 || diff > 5 || diff < -2 ? 2 : 1;
}

struct Heading {
    int nd = 0, dist = 0, diff = 0;
    void Recompute(int x, int y, int x1, int y1, int d) {
        nd = DirectionToHex(x, y, x1, y1);
        dist = HexDistance(x, y, x1, y1);
        diff = nd - d;
    }
};

// A road through woods or a building clears them; the ground under them
// stays what it was, so a wooded swamp keeps its swamp (and the road its
// bridge over it) rather than become dry ground at the swamp's depth.
void PrepareHex(int x, int y, uint32_t already, uint32_t flag) {
    constexpr uint32_t kWetGround = kHexSwamp | kHexWater | kHexStream;
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    if (h.flags & already) {
        h.flags |= flag;
    } else if (h.flags & (kHexTrees | kHexStoneBuilding | kHexWoodenBuilding)) {
        RemoveBuildingAt(x, y);
        gRoad[i] = gField[i] = -1;
        h.flags = flag | (h.flags & kWetGround);
    } else {
        // Open ground gets no flag here; BuildRoad or JoinEnds sets the kind's flag when it lays a
        // piece.
        return;
    }
    h.obstacleHeight = 0;
    h.density = 0;
}

// Returns the end's direction, saved before the start's join reuses out. It is 99 for an end
// outside the tables, and also where the joiner draws a plain piece from two or more joined arms.
int JoinEnds(const RoadBuilder& b, int x0, int y0, int x1, int y1) {
    int16_t out = kNoJoin;
    int result = kNoJoin;
    if (IsHexInTables(x1, y1)) {
        b.prepare(x1, y1);
        const int tile = b.join(x1, y1, &out);
        b.layer[HexIndex(x1, y1)] = int16_t(tile);
        // The end hex holding a road tile is a road hex.
        if (tile != -1) MutableHex(x1, y1).flags |= b.kindFlag;
        result = out;
    }
    b.layer[HexIndex(x0, y0)] = int16_t(b.join(x0, y0, &out));
    return result;
}

// A return of -1 or passThrough from inside the walk leaves the pieces laid so far on the map,
// with the ends unjoined.
int BuildRoad(const RoadBuilder& b, int x0, int y0, int x1, int y1, int passThrough) {
    if (!IsHexInTables(x0, y0)) return -1;
    int d = DirectionToHex(x0, y0, x1, y1);
    if (HasCityBuilding(x0, y0)) return passThrough;
    b.prepare(x0, y0);
    HexRecord& start = MutableHex(x0, y0);
    if (IsWetHex(x0, y0)) {
        // The start's bridge carries the flags of any bridge of the kind.
        start.flags |= b.bridgeFlags;
        b.layer[HexIndex(x0, y0)] = int16_t(b.Tile(b.bridge[d]));
    } else {
        b.layer[HexIndex(x0, y0)] = int16_t(b.StraightTile(d));
        start.flags |= b.kindFlag;
        start.flags &= ~uint32_t(kHexImpassable);
    }
    int x = x0, y = y0, crossings = 0;
    StepHex(d, 1, &x, &y);
    Heading h;
    h.Recompute(x, y, x1, y1, d);
    const auto inside = [&](int hx, int hy) {
        return hx >= 0 && hy >= 0 && hx <= gMaxX - b.boundsMargin && hy <= gMaxY - b.boundsMargin;
    };
    // The end is tested before the bounds, so a railway with margin 2 can still step onto an end
    // in row gMaxY - 1.
    for (int steps = 0; !(x == x1 && y == y1); ++steps) {
        if (!inside(x, y)) return -1;
        // Running out of steps leaves the loop, not the function, so both ends still get their
        // joined tiles.
        if (b.stepLimit && steps >= kMaxRoadSteps) break;
        // A road without that limit is guarded by a cap: its walk could wander.
        if (LoopCapReached("BuildRoad", steps, kMostRoadWalk)) break;
        if ((x0 == 0 && x > x1) || (y0 == 0 && y > y1)) return -1;
        // The wander draw is made only inside the margin on an unmarked sector.
        const bool wander = x >= 5 && x <= gMaxX - 6 && y >= 5 && y <= gMaxY - 6 &&
                            SectorMarkAt(x, y) == 0 && Random(9) <= 1;
        // With dist at 0 a road that points at the end goes straight, and no roadside trees are
        // planted, as they need a dist above treeDistance. On a wander step dist stays: at 9 or
        // more with diff 0, TurnOfDiff gives 1 and the road bends left.
        if (!wander) h.dist = 0;
        int turn = h.nd == d && h.dist < 9 ? 0 : TurnOfDiff(h.diff);
        if (turn == 0) d = h.nd;
        if (b.treeDistance >= 0 && Random(10) < gTreeLevel && h.dist > b.treeDistance)
            AddTreesAroundHex(x, y);
        bool ahead = false;
        // The order matters because the look-ahead may drain a low swamp on this very hex, but
        // spares one that holds a building. A paved road has the building removed first; the other
        // kinds look while it still stands.
        if (b.pavedOrder) {
            b.prepare(x, y);
            ahead = IsLongWaterRunAhead(d, x, y);
        } else {
            ahead = IsLongWaterRunAhead(d, x, y);
            // This must come before prepare, which would pull the building down.
            if (HasCityBuilding(x, y)) return passThrough;
            b.prepare(x, y);
        }
        // The count runs over the whole road: after 10 crossed hexes it writes over whatever its
        // layer holds.
        while (b.layer[HexIndex(x, y)] != -1 && crossings < kMaxCrossings) {
            ++crossings;
            const int i = HexIndex(x, y);
            const int16_t tile = int16_t(b.TurnTile(d, turn));
            if (b.crossing == Crossing::kShiftLayers) {
                // Each layer is copied down before it is overwritten. With 988 in gPaved and a new
                // 989, gRoad takes 988, and FixRoadCrossingTile makes the pair junction 990 unless
                // the hex has the secondary road flag.
                gField[i] = gRoad[i];
                gRoad[i] = gPaved[i];
                gPaved[i] = tile;
            } else {
                gField[i] = tile;
            }
            gBlock[i].obstacleHeight = 0;
            gBlock[i].density = 0;
            gBlock[i].flags |= b.kindFlag;
            if (b.crossing != Crossing::kIntoField) FixRoadCrossingTile(x, y);
            if (x == x1 && y == y1) {
                // A road that meets its end in this crossing walk returns its heading, not the
                // joined direction.
                JoinEnds(b, x0, y0, x1, y1);
                return d;
            }
            if (turn == 1) d = WrapDirection(d - 1);
            if (turn == 2) d = WrapDirection(d + 1);
            StepHex(d, 1, &x, &y);
            // The crossing walk leaves the map like the main walk does.
            if (!inside(x, y)) return -1;
            h.Recompute(x, y, x1, y1, d);
            if ((h.nd == d && h.dist < 9) || (d < 0 && !ahead)) {
                turn = 0;
                d = h.nd;
            } else {
                turn = ahead ? 2 : TurnOfDiff(h.diff);
            }
        }
        b.prepare(x, y);
        HexRecord& hex = MutableHex(x, y);
        const int i = HexIndex(x, y);
        // Bridges have no bends, so a wet hex is crossed along d and the turn chosen for it is not
        // made there.
        if (IsWetHex(x, y)) {
            b.layer[i] = int16_t(b.Tile(b.bridge[d]));
            hex.flags |= b.bridgeFlags;
            StepHex(d, 1, &x, &y);
            // Without the full recompute nd and diff keep their values from before the bridge, so
            // a turn that was due there is still due on the next hex.
            if (b.fullBridgeRecompute)
                h.Recompute(x, y, x1, y1, d);
            else
                h.dist = HexDistance(x, y, x1, y1);
            continue;
        }
        const auto dryAt = [](int hx, int hy) {
            return IsHexInTables(hx, hy) && HexAt(hx, hy).height >= 0;
        };
        // In the end's column two pieces are laid at once. A secondary road heading 2 in row 6
        // gets 954 (arms 5 and 1), then 955 in row 7 (arms 4 and 2): arm 1 meets arm 4, and the
        // step below leaves by arm 2. The limit y1 - 2 keeps the pair short of the end.
        const bool vertical = x == x1 && y < y1 - 2 && dryAt(x, y - 1) && dryAt(x, y) &&
                              dryAt(x, y + 1) &&
                              ((d == 2 && y % 2 == 0) || (d == 3 && y % 2 == 1)) &&
                              (b.pavedOrder || gCityGridMark[i] == 0);
        if (vertical) {
            b.layer[i] = int16_t(b.Tile(b.vertical[y % 2]));
            hex.flags |= b.kindFlag;
            ++y;
            const int j = HexIndex(x, y);
            const int16_t piece = int16_t(b.Tile(b.vertical[y % 2]));
            if (b.pavedOrder) {
                if (gPaved[j] == -1)
                    gPaved[j] = piece;
                else if (gRoad[j] == -1)
                    gRoad[j] = piece;
            } else {
                gBlock[j].flags |= b.kindFlag;
                if (gRoad[j] == -1) {
                    gRoad[j] = piece;
                } else if (gPaved[j] == -1) {
                    gPaved[j] = piece;
                    gBlock[j].flags |= b.kindFlag;
                }
            }
            b.prepare(x, y);
            gBlock[j].flags |= b.kindFlag;
            turn = 0;
        } else if (x == x1 && y < y1 - 2) {
            turn = 0;
            b.layer[i] = int16_t(b.TurnTile(d, 0));
            hex.flags |= b.kindFlag;
        } else {
            b.layer[i] = int16_t(b.TurnTile(d, turn));
            hex.flags |= b.kindFlag;
        }
        if (turn == 1) d = WrapDirection(d - 1);
        if (turn == 2) d = WrapDirection(d + 1);
        StepHex(d, 1, &x, &y);
        // This also catches a city building on the end hex: the loop would finish there without
        // the check above, and JoinEnds would clear the building. The tables are tested first
        // because the step may have left them.
        if (!b.pavedOrder && IsHexInTables(x, y) && HasCityBuilding(x, y)) return passThrough;
        h.Recompute(x, y, x1, y1, d);
    }
    return JoinEnds(b, x0, y0, x1, y1);
}

} // namespace

void PrepareHexForPavedRoad(int x, int y) {
    PrepareHex(x, y, kHexSecondaryRoad, kHexPavedRoad);
}
void PrepareHexForSecondaryRoad(int x, int y) {
    PrepareHex(x, y, kHexPavedRoad, kHexSecondaryRoad);
}
// Either road spares the hex from clearing, but a tramline alone does not.
void PrepareHexForRailway(int x, int y) {
    PrepareHex(x, y, kHexPavedRoad | kHexSecondaryRoad, kHexRailway);
}
void PrepareHexForTramline(int x, int y) {
    PrepareHex(x, y, kHexPavedRoad | kHexSecondaryRoad, kHexTramline);
}

// Counts from the hex itself: water costs 1, id 40 on a wide river 2, other water with a stream 6.
// Above 22 is too long, so 4 stream hexes (24) are and 3 (18) are not.
bool IsLongWaterRunAhead(int d, int x, int y) {
    const auto inRun = [](int hx, int hy) {
        if (!IsHexInTables(hx, hy)) return false;
        const int id = gTerId[HexIndex(hx, hy)];
        return (HexAt(hx, hy).height < 0 && id == 11) || id == 432 || id == 431 || id == 40;
    };
    int cost = 0;
    while (inRun(x, y)) {
        ++cost;
        if (gTerId[HexIndex(x, y)] == 40 && gWideRiver == 1)
            ++cost;
        else if (HexAt(x, y).flags & kHexStream)
            cost += 5;
        StepHex(d, 1, &x, &y);
        // A bridge along the run or on the hex just after it settles the answer, as 99 is above
        // the limit.
        if (HexAt(x, y).flags & (kHexWoodenBridge | kHexStoneBridge)) cost += 99;
    }
    // If the first hex is not part of a run, the walk above makes no step and that hex itself may
    // be drained, so a call can change the map even when it returns false.
    if (IsHexInTables(x, y)) {
        HexRecord& h = MutableHex(x, y);
        if (h.height < 0 && (h.flags & kHexSwamp) &&
            !(h.flags & (kHexStoneBuilding | kHexWoodenBuilding | kHexStream))) {
            h.flags &= ~uint32_t(kHexSwamp);
            SetHexType(x, y, gBaseGroundType + 1);
            h.height = 4;
            h.obstacleHeight = 0;
            BuildHexEdges();
        }
    }
    return cost > 22;
}

int BuildPavedRoad(int x0, int y0, int x1, int y1, int passThrough) {
    // Paved roads stop after 501 steps like the other road builders: a road
    // that circles its end hex without reaching it would walk on for ever.
    static const RoadBuilder b{gPaved,
                               kHexPavedRoad,
                               true,
                               kPavedBridge,
                               kHexStoneBridge,
                               {1006, 1007},
                               0,
                               1,
                               true,
                               2,
                               true,
                               Crossing::kShiftLayers,
                               true,
                               PrepareHexForPavedRoad,
                               JoinPavedRoadTile};
    return BuildRoad(b, x0, y0, x1, y1, passThrough);
}

// On a hex with the paved road flag the crossing piece stays in the field layer, since
// FixRoadCrossingTile merges field and road tiles only without that flag.
int BuildSecondaryRoad(int x0, int y0, int x1, int y1, int passThrough) {
    static const RoadBuilder b{gRoad,
                               kHexSecondaryRoad,
                               false,
                               kSecondaryBridge,
                               kHexWoodenBridge,
                               {954, 955},
                               0,
                               2,
                               true,
                               3,
                               false,
                               Crossing::kIntoFieldMerged,
                               false,
                               PrepareHexForSecondaryRoad,
                               JoinSecondaryRoadTile};
    return BuildRoad(b, x0, y0, x1, y1, passThrough);
}

// The bridge flags include kHexRailway because RejoinRoadTilesIn joins rail tiles again only on
// hexes with that flag.
int BuildRailway(int x0, int y0, int x1, int y1, int passThrough) {
    static const RoadBuilder b{gRoad,
                               kHexRailway,
                               false,
                               kPavedBridge,
                               kHexStoneBridge | kHexRailway,
                               {954, 955},
                               kRailShift,
                               2,
                               true,
                               -1,
                               false,
                               Crossing::kIntoField,
                               false,
                               PrepareHexForRailway,
                               JoinRailwayTile};
    return BuildRoad(b, x0, y0, x1, y1, passThrough);
}

// Paved pieces plus the rail shift give 52 + 8250 = 8302, the shift by which the joiner knows
// tramline tiles.
int BuildTramline(int x0, int y0, int x1, int y1, int passThrough) {
    static const RoadBuilder b{gRoad,
                               kHexTramline,
                               true,
                               kSecondaryBridge,
                               kHexWoodenBridge | kHexTramline,
                               {954, 955},
                               kRailShift,
                               2,
                               true,
                               -1,
                               false,
                               Crossing::kIntoField,
                               false,
                               PrepareHexForTramline,
                               JoinTramlineTile};
    return BuildRoad(b, x0, y0, x1, y1, passThrough);
}
