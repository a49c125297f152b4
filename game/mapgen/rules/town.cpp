#include "data/scenario.h"
#include "mapgen/rules/citygrid.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/settlements.h"
#include "platform/random.h"

namespace {

constexpr int kTownHalf = 12;
constexpr uint32_t kRoadFlags = kHexSecondaryRoad | kHexPavedRoad;

bool HasRoad(int x, int y) {
    return HexAt(x, y).flags & kRoadFlags;
}

// The first road row of column d from row e downwards, then upwards; e when
// the column has none.
int RoadRowOfColumn(int d, int e) {
    for (int y = e; y <= gMaxY - 2; ++y)
        if (HasRoad(d, y)) return y;
    for (int y = e; y >= 1; --y)
        if (HasRoad(d, y)) return y;
    return e;
}

} // namespace

int GenerateTown() {
    const int sections = Random(2) + 4;
    if (gUrbanLevel == 0) return 0;
    int d = gScenario.objectiveX[Random(21)];
    if (gScenario.mission[0] == gScenario.mission[1] || Random(99) < 20) {
        d = 50 + Random(25);
        d -= Random(25);
    }
    int e = gMaxY / 2 + Random(gMaxY / 3);
    e -= Random(gMaxY / 3);
    // The column (an unplaced objective, or 50 +- 24 on a narrow map) is
    // held inside the map before it is scanned.
    if (d < 1) d = 1;
    if (d > gMaxX - 2) d = gMaxX - 2;
    const int row = RoadRowOfColumn(d, e);
    const int x = d / 10 * 10, y = row / 10 * 10;
    for (int s = 0; s < sections; ++s) {
        MarkSectorLaid(x, y);
        PlaceCityGrid(x, y, kTownHalf);
    }
    return sections;
}
