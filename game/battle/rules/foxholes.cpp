/*
 * Walks the dug-in marker slots once to note their hexes, then the map once to clear the foxhole
 * bit wherever none was noted.
 */
#include "battle/rules/foxholes.h"

#include "data/maprecords.h"
#include "data/unitrecord.h"

#include <vector>

namespace {

// The dug-in markers: one a unit slot, from the second marker block on.
constexpr int kDugInMarkerBase = 2221;
constexpr int kDugInMarkerEnd = kDugInMarkerBase + kMaxUnits;

} // namespace

void ClearStaleFoxholeFlags() {
    std::vector<bool> marked(kMapHexes, false);
    for (int i = kDugInMarkerBase; i < kDugInMarkerEnd; ++i) {
        const ObjectLocation& m = gLoc[i];
        // An entry of side -1 does not count. The bounds test has to come before HexIndex, whose
        // result is used as the place in marked.
        if (m.side != -1 && IsHexInTables(m.x, m.y)) marked[HexIndex(m.x, m.y)] = true;
    }
    for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 0; y < gMaxY && y < kMapMaxY; ++y) {
            HexRecord& hex = MutableHex(x, y);
            if ((hex.flags & kHexFoxhole) != 0 && !marked[HexIndex(x, y)])
                hex.flags &= ~uint32_t(kHexFoxhole);
        }
}
