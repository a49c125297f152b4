/*
 * Works out which edge tiles higher-ranked neighbouring terrain lays over each hex, and turns
 * terrain codes into tile numbers. BuildHexEdges runs over the map, reading terrain ids from
 * gTerId and filling gEdge; on the way it also changes the height and slope flag of hexes below a
 * rise. Tile numbers are a tile set times 250 plus an index in that set, and some sets depend on
 * the season.
 */
#include "platform/mapmodel/hexedges.h"

#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/text.h"

namespace {

// The level outweighs edgeRank as long as ranks stay under 1000: level 1 with rank 5 gives 1005,
// above level 0 with rank 900.
int RankOf(const TerrainType& t) {
    return t.edgeRank + t.level * 1000;
}

void BuildEdgesOfHex(int x, int y) {
    const int index = x * kMapMaxY + y;
    HexEdge& edge = gEdge[index];
    // Zeroed before the early return, so a hex whose terrain takes no edges keeps none from an
    // earlier build.
    edge.count = 0;
    const TerrainType& own = TerrainTypeOf(gTerId[index]);
    if (own.edgeRank < 0) return;
    const int rank = RankOf(own);

    int neighbour[6], neighbourRank[6];
    bool takesPart[6];
    bool any = false;
    // The six neighbours as StepHex finds them: odd rows sit half a hex
    // towards +x. A neighbour on the outer ring or beyond takes no part.
    const int p = y & 1;
    // The direction number is also the bit in the mask below. Direction 1 leads from (4, 3) to (5,
    // 4), but from (4, 2) to (4, 3).
    const int stepX[6] = {1, p, p - 1, -1, p - 1, p}, stepY[6] = {0, 1, 1, 0, -1, -1};
    for (int d = 0; d < 6; ++d) {
        const int nx = x + stepX[d], ny = y + stepY[d];
        takesPart[d] = false;
        neighbour[d] = -1;
        if (nx < 1 || ny < 1 || nx > gMaxX - 2 || ny > gMaxY - 2) continue;
        const int n = gTerId[nx * kMapMaxY + ny];
        const TerrainType& other = TerrainTypeOf(n);
        // Strictly lower, so of two neighbours at most one carries the edge, and equal ranks give
        // none.
        if (other.edgeRank >= 0 && rank < RankOf(other)) {
            takesPart[d] = true;
            neighbour[d] = n;
            neighbourRank[d] = RankOf(other);
            any = true;
        }
    }
    int count = 0;
    while (any) {
        int chosen = -1;
        // Takes the lowest-ranked terrain left, so higher ones come later in edge.tile. Each pass
        // clears at least the chosen side, which ends the loop.
        for (int d = 0; d < 6; ++d)
            if (takesPart[d] && (chosen < 0 || neighbourRank[d] < neighbourRank[chosen]))
                chosen = d;
        if (chosen < 0) break;
        const int m = neighbour[chosen];
        const TerrainType& higher = TerrainTypeOf(m);
        int mask = 0;
        for (int d = 0; d < 6; ++d)
            if (takesPart[d] && neighbour[d] == m) {
                mask |= 1 << d;
                takesPart[d] = false;
            }
        int set = higher.tileSet;
        if (own.level == higher.level && higher.sameLevelEdge >= 0)
            set = TerrainTypeOf(higher.sameLevelEdge).tileSet;
        // A hex below a rise is raised to just under it, except a ford or
        // deep water (negative height), which keeps its depth; the slope flag
        // is set either way.
        if (own.level < higher.level) {
            // Passes go up in rank, so a later one overwrites the height: neighbours at levels 1
            // and 3 set 5, then 25.
            HexRecord& hex = MutableHexAt(index);
            if (hex.height >= 0) hex.height = static_cast<int16_t>(higher.level * 10 - 5);
            hex.flags |= kHexSlope;
        }
        // The largest shapes first: all six sides, then five, ...
        for (int k = kEdgeShapes - 1; k >= 0 && mask; --k)
            if ((EdgeShapeMask[k] & mask) == EdgeShapeMask[k] && count < 6) {
                // A shape is used only when all its sides are still uncovered; shape 4 of set 3 is
                // tile 754. The limit of six tiles is shared by all the neighbouring terrains.
                edge.tile[count++] = static_cast<int16_t>(set * 250 + k);
                mask &= ~EdgeShapeMask[k];
            }
    }
    edge.count = static_cast<uint8_t>(count);
}

// Codes 133 to 146 give 0 to 13; from 147 on the count resumes at 1, so 147 gives 1 and 160 gives
// 14.
int LineIndex(int code) {
    int i = code - 133;
    if (i > 13) i = code - 146;
    return i;
}

bool IsWinter() {
    return gScenario.season == 2;
}

int SetOf(int terrainId) {
    return TerrainTypeOf(terrainId).tileSet;
}

} // namespace

// Needs gTerId filled beforehand. Hexes of the outer ring get edges too, though they lend none to
// their neighbours.
void BuildHexEdges() {
    for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 0; y < gMaxY && y < kMapMaxY; ++y)
            BuildEdgesOfHex(x, y);
}

int TileOfSeasonSet(int code) {
    const bool snow = IsWinter() && gScenario.climate != 3 && !gBeach && !gWideRiver &&
                      (gScenario.month == 1 || gScenario.month == 2);
    return SetOf(snow ? 432 : 11) * 250 + LineIndex(code);
}

// Counts straight on from code 936, the set's first tile, without the wrap of LineIndex.
int TileOfSet24(int code) {
    return (code - 936) + SetOf(16) * 250;
}

int TileOfSet50(int code) {
    return SetOf(IsWinter() ? 281 : 280) * 250 + LineIndex(code);
}

int TileOfSet52(int code) {
    const int season = gScenario.season;
    // A side effect of every call: this text colour entry follows the season, whatever the code.
    gTextColourTables[0][9] = IsWinter() ? 14 : 10;
    return SetOf(season == 0 ? 283 : season == 1 ? 282 : 284) * 250 + LineIndex(code);
}
