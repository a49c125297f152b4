/*
 * Walks the map of the running game and collects a list of faults without changing the map.
 * CheckMapInvariants drives a Checker over the hexes: the tile sets are tested everywhere, then a
 * ring hex is tested only for overlays and an inner hex for arms, buildings and water. The
 * objectives follow once at the end. The helpers above the Checker turn a layer's tile number into
 * a line or road piece whose arms can be compared with the neighbours'. CountMapFaults and
 * MapFaultSummary condense the list for a report.
 */
#include "mapgen/rules/mapinvariants.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/linetiles.h"
#include "mapgen/rules/roadjoins.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/terraintypes.h"

#include <cstdio>

namespace {

constexpr int kBorderType = 47;
constexpr int kIceType = 431;
// An objective counts as unset only when both its coordinates hold this value.
constexpr int kUnsetObjective = 222;
// Tile 14250 marks a railway being laid by hand.
constexpr int kLayingRailTile = 14250;

// A tile number is its set times 250 plus an index within the set, so the result compares directly
// with tile / 250.
int SetOf(int type) {
    return TerrainTypeOf(type).tileSet;
}

// Types that differ only in look, such as streams and frozen beds, share one kind, so that their
// arms can answer each other.
enum class Line { kNone, kStream, kHedgerow, kTrench };

// The kind of line a river-layer tile draws.
Line LineOfTile(int tile) {
    if (tile < 0) return Line::kNone;
    const int set = tile / 250;
    if (set == SetOf(11) || set == SetOf(432)) return Line::kStream;
    if (set == SetOf(280) || set == SetOf(281)) return Line::kHedgerow;
    if (set == SetOf(282) || set == SetOf(283) || set == SetOf(284)) return Line::kTrench;
    return Line::kNone;
}

// Folds two runs of icons onto the same indices: 133..146 give 0..13, and from 147 on the count
// resumes at 1. Icon 140 gives 7, and so does icon 153.
int LineIndexOfIcon(int icon) {
    return icon - 133 > 13 ? icon - 146 : icon - 133;
}

// The line row of a river-layer tile, or null.
const LineRow* LineRowOfTile(int tile) {
    if (LineOfTile(tile) == Line::kNone) return nullptr;
    // The index alone picks the row, whatever the kind of line; where several rows fold to the
    // same index the first one wins.
    for (const LineRow& row : kLineRows)
        if (LineIndexOfIcon(row.icon) == tile % 250) return &row;
    return nullptr;
}

bool HasArm(const int* arms, int count, int d) {
    for (int k = 0; k < count; ++k)
        if (arms[k] == d) return true;
    return false;
}

// Reads the river layer without a bounds test, so the hex must be on the map; OpenArms checks that
// before it asks.
bool LineArmAt(int x, int y, Line line, int d) {
    const int tile = gRiver[HexIndex(x, y)];
    const LineRow* row = LineRowOfTile(tile);
    if (!row) return false;
    const Line l = LineOfTile(tile);
    // Streams and their frozen beds join each other; so do summer and winter hedgerows.
    return l == line && HasArm(row->arms, row->armCount, d);
}

// Wider than the water flag: sunken ground of height -1 or less and ice count too, so a stream arm
// may end there and a building may not stand there.
bool IsWaterHex(int x, int y) {
    const HexRecord& h = HexAt(x, y);
    return (h.flags & kHexWater) || h.height < 0 || gTerId[HexIndex(x, y)] == kIceType;
}

// A stream dried out by a dry summer leaves a bed of rough ground sunk to
// height -2 below the fields around it.
bool IsDriedStreamBed(const HexRecord& h) {
    return h.height == -2 && (h.flags & kHexRough);
}

// The road piece or the broken bridge a road-layer tile draws, or null.
const RoadPiece* RoadLayerPiece(int tile, bool* rail) {
    // Intact pieces are tried first. CheckSets accepts either kind, while CheckArms looks up
    // intact pieces only.
    const RoadPiece* p = RoadPieceOfTile(tile, rail);
    return p ? p : BrokenBridgeOfTile(tile, rail);
}

bool IsRing(int x, int y) {
    return x == 0 || y == 0 || x == gMaxX - 1 || y == gMaxY - 1;
}

struct Checker {
    std::vector<MapFault> faults;
    int tileCountOfSet[256] = {};

    // Types can share a set, so the largest tile count among them is kept. A set that no type uses
    // stays at 0, which makes the tile tests reject its tiles.
    Checker() {
        for (int t = 0; t < kTerrainTypesUsed; ++t) {
            const TerrainType& row = TerrainTypeOf(t);
            if (row.tileSet >= 0 && row.tileSet < 256 &&
                row.tileCount > tileCountOfSet[row.tileSet])
                tileCountOfSet[row.tileSet] = row.tileCount;
        }
    }

    // Formats with fewer than two conversions are fine, as snprintf ignores surplus arguments.
    // Text beyond 119 characters is cut off.
    void Add(MapFaultKind kind, int x, int y, const char* format, int a = 0, int b = 0) {
        char text[120];
        std::snprintf(text, sizeof text, format, a, b);
        faults.push_back({kind, x, y, text});
    }

    // A ground tile is one of the tiles of some terrain type: a building or
    // a bank keeps the ground tile of the hex under it.
    bool IsGroundTile(int tile) const {
        // Ground tiles start at index 31 of their set: tile 785 is set 3, 785 % 250 = 35, so
        // ground index 4, and it passes if the set has at least five tiles. The range tests come
        // before the array is read.
        const int set = tile / 250, index = tile % 250 - 31;
        return tile >= 0 && set < 256 && index >= 0 && index < tileCountOfSet[set];
    }

    // A stream bank's ground tile is the bank set's piece of the stream it replaced.
    static bool IsBankTile(int tile) {
        const int set = tile / 250;
        return tile >= 0 && (set == SetOf(56) || set == SetOf(433)) && tile % 250 < 23;
    }

    // Cover tiles count from index 0, without the offset of ground tiles: tile 752 is index 2 of
    // set 3.
    bool IsCoverTile(int tile) const {
        const int set = tile / 250, index = tile % 250;
        return set < 256 && tileCountOfSet[set] > 0 && (index < tileCountOfSet[set] || index == 0);
    }

    void CheckSets(int x, int y) {
        const int i = HexIndex(x, y);
        bool rail = false;
        // The ground layer has no empty value here, so even -1 is a fault, whereas -1 in the
        // overlay layers means nothing is drawn.
        if (!IsGroundTile(gTerrain[i]) && !IsBankTile(gTerrain[i]))
            Add(MapFaultKind::kTileOutsideSets, x, y,
                "ground tile %d of no terrain type (terrain %d)", gTerrain[i], gTerId[i]);
        if (gRiver[i] != -1 && !LineRowOfTile(gRiver[i]))
            Add(MapFaultKind::kTileOutsideSets, x, y, "river layer tile %d", gRiver[i]);
        if (gRoad[i] != -1 && gRoad[i] != kLayingRailTile && !RoadLayerPiece(gRoad[i], &rail))
            Add(MapFaultKind::kTileOutsideSets, x, y, "road layer tile %d", gRoad[i]);
        int row = 0, kind = 0;
        // -2 is a building mark without a tile of its own; CheckBuilding treats it as a building
        // as well.
        if (gPaved[i] != -1 && gPaved[i] != -2 && !RoadLayerPiece(gPaved[i], &rail) &&
            !BuildingFootprintOf(gPaved[i], &row, &kind))
            Add(MapFaultKind::kTileOutsideSets, x, y, "paved layer tile %d", gPaved[i]);
        // The field layer can carry road and rail pieces besides cover, which is why CheckArms
        // reads it too.
        if (gField[i] != -1 && !RoadLayerPiece(gField[i], &rail) && !IsCoverTile(gField[i]))
            Add(MapFaultKind::kTileOutsideSets, x, y, "field layer tile %d", gField[i]);
    }

    // Reports at most two faults a hex, one for each pair of layers, however many overlays lie
    // there.
    void CheckRing(int x, int y) {
        const int i = HexIndex(x, y);
        if (gRiver[i] != -1 || gRoad[i] != -1)
            Add(MapFaultKind::kRingFeature, x, y, "overlay on the outer ring (road %d, river %d)",
                gRoad[i], gRiver[i]);
        if (gPaved[i] != -1 || gField[i] != -1)
            Add(MapFaultKind::kRingFeature, x, y, "overlay on the outer ring (paved %d, field %d)",
                gPaved[i], gField[i]);
    }

    // The arms of a line piece that no neighbour answers, into `open`.
    template <typename Answers>
    int OpenArms(int x, int y, const int* arms, int count, Answers answers, int* open) {
        // `answers` receives the neighbour and the direction walked to reach it. `open` needs room
        // for `count` entries, since every arm may be unanswered.
        int unanswered = 0;
        for (int k = 0; k < count; ++k) {
            int nx = x, ny = y;
            StepHex(arms[k], 1, &nx, &ny);
            // An arm leading off the map counts as answered. Testing this first also keeps
            // `answers` from reading the layers outside the map.
            if (IsOffMap(nx, ny) || answers(nx, ny, arms[k])) continue;
            open[unanswered++] = arms[k];
        }
        return unanswered;
    }

    void CheckArms(int x, int y) {
        const int i = HexIndex(x, y);
        int open[4];
        // An empty river layer (-1) yields no row and skips the line test.
        if (const LineRow* row = LineRowOfTile(gRiver[i])) {
            const Line line = LineOfTile(gRiver[i]);
            const int n = OpenArms(
                x, y, row->arms, row->armCount,
                [line](int nx, int ny, int d) {
                    // The neighbour must point back the opposite way, three of the six directions
                    // on: arm 5 needs arm 2, arm 1 needs arm 4. Only streams may meet water
                    // instead.
                    return LineArmAt(nx, ny, line, (d + 3) % 6) ||
                           (line == Line::kStream && IsWaterHex(nx, ny));
                },
                open);
            // A hedgerow or a trench ends in a piece with one arm answered
            // and one not; a stream runs on to water or the map's edge.
            const bool end = line != Line::kStream && n == 1 && row->armCount == 2;
            if (n > 0 && !end)
                Add(MapFaultKind::kUnansweredArm, x, y,
                    line == Line::kStream     ? "stream arm %d meets no stream or water (%d open)"
                    : line == Line::kHedgerow ? "hedgerow arm %d meets no hedgerow (%d open)"
                                              : "trench arm %d meets no trench (%d open)",
                    open[0], n);
        }
        // Road and rail pieces can lie in any of these three layers, so each is tested by itself.
        // Every open arm gives its own fault, unlike the lines above, which give one fault a hex
        // with the number of open arms.
        for (const int tile : {gRoad[i], gPaved[i], gField[i]}) {
            bool rail = false;
            // A broken bridge is a break in its road: only the roads up to it need to meet it.
            const RoadPiece* p = RoadPieceOfTile(tile, &rail);
            if (!p) continue;
            for (int k = 0; k < p->armCount; ++k)
                if (!IsRoadArmAnswered(x, y, rail, p->arms[k]))
                    Add(MapFaultKind::kUnansweredArm, x, y,
                        rail ? "rail arm %d meets no rail"
                             : "road arm %d meets no road or building",
                        p->arms[k]);
        }
    }

    // A flag, the -2 mark or a footprint tile each suffices to make a building, so one whose flag
    // and tile disagree is still tested.
    void CheckBuilding(int x, int y) {
        const int i = HexIndex(x, y);
        int row = 0, kind = 0;
        const bool building = (HexAt(x, y).flags & (kHexStoneBuilding | kHexWoodenBuilding)) ||
                              gPaved[i] == -2 || BuildingFootprintOf(gPaved[i], &row, &kind);
        // The stream flag is tested separately because IsWaterHex does not look at it.
        if (building && (IsWaterHex(x, y) || (HexAt(x, y).flags & kHexStream)))
            Add(MapFaultKind::kBuildingOnWater, x, y, "building on water (height %d, terrain %d)",
                HexAt(x, y).height, gTerId[i]);
    }

    void CheckWater(int x, int y) {
        const HexRecord& h = HexAt(x, y);
        const int id = gTerId[HexIndex(x, y)];
        // The first matching branch wins, so a hex gives at most one fault here. Dry ground at -1
        // passes; at -2 it passes only as ice or with the rough flag of a dried stream bed; at -3
        // rough ground is a fault.
        if ((h.flags & kHexWater) && h.height >= 0)
            Add(MapFaultKind::kHeightWater, x, y, "water at height %d", h.height);
        else if ((h.flags & kHexStream) && h.height >= 0)
            Add(MapFaultKind::kHeightWater, x, y, "stream at height %d", h.height);
        else if (h.height < -1 && !(h.flags & (kHexWater | kHexStream | kHexSwamp)) &&
                 id != kIceType && !IsDriedStreamBed(h))
            Add(MapFaultKind::kHeightWater, x, y, "dry ground at height %d (terrain %d)", h.height,
                id);
        else if (id == kTerrainWater && !(h.flags & kHexWater))
            Add(MapFaultKind::kHeightWater, x, y, "open water without its flag", 0);
    }

    void CheckObjectives() {
        for (int k = 0; k < kObjectiveCount; ++k) {
            const int x = gScenario.objectiveX[k], y = gScenario.objectiveY[k];
            if (x == kUnsetObjective && y == kUnsetObjective) continue;
            // The outer ring is excluded: on a map 100 hexes wide x must be 1..98. HexAt is
            // reached only once the position is known to be in range.
            if (x < 1 || y < 1 || x > gMaxX - 2 || y > gMaxY - 2)
                Add(MapFaultKind::kObjective, x, y, "objective %d off the inner map", k);
            else if ((HexAt(x, y).flags & kHexWater) && HexAt(x, y).height <= -2)
                Add(MapFaultKind::kObjective, x, y, "objective %d in deep water", k);
        }
    }
};

} // namespace

const char* MapFaultName(MapFaultKind kind) {
    // Without a default label, compilers can warn when a new kind lacks a name. kCount and values
    // outside the enum fall through to "?".
    switch (kind) {
    case MapFaultKind::kTileOutsideSets:
        return "tile outside its layer's sets";
    case MapFaultKind::kRingFeature:
        return "feature on the outer ring";
    case MapFaultKind::kUnansweredArm:
        return "unanswered arm";
    case MapFaultKind::kBuildingOnWater:
        return "building on water";
    case MapFaultKind::kHeightWater:
        return "height and water disagree";
    case MapFaultKind::kObjective:
        return "objective not usable";
    case MapFaultKind::kCount:
        break;
    }
    return "?";
}

std::vector<MapFault> CheckMapInvariants() {
    Checker c;
    // Bounded by the size of the running map and by the limits of the map arrays, whichever is
    // smaller.
    for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 0; y < gMaxY && y < kMapMaxY; ++y) {
            c.CheckSets(x, y);
            if (IsRing(x, y)) {
                c.CheckRing(x, y);
                // Ring hexes skip the remaining tests: any overlay there is already a fault, so
                // its arms need no answer.
                continue;
            }
            c.CheckArms(x, y);
            c.CheckBuilding(x, y);
            c.CheckWater(x, y);
        }
    c.CheckObjectives();
    // A member is not moved implicitly on return, so without the move the whole list would be
    // copied.
    return std::move(c.faults);
}

MapFaultCounts CountMapFaults(const std::vector<MapFault>& faults) {
    MapFaultCounts counts{};
    // The kind is the array index, so every fault must carry a kind below kCount.
    for (const MapFault& f : faults)
        ++counts[int(f.kind)];
    return counts;
}

// Kinds without faults are left out: 2 tile faults and 1 arm fault give "tile outside its layer's
// sets 2, unanswered arm 1".
std::string MapFaultSummary(const MapFaultCounts& counts) {
    std::string text;
    for (int k = 0; k < kMapFaultKinds; ++k) {
        if (!counts[k]) continue;
        if (!text.empty()) text += ", ";
        text += MapFaultName(MapFaultKind(k)) + std::string(" ") + std::to_string(counts[k]);
    }
    return text.empty() ? "none" : text;
}
