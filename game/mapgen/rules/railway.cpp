#include "mapgen/rules/railway.h"

#include <algorithm>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/roadbuilders.h"
#include "platform/random.h"

namespace {

// A draw below n; nothing to draw from for n of 0 or less.
int Below(int n) {
    return n > 0 ? Random(n) : 0;
}

// Layouts mix the map's height into its columns, so on a tall narrow map an
// end can lie far off the map: both ends are held to the inner columns.
int InnerColumn(int x) {
    return std::clamp(x, 1, std::max(1, int(gMaxX) - 2));
}

} // namespace

bool GenerateRailway(int u) {
    // A beach the battle asked for counts before the sea is laid.
    if (gRailwayChance < 1 || gBeach == 1 || gBeachRequest) return false;
    if (Random(99) > u + gRailwayChance) return false;
    int layout = RollDie(3);
    if (layout == 1 && gWideRiver == 1) layout = 2;
    const int W = gMaxX, H = gMaxY;
    int xs = 0, xe = 0;
    if (layout == 1) {
        xs = W / 2 + Below(W / 3) - Below(H / 3);
        xe = Random(99) <= 50 ? W / 2 + Below(H / 3) + 3 : W / 2 - Below(H / 3) - 3;
    } else {
        const int quarter = W / 4 + Below(W / 8) - Below(H / 8);
        const int threeQuarters = int(Below(W / 8) + 0.75 * W - Below(H / 8));
        xs = layout == 2 ? quarter : threeQuarters;
        xe = layout == 2 ? threeQuarters : quarter;
    }
    BuildRailway(InnerColumn(xs), 0, InnerColumn(xe), H - 1, -1);
    return true;
}
