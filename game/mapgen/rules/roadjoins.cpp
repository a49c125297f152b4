#include "mapgen/rules/roadjoins.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"

const RoadPiece kRoadPieces[kRoadPieceCount] = {
    // straight
    {936, {3, 0}, 2},
    {937, {5, 2}, 2},
    {952, {4, 1}, 2},
    // bends
    {940, {3, 5}, 2},
    {941, {3, 1}, 2},
    {943, {4, 0}, 2},
    {945, {4, 2}, 2},
    {944, {5, 1}, 2},
    {942, {0, 2}, 2},
    // straight bridges
    {974, {3, 0}, 2},
    {975, {5, 2}, 2},
    {976, {4, 1}, 2},
    // vertical pieces and their bridges
    {955, {4, 2}, 2},
    {954, {5, 1}, 2},
    {979, {4, 2}, 2},
    {978, {5, 1}, 2},
    // three arms
    {946, {3, 4, 0}, 3},
    {947, {4, 5, 2}, 3},
    {948, {5, 0, 2}, 3},
    {949, {3, 0, 1}, 3},
    {950, {4, 0, 2}, 3},
    {951, {3, 5, 1}, 3},
    {963, {4, 0, 1}, 3},
    {964, {3, 5, 2}, 3},
    {965, {3, 4, 1}, 3},
    {966, {3, 0, 2}, 3},
    {967, {4, 5, 1}, 3},
    {968, {3, 5, 0}, 3},
    {969, {5, 1, 2}, 3},
    {985, {4, 1, 2}, 3},
    // four arms
    {938, {3, 5, 0, 2}, 4},
    {939, {4, 5, 1, 2}, 4},
    {953, {3, 4, 0, 1}, 4},
    {960, {3, 5, 0, 1}, 4},
    {961, {3, 4, 0, 2}, 4},
    {970, {4, 0, 1, 2}, 4},
    {971, {4, 5, 0, 2}, 4},
    {972, {3, 4, 5, 1}, 4},
    {973, {3, 5, 1, 2}, 4},
    {983, {3, 5, 0, 1}, 4},
    {984, {3, 4, 0, 2}, 4},
};

// The broken straight bridges lie 6 tiles after the whole ones, the broken
// vertical bridges 8 after them (paved ones + 52, as the whole pieces).
const RoadPiece kBrokenBridges[kBrokenBridgeCount] = {
    {980, {3, 0}, 2}, {981, {5, 2}, 2}, {982, {4, 1}, 2}, {986, {5, 1}, 2}, {987, {4, 2}, 2},
};

// Secondary road triples and paved ones (icons + 52), in the order they are
// tried.
const RoadCrossing kRoadCrossings[kRoadCrossingCount] = {
    {936, 937, 938},  {936, 952, 953},   {937, 952, 939},   {936, 954, 960},   {936, 955, 961},
    {988, 989, 990},  {988, 1004, 1005}, {989, 1004, 991},  {988, 1006, 1012}, {988, 1007, 1013},
    {940, 941, 951},  {942, 943, 950},   {944, 945, 939},   {936, 940, 968},   {936, 941, 949},
    {992, 993, 1003}, {994, 995, 1002},  {996, 997, 991},   {988, 992, 1020},  {988, 993, 1001},
    {937, 944, 969},  {937, 945, 947},   {944, 952, 967},   {937, 942, 948},   {941, 952, 965},
    {989, 996, 1021}, {989, 997, 999},   {996, 1004, 1019}, {989, 994, 1000},  {993, 1004, 1017},
    {942, 952, 970},  {937, 943, 971},   {940, 952, 972},   {937, 941, 973},   {936, 944, 983},
    {936, 945, 984},  {945, 952, 985},   {994, 1004, 1022}, {989, 995, 1023},  {992, 1004, 1024},
    {989, 993, 1025}, {988, 996, 1035},  {988, 997, 1036},  {997, 1004, 1037},
};

namespace {

constexpr int kNoJoin = 99;
constexpr int kPavedShift = 52;
constexpr int kRailShift = 8250;
constexpr int kTramShift = 8302;

// How one road kind reads and writes its tiles.
struct RoadKind {
    int tileShift;   // added to the piece's set-24 tile
    int bridgeShift; // the same for the bridge rule's tiles
    int lastRow;     // the last row recognised and of the four-arm rule
    int lastThreeArmRow;
    bool looseVerticals; // vertical pieces that only need both arms joined
    uint32_t flags;      // a hex of the outer ring with one of these leads the road off the map
};
constexpr uint32_t kAnyRoad = kHexPavedRoad | kHexSecondaryRoad;
constexpr uint32_t kAnyRail = kHexRailway | kHexTramline;
constexpr RoadKind kPaved{kPavedShift, kPavedShift, 40, 40, true, kAnyRoad};
constexpr RoadKind kSecondary{0, 0, 39, 29, false, kAnyRoad};
constexpr RoadKind kRailway{kRailShift, kRailShift, 39, 29, false, kAnyRail};
constexpr RoadKind kTramline{kTramShift, kRailShift, 39, 29, false, kAnyRail};

bool HasArm(const RoadPiece& p, int d) {
    for (int k = 0; k < p.armCount; ++k)
        if (p.arms[k] == d) return true;
    return false;
}

struct Slots {
    int d[4] = {-1, -1, -1, -1};
    int filled = 0;
    unsigned joined = 0; // the directions in d, one bit each

    void Add(int arm) {
        d[filled++] = arm;
        joined |= 1u << arm;
    }
    // All of the piece's first `count` arms are joined.
    bool Cover(const RoadPiece& p, int count) const {
        for (int k = 0; k < count; ++k)
            if (!(joined >> p.arms[k] & 1u)) return false;
        return true;
    }
    bool FirstTwoAre(const RoadPiece& p) const {
        return (p.arms[0] == d[0] && p.arms[1] == d[1]) || (p.arms[0] == d[1] && p.arms[1] == d[0]);
    }
};

constexpr int kFirstRoadIcon = 936;
// The road set's pieces and broken bridges take its first 52 icons.
constexpr int kRoadIconCount = 52;

// Per icon of the road set (counted from its first), the arms of the pieces
// of rows 0..lastRow that draw it, one bit per direction.
struct ArmsByIcon {
    uint8_t arms[kRoadIconCount] = {};
    // The arms of the icon `tile - base` draws; none outside the set.
    uint8_t At(int tile, int base) const {
        const int icon = tile - base;
        return icon >= 0 && icon < kRoadIconCount ? arms[icon] : 0;
    }
};

template <int N> ArmsByIcon ArmsOf(const RoadPiece (&pieces)[N], int lastRow) {
    ArmsByIcon a;
    for (int r = 0; r <= lastRow && r < N; ++r)
        for (int k = 0; k < pieces[r].armCount; ++k)
            a.arms[pieces[r].icon - kFirstRoadIcon] |= uint8_t(1u << pieces[r].arms[k]);
    return a;
}

// True when a plain piece of rows 0..lastRow has exactly the arms of the bits.
bool IsPieceOfArmBits(unsigned bits, int lastRow) {
    for (int r = 0; r <= lastRow; ++r) {
        if ((r >= 9 && r <= 11) || r == 14 || r == 15) continue;
        unsigned arms = 0;
        for (int k = 0; k < kRoadPieces[r].armCount; ++k)
            arms |= 1u << kRoadPieces[r].arms[k];
        if (arms == bits) return true;
    }
    return false;
}

// A road leaves the map where it reaches a ring hex of its kind. Where a
// road runs along the ring, a hex beside it meets several such hexes: it
// leaves by one, the one its road runs on to straight, else one that makes
// a piece with its joined arms, else the first.
unsigned RingExit(unsigned inner, unsigned ring, int lastRow) {
    if ((ring & (ring - 1)) == 0) return ring;
    for (int i = 0; i < 6; ++i)
        if ((ring >> i & 1u) && (inner >> (i + 3) % 6 & 1u)) return 1u << i;
    for (int i = 0; i < 6; ++i)
        if ((ring >> i & 1u) && IsPieceOfArmBits(inner | 1u << i, lastRow)) return 1u << i;
    return ring & ~(ring - 1);
}

int JoinRoad(int x, int y, int16_t* out, const RoadKind& kind) {
    *out = kNoJoin;
    // The pieces' tiles, from the road set's first tile looked up once.
    const int first = TileOfSet24(kFirstRoadIcon);
    const auto tileOf = [first](const RoadPiece& p, int shift) {
        return p.icon - kFirstRoadIcon + first + shift;
    };
    static const ArmsByIcon kPieceArms[2] = {ArmsOf(kRoadPieces, kSecondary.lastRow),
                                             ArmsOf(kRoadPieces, kPaved.lastRow)};
    static const ArmsByIcon kBrokenArms = ArmsOf(kBrokenBridges, kBrokenBridgeCount - 1);
    static_assert(kSecondary.lastRow == kRailway.lastRow && kRailway.lastRow == kTramline.lastRow);
    const ArmsByIcon& pieceArms = kPieceArms[kind.lastRow == kPaved.lastRow ? 1 : 0];
    const int base = first + kind.tileShift, bridgeBase = first + kind.bridgeShift;
    unsigned inner = 0, ring = 0; // joined inner neighbours, ring hexes of the kind
    for (int i = 0; i < 6; ++i) {
        int nx = x, ny = y;
        StepHex(i, 1, &nx, &ny);
        // A neighbour outside the tables holds no tile of any kind.
        if (!IsHexInTables(nx, ny)) continue;
        const int n = HexIndex(nx, ny);
        // The outer ring draws no road, but a road that reaches it leaves the map there.
        if (IsOffMap(nx, ny) && !IsOffMap(x, y)) {
            if ((gBlock[n].flags & kind.flags) && nx >= 0 && ny >= 0 && nx < gMaxX && ny < gMaxY)
                ring |= 1u << i;
            continue;
        }
        if (gRoad[n] < 0 && gPaved[n] < 0 && gField[n] < 0) continue;
        // A neighbour joins when one of its layers holds a piece of the
        // kind with an arm back to this hex; a road also keeps its way up to
        // a bridge of its kind that fire broke.
        uint8_t arms = 0;
        for (const int tile : {gRoad[n], gPaved[n], gField[n]})
            arms |= pieceArms.At(tile, base) | kBrokenArms.At(tile, base) |
                    kBrokenArms.At(tile, bridgeBase);
        if (arms & (1u << (i + 3) % 6)) inner |= 1u << i;
    }
    ring = RingExit(inner, ring, kind.lastRow);
    Slots s;
    for (int i = 0; i < 6; ++i)
        if (((inner | ring) >> i & 1u) && s.filled < 4) s.Add(i);
    const bool borderRow = y == 0 || y > gMaxY - 2;
    if (borderRow) {
        s = Slots{};
        s.Add(y == 0 ? 1 : 4);
        s.Add(y == 0 ? 2 : 5);
    }
    if (IsWetHex(x, y) && s.filled > 0) {
        for (int r = 14; r <= 15; ++r)
            if (s.filled >= 2 && s.FirstTwoAre(kRoadPieces[r])) {
                *out = int16_t(s.d[0]);
                return tileOf(kRoadPieces[r], kind.bridgeShift);
            }
        // A road that runs on across the hex, alone or where two roads
        // cross on wet ground (one of them drawn by a second piece of the
        // hex), takes the bridge that spans both its joined ends, straight
        // ones first; a bridge along the first joined arm alone would leave
        // its other end pointing at nothing.
        for (const int r : {9, 10, 11, 14, 15})
            if (s.filled >= 2 && s.Cover(kRoadPieces[r], 2)) {
                *out = int16_t(s.d[0]);
                return tileOf(kRoadPieces[r], kind.bridgeShift);
            }
        // A road that only reaches the hex (or a border row) gets a bridge
        // towards it; where roads meet on it at an angle no bridge spans,
        // the plain pieces below draw them, or nothing does.
        for (int r = 9; r <= 11 && (s.filled == 1 || borderRow); ++r)
            if (HasArm(kRoadPieces[r], s.d[0])) {
                *out = int16_t(s.d[0]);
                return tileOf(kRoadPieces[r], kind.bridgeShift);
            }
    }
    for (int r = 30; r <= kind.lastRow; ++r)
        if (s.Cover(kRoadPieces[r], 4)) return tileOf(kRoadPieces[r], kind.tileShift);
    // The paved road takes a junction of four arms for three joined ones no
    // piece of three draws, but only where its fourth arm meets a road, a
    // house or the map's edge: an arm pointing at water with no road on it
    // is open, and where the roads beside the junction cannot give up their
    // arms (a broken bridge) the trim could never take it back.
    const bool rail = kind.tileShift >= kRailShift;
    const auto fourthArmAnswered = [&](const RoadPiece& p) {
        return p.armCount < 4 || s.Cover(p, 4) || IsRoadArmAnswered(x, y, rail, p.arms[3]);
    };
    for (int r = 16; r <= kind.lastThreeArmRow; ++r)
        if (s.Cover(kRoadPieces[r], 3) && fourthArmAnswered(kRoadPieces[r]))
            return tileOf(kRoadPieces[r], kind.tileShift);
    for (int r = 12; r <= 13; ++r)
        if (s.filled >= 2 && s.FirstTwoAre(kRoadPieces[r]))
            return tileOf(kRoadPieces[r], kind.tileShift);
    for (int r = 12; r <= 13 && kind.looseVerticals; ++r)
        if (s.Cover(kRoadPieces[r], 2)) return tileOf(kRoadPieces[r], kind.tileShift);
    for (int r = 0; r <= 8; ++r)
        if (s.Cover(kRoadPieces[r], 2)) return tileOf(kRoadPieces[r], kind.tileShift);
    if (s.filled >= 2 || s.filled == 0) return -1;
    // A road that ends on a hex of another road turns into it: its piece
    // takes one of the other road's arms, and the two draw a junction.
    for (const int16_t* layer : {gRoad, gPaved, gField}) {
        bool otherRail = false;
        const int tile = layer[HexIndex(x, y)];
        const RoadPiece* other = RoadPieceOfTile(tile, &otherRail);
        const bool paved = kind.tileShift % 250 != 0, otherPaved = tile % 250 >= kPavedShift;
        if (!other || otherRail != rail || otherPaved == paved) continue;
        for (int r = 0; r <= 8; ++r) {
            const RoadPiece& p = kRoadPieces[r];
            const int arm = p.arms[0] == s.d[0] ? p.arms[1] : p.arms[0];
            if (HasArm(p, s.d[0]) && HasArm(*other, arm)) {
                *out = int16_t(s.d[0]);
                return tileOf(p, kind.tileShift);
            }
        }
    }
    // A road that ends beside the outer ring runs on off the map.
    for (int r = 0; r <= 8; ++r) {
        const RoadPiece& p = kRoadPieces[r];
        const int other = p.arms[0] == s.d[0] ? p.arms[1] : p.arms[0];
        int ox = x, oy = y;
        StepHex(other, 1, &ox, &oy);
        if (HasArm(p, s.d[0]) && IsOffMap(ox, oy) && !IsOffMap(x, y)) {
            *out = int16_t(s.d[0]);
            return tileOf(p, kind.tileShift);
        }
    }
    for (int r = 0; r <= 2; ++r)
        if (HasArm(kRoadPieces[r], s.d[0])) {
            *out = int16_t(s.d[0]);
            return tileOf(kRoadPieces[r], kind.tileShift);
        }
    return -1;
}

using Joiner = int (*)(int, int, int16_t*);

// The layer each road kind keeps its piece in: a secondary road that
// crosses a railway keeps it in the paved layer, beside the rail's piece in
// the road layer.
using LayerOf = int16_t* (*)(int i);
int16_t* PavedLayer(int) {
    return gPaved;
}
int16_t* RoadLayer(int) {
    return gRoad;
}
int16_t* SecondaryRoadLayer(int i) {
    bool rail = false;
    return RoadPieceOfTile(gRoad[i], &rail) && rail ? gPaved : gRoad;
}

// True when the joined tile would leave an arm pointing at nothing while
// the hex's other pieces of its kind already draw every arm of it that is
// joined: two roads crossing on a hex, the second drawn by a piece of its
// own, where the joiner finds no piece (a bridge cannot turn) for the first.
// The layer is then better left empty.
bool OtherPiecesDrawJoins(int x, int y, const int16_t* layer, int tile) {
    bool rail = false;
    const RoadPiece* p = RoadPieceOfTile(tile, &rail);
    if (!p) return false;
    unsigned joined = 0, open = 0, drawn = 0;
    for (int k = 0; k < p->armCount; ++k)
        (IsRoadArmAnswered(x, y, rail, p->arms[k]) ? joined : open) |= 1u << p->arms[k];
    if (!open) return false;
    const int i = HexIndex(x, y);
    for (const int16_t* other : {gRoad, gPaved, gField}) {
        bool otherRail = false;
        const RoadPiece* q = other == layer ? nullptr : RoadPieceOfTile(other[i], &otherRail);
        if (!q || otherRail != rail) continue;
        for (int k = 0; k < q->armCount; ++k)
            drawn |= 1u << q->arms[k];
    }
    return drawn && (joined & ~drawn) == 0;
}

// Joins the hex's tile in its layer and those of its neighbours of the kind.
void Rejoin(int x, int y, LayerOf layerOf, Joiner join, uint32_t flag, uint32_t without) {
    const auto fits = [&](int hx, int hy) {
        const uint32_t f = HexAt(hx, hy).flags;
        return (f & flag) && !(f & without);
    };
    const auto joinHex = [&](int hx, int hy) {
        int16_t out = 0;
        const int tile = join(hx, hy, &out);
        if (tile == -1) return;
        int16_t* layer = layerOf(HexIndex(hx, hy));
        layer[HexIndex(hx, hy)] = OtherPiecesDrawJoins(hx, hy, layer, tile) ? -1 : int16_t(tile);
    };
    if (!fits(x, y)) return;
    joinHex(x, y);
    for (int d = 0; d < 6; ++d) {
        int nx = x, ny = y;
        StepHex(d, 1, &nx, &ny);
        // The outer ring keeps no road tile.
        if (!IsHexInTables(nx, ny) || IsOffMap(nx, ny) || !fits(nx, ny)) continue;
        joinHex(nx, ny);
    }
}

} // namespace

bool IsWetHex(int x, int y) {
    const int id = gTerId[HexIndex(x, y)];
    return HexAt(x, y).height < 0 || id == 10 || id == 30 || id == 333 || id == 11 || id == 432 ||
           id == 431 || id == 40;
}

int JoinPavedRoadTile(int x, int y, int16_t* out) {
    return JoinRoad(x, y, out, kPaved);
}
int JoinSecondaryRoadTile(int x, int y, int16_t* out) {
    return JoinRoad(x, y, out, kSecondary);
}
int JoinRailwayTile(int x, int y, int16_t* out) {
    return JoinRoad(x, y, out, kRailway);
}
int JoinTramlineTile(int x, int y, int16_t* out) {
    return JoinRoad(x, y, out, kTramline);
}

void FixRoadCrossingTile(int x, int y) {
    const int i = HexIndex(x, y);
    const uint32_t flags = gBlock[i].flags;
    for (const RoadCrossing& c : kRoadCrossings) {
        const int a = TileOfSet24(c.first), b = TileOfSet24(c.second);
        const int junction = TileOfSet24(c.junction);
        if (!(flags & kHexSecondaryRoad) &&
            ((gPaved[i] == a && gRoad[i] == b) || (gPaved[i] == b && gRoad[i] == a))) {
            gPaved[i] = int16_t(junction);
            gRoad[i] = -1;
            return;
        }
        if (!(flags & kHexPavedRoad) &&
            ((gField[i] == a && gRoad[i] == b) || (gField[i] == b && gRoad[i] == a))) {
            gRoad[i] = int16_t(junction);
            gField[i] = -1;
            return;
        }
    }
}

void RejoinRoadTiles() {
    RejoinRoadTilesIn(1, 1, gMaxX - 2, gMaxY - 2);
}

void RejoinRoadTilesIn(int x0, int y0, int x1, int y1) {
    for (int x = x0 < 1 ? 1 : x0; x <= x1 && x <= gMaxX - 2; ++x)
        for (int y = y0 < 1 ? 1 : y0; y <= y1 && y <= gMaxY - 2; ++y) {
            Rejoin(x, y, PavedLayer, JoinPavedRoadTile, kHexPavedRoad, 0);
            Rejoin(x, y, SecondaryRoadLayer, JoinSecondaryRoadTile, kHexSecondaryRoad, 0);
            Rejoin(x, y, RoadLayer, JoinRailwayTile, kHexRailway, kHexSecondaryRoad);
        }
}

namespace {

// The piece of `pieces` that a tile of the road or railway set draws.
template <int N>
const RoadPiece* PieceOfTileIn(const RoadPiece (&pieces)[N], int tile, bool* rail) {
    *rail = false;
    if (tile < 0) return nullptr;
    const int road = TileOfSet24(kFirstRoadIcon) / 250, set = tile / 250;
    if (set != road && set != road + kRailShift / 250) return nullptr;
    int index = tile % 250;
    if (index >= kPavedShift) index -= kPavedShift;
    for (const RoadPiece& p : pieces)
        if (p.icon - kFirstRoadIcon == index) {
            *rail = set != road;
            return &p;
        }
    return nullptr;
}

} // namespace

const RoadPiece* RoadPieceOfTile(int tile, bool* rail) {
    return PieceOfTileIn(kRoadPieces, tile, rail);
}

const RoadPiece* BrokenBridgeOfTile(int tile, bool* rail) {
    return PieceOfTileIn(kBrokenBridges, tile, rail);
}

namespace {

// The road pieces of a hex's three road layers.
struct HexPieces {
    int count = 0;
    const RoadPiece* piece[3] = {};
    bool rail[3] = {};
    int16_t* layer[3] = {};
};

HexPieces PiecesAt(int x, int y) {
    HexPieces h;
    const int i = HexIndex(x, y);
    for (int16_t* layer : {gRoad, gPaved, gField}) {
        bool rail = false;
        if (const RoadPiece* p = RoadPieceOfTile(layer[i], &rail)) {
            h.piece[h.count] = p;
            h.rail[h.count] = rail;
            h.layer[h.count++] = &layer[i];
        }
    }
    return h;
}

bool HoldsBuilding(int x, int y) {
    const int i = HexIndex(x, y);
    return (gBlock[i].flags & (kHexStoneBuilding | kHexWoodenBuilding)) || gPaved[i] == -2;
}

} // namespace

bool IsRoadArmAnswered(int x, int y, bool rail, int d) {
    StepHex(d, 1, &x, &y);
    if (IsOffMap(x, y)) return true;
    const HexPieces h = PiecesAt(x, y);
    for (int k = 0; k < h.count; ++k)
        if (h.rail[k] == rail && HasArm(*h.piece[k], (d + 3) % 6)) return true;
    const int i = HexIndex(x, y);
    for (const int16_t tile : {gRoad[i], gPaved[i], gField[i]}) {
        bool brokenRail = false;
        const RoadPiece* broken = BrokenBridgeOfTile(tile, &brokenRail);
        if (broken && brokenRail == rail && HasArm(*broken, (d + 3) % 6)) return true;
    }
    return !rail && HoldsBuilding(x, y);
}

namespace {

// The hex flag of a piece's kind: railways and tramlines are one kind, the
// paved road's pieces lie 52 tiles after the secondary road's.
uint32_t KindFlagOf(int16_t tile, bool rail) {
    if (rail) return kHexRailway | kHexTramline;
    return tile % 250 >= kPavedShift ? kHexPavedRoad : kHexSecondaryRoad;
}

// The arms of piece k of the hex that a neighbour answers, into `arms`;
// returns their count, or -1 when every arm is answered.
int AnsweredArms(int x, int y, const HexPieces& h, int k, int* arms) {
    const RoadPiece& p = *h.piece[k];
    int answered = 0;
    for (int a = 0; a < p.armCount; ++a)
        if (IsRoadArmAnswered(x, y, h.rail[k], p.arms[a])) arms[answered++] = p.arms[a];
    return answered == p.armCount ? -1 : answered;
}

bool SameArms(const RoadPiece& a, const RoadPiece& b) {
    if (a.armCount != b.armCount) return false;
    for (int k = 0; k < a.armCount; ++k)
        if (!HasArm(b, a.arms[k])) return false;
    return true;
}

// The plain piece (no bridge, no vertical piece) of exactly these arms, or null.
const RoadPiece* PieceOfArms(const int* arms, int count) {
    for (int r = 0; r < kRoadPieceCount; ++r) {
        const RoadPiece& p = kRoadPieces[r];
        if ((r >= 9 && r <= 15) || p.armCount != count) continue;
        bool all = true;
        for (int a = 0; a < count; ++a)
            all = all && HasArm(p, arms[a]);
        if (all) return &p;
    }
    return nullptr;
}

// Keeps in `arms` the largest of its subsets that a plain piece draws (the
// first found among those of one size); returns its count, 0 when no two
// arms of them make a piece.
int KeepDrawableArms(int* arms, int count) {
    int best = 0, bestCount = 0;
    for (int mask = 1; mask < 1 << count; ++mask) {
        int kept[4], n = 0;
        for (int a = 0; a < count; ++a)
            if (mask >> a & 1) kept[n++] = arms[a];
        if (n > bestCount && n >= 2 && PieceOfArms(kept, n)) best = mask, bestCount = n;
    }
    int n = 0;
    for (int a = 0; a < count; ++a)
        if (best >> a & 1) arms[n++] = arms[a];
    return n;
}

// The road pieces of the hex that arm d of (x, y) meets give up their arm
// back: each keeps the piece of its other arms, or goes when no piece has
// them (the road behind it is then taken back as any other that stops).
void TakeArmBack(int x, int y, bool rail, int d) {
    StepHex(d, 1, &x, &y);
    if (IsOffMap(x, y)) return;
    const HexPieces h = PiecesAt(x, y);
    const int back = (d + 3) % 6;
    bool changed = false;
    for (int k = 0; k < h.count; ++k) {
        const RoadPiece& p = *h.piece[k];
        if (h.rail[k] != rail || !HasArm(p, back)) continue;
        int rest[3], n = 0;
        for (int a = 0; a < p.armCount; ++a)
            if (p.arms[a] != back) rest[n++] = p.arms[a];
        const RoadPiece* fit = n >= 2 ? PieceOfArms(rest, n) : nullptr;
        *h.layer[k] = fit ? int16_t(*h.layer[k] - p.icon + fit->icon) : int16_t(-1);
        changed = true;
    }
    if (changed && PiecesAt(x, y).count == 0)
        MutableHex(x, y).flags &=
            ~uint32_t((rail ? kHexRailway | kHexTramline : kHexSecondaryRoad | kHexPavedRoad) |
                      kHexWoodenBridge | kHexStoneBridge);
}

// True when the junction that the road arm d of (x, y) meets draws no piece
// without its arm back: taking the road back to it would leave it stopping
// there (a crossing of a street column at an even row has no piece for a
// branch to the east alone, and some junctions would keep a sharp turn).
bool JunctionNeedsArm(int x, int y, bool rail, int d) {
    StepHex(d, 1, &x, &y);
    if (IsOffMap(x, y)) return false;
    const HexPieces h = PiecesAt(x, y);
    const int back = (d + 3) % 6;
    for (int k = 0; k < h.count; ++k) {
        const RoadPiece& p = *h.piece[k];
        if (h.rail[k] != rail || !HasArm(p, back)) continue;
        if (p.armCount < 3) return false;
        int rest[3], n = 0;
        for (int a = 0; a < p.armCount; ++a)
            if (p.arms[a] != back) rest[n++] = p.arms[a];
        return !PieceOfArms(rest, n);
    }
    return false;
}

// Ends the road's open arms of piece k of (x, y) at single-hex houses on
// the dry inner hexes they meet that hold no line, road or bridge; the
// house's yard is cleared and paved first, as around a village's houses.
void EndOpenArmsAtHouses(int x, int y, const HexPieces& h, int k) {
    if (h.rail[k]) return;
    constexpr uint32_t kKeeps = kHexSecondaryRoad | kHexPavedRoad | kHexRailway | kHexTramline |
                                kHexWoodenBridge | kHexStoneBridge | kHexImpassable;
    const RoadPiece& p = *h.piece[k];
    for (int a = 0; a < p.armCount; ++a) {
        if (IsRoadArmAnswered(x, y, false, p.arms[a])) continue;
        int nx = x, ny = y;
        StepHex(p.arms[a], 1, &nx, &ny);
        const int n = HexIndex(nx, ny);
        HexRecord& yard = gBlock[n];
        if (PiecesAt(nx, ny).count == 0 && !IsWetGround(nx, ny) && gRiver[n] == -1 &&
            !(yard.flags & kKeeps)) {
            gField[n] = -1;
            yard.obstacleHeight = 0;
            yard.density = 0;
            PaveHex(nx, ny);
            PlaceBuilding(nx, ny, kHouseByUrbanisation);
        }
    }
}

// A road whose last hex can be neither taken back (the junction behind it
// would keep a fan of arms no piece draws) nor led on to a house (the hex it
// points at is water, a stream or another road) ends at a house built on
// that last hex instead: the junction's arm then leads to the house. Only a
// hex of dry ground holding the road's single piece, no line and no bridge
// takes the house; it keeps its height. True when the house stands.
bool EndRoadAtHouseOnIt(int x, int y, const HexPieces& h) {
    constexpr uint32_t kKeeps =
        kHexRailway | kHexTramline | kHexWoodenBridge | kHexStoneBridge | kHexImpassable;
    const int i = HexIndex(x, y);
    HexRecord& hex = gBlock[i];
    if (h.count != 1 || h.rail[0] || IsWetGround(x, y) || gRiver[i] != -1 || (hex.flags & kKeeps))
        return false;
    const HexRecord before = hex;
    const int16_t road = gRoad[i], paved = gPaved[i], field = gField[i], terrain = gTerId[i],
                  ground = gTerrain[i];
    *h.layer[0] = -1;
    hex.flags &= ~uint32_t(kHexSecondaryRoad | kHexPavedRoad);
    gField[i] = -1;
    hex.obstacleHeight = 0;
    hex.density = 0;
    PaveHex(x, y);
    hex.height = before.height;
    PlaceBuilding(x, y, kHouseByUrbanisation);
    if (HoldsBuilding(x, y)) return true;
    hex = before;
    gRoad[i] = road, gPaved[i] = paved, gField[i] = field, gTerId[i] = terrain,
    gTerrain[i] = ground;
    return false;
}

} // namespace

int TrimRoadStubs() {
    constexpr uint32_t kRoadKinds = kHexSecondaryRoad | kHexPavedRoad;
    constexpr uint32_t kRailKinds = kHexRailway | kHexTramline;
    constexpr uint32_t kBridges = kHexWoodenBridge | kHexStoneBridge;
    const std::vector<int16_t> road(gRoad, gRoad + kMapHexes), paved(gPaved, gPaved + kMapHexes),
        field(gField, gField + kMapHexes);
    // A hex whose piece its neighbours join again as it was (a bridge keeps
    // a straight piece over a bend) is left after a few tries.
    std::vector<uint8_t> tries(kMapHexes);
    constexpr int kMostTries = 3;
    std::vector<int> work;
    // After a change at (x, y) its block is joined again and the hex and its
    // neighbours are looked at again.
    const auto rejoinAround = [&work](int x, int y) {
        RejoinRoadTilesIn(x - 1, y - 1, x + 1, y + 1);
        work.push_back(HexIndex(x, y));
        for (int d = 0; d < 6; ++d) {
            int nx = x, ny = y;
            StepHex(d, 1, &nx, &ny);
            if (!IsOffMap(nx, ny)) work.push_back(HexIndex(nx, ny));
        }
    };
    for (int x = gMaxX - 2; x >= 1; --x)
        for (int y = gMaxY - 2; y >= 1; --y)
            work.push_back(HexIndex(x, y));
    for (int steps = 0; !work.empty(); ++steps) {
        if (LoopCapReached("TrimRoadStubs", steps, 4 * kMapHexes)) break;
        if (tries[work.back()] >= kMostTries) {
            work.pop_back();
            continue;
        }
        const int x = work.back() / kMapMaxY, y = work.back() % kMapMaxY;
        work.pop_back();
        if (IsOffMap(x, y)) continue;
        const HexPieces h = PiecesAt(x, y);
        HexRecord& hex = MutableHex(x, y);
        // A piece with an open arm keeps the arms its neighbours answer
        // where a piece of them fits (a junction one of whose roads was
        // taken back). A piece with one answered arm or none goes, and so
        // does the kind's flag when no other piece of the kind stays in the
        // hex, and a bridge that leads nowhere when no piece stays at all.
        int k = 0, arms[4] = {}, answered = -1;
        for (; k < h.count && answered < 0; ++k)
            answered = AnsweredArms(x, y, h, k, arms);
        if (answered < 0) continue;
        --k;
        const RoadPiece* fit = answered >= 2 ? PieceOfArms(arms, answered) : nullptr;
        // A road that cannot be cut down or taken back without leaving a
        // piece that no tile draws ends at a house where it stops: on the
        // hex its open arm meets, or else on its own last hex.
        const bool stuck =
            answered >= 2 ? !fit : answered == 1 && JunctionNeedsArm(x, y, h.rail[k], arms[0]);
        if (stuck) {
            EndOpenArmsAtHouses(x, y, h, k);
            answered = AnsweredArms(x, y, h, k, arms);
            if (answered < 0) continue;
            if (answered == 1 && EndRoadAtHouseOnIt(x, y, h)) {
                rejoinAround(x, y);
                continue;
            }
            // Where no house can stand either (the road stops on water), the
            // road is taken back all the same, and a junction keeps the most
            // of its answered arms that a piece draws: of three neighbouring
            // arms the middle one goes, of two neighbouring arms both. The
            // roads it no longer meets are then taken back or end at houses
            // as any other.
            const int before[4] = {arms[0], arms[1], arms[2], arms[3]}, count = answered;
            answered = KeepDrawableArms(arms, answered);
            fit = answered >= 2 ? PieceOfArms(arms, answered) : nullptr;
            // The neighbours of the arms it lets go give up their arms back,
            // or the joiner would lay the junction again.
            for (int a = 0; a < count; ++a)
                if (std::find(arms, arms + answered, before[a]) == arms + answered)
                    TakeArmBack(x, y, h.rail[k], before[a]);
        }
        if (fit) {
            *h.layer[k] = int16_t(*h.layer[k] - h.piece[k]->icon + fit->icon);
        } else {
            // A second piece of the same arms in another layer goes with it:
            // left alone, it would have the joiner lay the first one again.
            const uint32_t kind = KindFlagOf(*h.layer[k], h.rail[k]);
            int left = 0;
            bool kindStays = false;
            for (int j = 0; j < h.count; ++j) {
                if (j == k || (h.rail[j] == h.rail[k] && SameArms(*h.piece[j], *h.piece[k]))) {
                    *h.layer[j] = -1;
                    continue;
                }
                ++left;
                if (KindFlagOf(*h.layer[j], h.rail[j]) == kind) kindStays = true;
            }
            if (!kindStays) hex.flags &= ~kind;
            if (left == 0) hex.flags &= ~((h.rail[k] ? kRailKinds : kRoadKinds) | kBridges);
        }
        ++tries[HexIndex(x, y)];
        rejoinAround(x, y);
    }
    int changed = 0;
    for (int i = 0; i < kMapHexes; ++i)
        changed += gRoad[i] != road[i] || gPaved[i] != paved[i] || gField[i] != field[i];
    return changed;
}
