/*
 * Turns the building tiles found in gPaved into the flags, obstacle heights, densities and ground
 * heights of the hexes they cover. ApplyBuildingFootprints first stamps the footprint of each
 * building tile into a work grid of kinds, using BuildingFootprintOf and FootprintCell. A second
 * pass builds or clears each hex from its grid entry, and a last pass settles hexes that carry
 * both building flags. The second pass also zeroes entries as it finishes hexes, so the heights it
 * averages depend on the scan order.
 */
#include "mapgen/rules/footprints.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/roadjoins.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/mempool.h"
#include "platform/random.h"

#include <cstring>

namespace {

constexpr int kFootprintRows = 60;
constexpr int kGridColumns = 160;
constexpr int kFixedBuildingSet = 25;

// Three rows of four columns each: the anchor's row, the next, the one after.
constexpr const char* kFootprints[kFootprintRows] = {
    "000001100000", "000001100000", "110001100000", "000001100110", "000001100000", "010001100100",
    "110001110000", "110001100000", "110001000000", "010001100100", "111001100000", "110000000000",
    "000001100000", "010001100100", "000001100000", "010001100100", "110001000000", "000001101110",
    "010001000000", "110011100000", "010011101110", "110001110000", "010011111110", "110011101100",
    "000001100000", "000001101100", "100001100000", "010001100100", "011001110110", "111011111110",
    "010001101110", "111011111110", "111001101110", "111011111110", "100011111111", "110011111000",
    "010001100100", "111111101110", "111011111110", "111011110000", "110001100000", "110001101100",
    "111001101110", "111011111110", "111011111110", "111011101110", "111011111110", "110001100000",
    "111001101110", "000011101100", "110011001100", "111011101110", "110001101100", "011011111110",
    "111011111110", "110011101100", "100000000000", "100000000000", "100000000000", "100000000000",
};

int SetOfType(int type) {
    return TerrainTypeOf(type).tileSet;
}

} // namespace

bool IsWetGround(int x, int y) {
    const HexRecord& h = HexAt(x, y);
    return (h.flags & (kHexWater | kHexStream | kHexSwamp)) || h.height < 0 || IsWetHex(x, y);
}

bool FootprintCell(int row, int cell) {
    return row >= 0 && row < kFootprintRows && cell >= 0 && cell < 12 &&
           kFootprints[row][cell] == '1';
}

bool BuildingFootprintOf(int tile, int* row, int* kind) {
    if (tile < 0) return false;
    // Tiles come in sets of 250. Tile 6285 is index 35 of set 25, so unless type 46 uses that set
    // it gets row 59, which covers the anchor hex alone, and kind 2.
    const int set = tile / 250, index = tile % 250;
    if (set == SetOfType(46)) {
        *row = index + 9;
        *kind = 2;
    } else if (set == SetOfType(51) || set == kFixedBuildingSet) {
        *row = 59;
        *kind = index < 30 ? 1 : 2;
    } else if (set == SetOfType(45)) {
        *row = index;
        *kind = 1;
    } else {
        return false;
    }
    return true;
}

void ApplyBuildingFootprints() {
    // Pool blocks keep no alignment: the grid's words are copied in and out.
    auto* grid = static_cast<uint8_t*>(PoolAllocZeroed(kMapHexes, sizeof(uint16_t)));
    if (!grid) return;
    const auto entry = [&](int x, int y) {
        uint16_t v;
        // The grid runs along x first: entry (3, 2) is word 3 + 2 * 160 = 323, at byte 646.
        std::memcpy(&v, grid + (x + y * kGridColumns) * sizeof v, sizeof v);
        return v;
    };
    const auto setEntry = [&](int x, int y, uint16_t v) {
        std::memcpy(grid + (x + y * kGridColumns) * sizeof v, &v, sizeof v);
    };
    const int maxX = gMaxX < kMapMaxX ? gMaxX : kMapMaxX;
    const int maxY = gMaxY < kMapMaxY ? gMaxY : kMapMaxY;
    for (int x = 0; x < maxX; ++x)
        for (int y = 0; y < maxY; ++y) {
            int row = 0, kind = 0;
            // The row can exceed the table: index 51 in the set of type 46 gives row 60, and such
            // a tile covers nothing.
            if (!BuildingFootprintOf(gPaved[HexIndex(x, y)], &row, &kind) || row >= kFootprintRows)
                continue;
            for (int cell = 0; cell < 12; ++cell) {
                if (!FootprintCell(row, cell)) continue;
                const int line = cell / 4;
                // Neighbouring map rows are staggered, so the middle line starts one column
                // further left under an even anchor row. Footprint row 0 has cells 5 and 6 set:
                // anchored at (10, 4) it covers (10, 5) and (11, 5), anchored at (10, 5) it covers
                // (11, 6) and (12, 6).
                const int shift = line == 1 && y % 2 == 0 ? -1 : 0;
                const int cx = x + cell % 4 + shift, cy = y + line;
                // Hexes of a footprint beyond the map are cut.
                if (IsOffMap(cx, cy) || cx >= maxX || cy >= maxY) continue;
                // Where footprints overlap, the first one stamped decides the kind. The scan goes
                // column by column, so the anchor with the smaller x wins, then the one with the
                // smaller y.
                if (entry(cx, cy) == 0) setEntry(cx, cy, uint16_t(kind));
            }
        }
    constexpr uint32_t kBuilding = kHexStoneBuilding | kHexWoodenBuilding;
    for (int x = 0; x < maxX; ++x)
        for (int y = 0; y < maxY; ++y) {
            HexRecord& h = MutableHex(x, y);
            const int kind = entry(x, y);
            bool changed = false;
            // A footprint reaching over water, a stream, marsh or the shore
            // builds nothing there: the hex keeps its ground and its height.
            if (kind != 0 && IsWetGround(x, y)) {
                h.flags &= ~kBuilding;
                h.obstacleHeight = 0;
                h.density = 0;
                // With its entry zeroed, this hex counts as open ground for neighbours visited
                // later.
                setEntry(x, y, 0);
                continue;
            }
            // Rough ground takes no building even under a footprint. A rough hex that had no
            // building flag keeps its entry, so it stays out of its neighbours' averages.
            if (kind == 0 || (h.flags & kHexRough)) {
                if (h.flags & kBuilding) {
                    h.flags &= ~kBuilding;
                    h.obstacleHeight = 0;
                    h.density = 0;
                    changed = true;
                }
            } else {
                // A hex that already has a building keeps its flag, obstacle height and density,
                // whichever kind the grid asks for; only its ground height is worked out again.
                if (!(h.flags & kBuilding)) {
                    h.flags |= kind == 1 ? kHexWoodenBuilding : kHexStoneBuilding;
                    h.obstacleHeight = int16_t(kind == 1 ? 14 + Random(5) : 20);
                    h.density = 110;
                }
                changed = true;
            }
            if (!changed) continue;
            int sum = 0, count = 0;
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                // Hexes still waiting under a footprint are left out, so a building settles to the
                // ground around it. Finished hexes have entry 0 and count with their new height.
                if (IsOffMap(nx, ny) || nx >= maxX || ny >= maxY || entry(nx, ny) != 0) continue;
                sum += HexAt(nx, ny).height;
                ++count;
            }
            // A built hex keeps above the water's level even beside a lake.
            const int level = count ? sum / count : 0;
            // Open neighbours of 4, 5 and 6 give 5, and no open neighbour gives 0. An average of
            // -1 becomes 0 under a building but stays -1 on a cleared hex.
            h.height = int16_t(level < 0 && (h.flags & kBuilding) ? 0 : level);
            setEntry(x, y, 0);
        }
    for (int x = 0; x < maxX; ++x)
        for (int y = 0; y < maxY; ++y) {
            HexRecord& h = MutableHex(x, y);
            // A hex flagged as both kinds stays a stone building.
            if ((h.flags & kBuilding) == kBuilding) h.flags &= ~uint32_t(kHexWoodenBuilding);
        }
    PoolFree(grid);
}
