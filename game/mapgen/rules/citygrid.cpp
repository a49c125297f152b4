/*
 * Builds a square town section: first streets, bridges and multi-hex buildings in one sweep, then
 * the joining of the road tiles, then scattered single houses. One building kind is drawn for the
 * section and steers both building steps. The steps share the map layers, so what is laid earlier
 * limits where the placer accepts a building later. The section is also marked in gCityGridMark,
 * which the field placement reads.
 */
#include "mapgen/rules/citygrid.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/roadjoins.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kStreetCrossing = 1012;
constexpr int kStreetRow = 988;
constexpr int kStreetColumn[2] = {1006, 1007}; // even and odd rows
constexpr int kBridgeRow = 1026;
constexpr int kBridgeColumn[2] = {1030, 1031};
constexpr int kThickIce = 431;

// The section's building kind; a big city's first section may take the
// government block, once a map.
int DrawSectionKind() {
    int kind = kBuildingWooden;
    // The second draw is made only when the first fails, so before the government draw about 10
    // percent of sections are any-stone, 30 percent stone and 60 percent wooden.
    if (Random(99) < 10)
        kind = kBuildingAnyStone;
    else if (Random(99) < 33)
        kind = kBuildingStone;
    // gBigCity is cleared only on a hit, so later sections keep trying until one takes the
    // government block.
    if (gBigCity > 0 && Random(99) < 50) {
        kind = kBuildingGovernment;
        gBigCity = 0;
    }
    return kind;
}

void LayStreet(int x, int y) {
    const int i = HexIndex(x, y);
    HexRecord& h = gBlock[i];
    for (uint32_t flag :
         {uint32_t(kHexTrees), uint32_t(kHexStoneBuilding), uint32_t(kHexWoodenBuilding)}) {
        if (!(h.flags & flag)) continue;
        h.flags &= ~flag;
        h.obstacleHeight = 0;
        h.density = 0;
        gRoad[i] = -1;
    }
    // Hex (20, 30) gets the crossing, (23, 30) the row piece and (20, 33) the odd-row column piece
    // 1007.
    const bool onRow = y % 10 == 0;
    const int piece = onRow && x % 10 == 0 ? kStreetCrossing
                      : onRow              ? kStreetRow
                                           : kStreetColumn[y % 2];
    // The street joins what the paved layer held through the crossing merge.
    const int16_t road = gRoad[i];
    // The old paved tile is lent to the road layer for the merge. The hex's own road tile was
    // saved first and is put back afterwards, so it is not lost.
    gRoad[i] = gPaved[i];
    gPaved[i] = int16_t(TileOfSet24(piece));
    FixRoadCrossingTile(x, y);
    gRoad[i] = road;
    gField[i] = -1;
    h.flags |= kHexPavedRoad;
    PaveHex(x, y);
    // About a quarter of the neighbours become town ground; PaveHex itself leaves streets already
    // laid, railways and wet hexes alone.
    for (int d = 0; d < 6; ++d) {
        int nx = x, ny = y;
        StepHex(d, 1, &nx, &ny);
        if (IsInnerHex(nx, ny) && Random(99) < 25) PaveHex(nx, ny);
    }
}

void LayStreetBridge(int x, int y) {
    const int i = HexIndex(x, y);
    // A crossing counts as a row here, so (20, 30) gets the row bridge.
    if (y % 10 == 0) {
        gPaved[i] = int16_t(TileOfSet24(kBridgeRow));
    } else {
        const int16_t piece = int16_t(TileOfSet24(kBridgeColumn[y % 2]));
        if (gPaved[i] == -1 || gPaved[i] == piece) {
            gPaved[i] = piece;
        } else if (gRoad[i] == -1 || gRoad[i] == piece) {
            gRoad[i] = piece;
        } else {
            gField[i] = gRoad[i];
            gRoad[i] = piece;
        }
    }
    gBlock[i].flags |= kHexStoneBridge;
}

} // namespace

void PlaceCityGrid(int cx, int cy, int half) {
    const int kind = DrawSectionKind();
    for (int x = cx - half; x <= cx + half; ++x)
        for (int y = cy - half; y <= cy + half; ++y) {
            if (!IsInnerHex(x, y)) continue;
            const int i = HexIndex(x, y);
            gCityGridMark[i] = 1;
            if (x % 10 != 0 && y % 10 != 0) {
                // Outside placer mode 2 a multi-hex building needs rows y - 1 to y + 2 free and
                // off rows ending in 9: an anchor on row 27 reaches row 29 and is refused.
                if (y % 2 == 1) PlaceBuilding(x, y, kind);
                continue;
            }
            const bool wet = (gBlock[i].flags & (kHexStream | kHexWater | kHexRailway)) ||
                             gTerId[i] == kThickIce;
            if (!wet) {
                LayStreet(x, y);
            } else {
                // The outermost hexes of the section get no bridge, so a street does not start
                // across water where the section ends.
                const bool ring =
                    x == cx - half || x == cx + half || y == cy - half || y == cy + half;
                if (!ring && gPaved[i] == -1) LayStreetBridge(x, y);
            }
        }
    // Only the section's streets and the road hexes beside it changed: the
    // tiles are re-joined there (the driver re-joins the whole map after the
    // settlements).
    RejoinRoadTilesIn(cx - half - 1, cy - half - 1, cx + half + 1, cy + half + 1);
    if (kind == kBuildingGovernment) return;
    // The offset of 7 turns kind 1 into stone houses (8) and 2 into wooden ones (9), while 3
    // becomes 10, which PlaceHouse decides by urbanisation.
    for (int x = cx - half; x <= cx + half; ++x)
        for (int y = cy - half; y <= cy + half; ++y)
            if (IsInnerHex(x, y) && Random(99) < 15 && gRoad[HexIndex(x, y)] == -1)
                PlaceBuilding(x, y, kind + kHouseByUrbanisation);
}

bool IsAreaDry(int x, int y, int r) {
    for (int hx = x - r - 1; hx <= x + r + 1; ++hx)
        for (int hy = y - r - 1; hy <= y + r + 1; ++hy)
            if (IsInnerHex(hx, hy) && HexAt(hx, hy).height < 0) return false;
    return true;
}
