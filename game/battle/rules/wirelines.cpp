// The defender's wire belt: two lines from the top and the bottom of the map
// and, for a long belt, a third across the middle.
#include "battle/rules/landingcraft.h"

#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "orders/rules/obstaclebuild.h"
#include "orders/rules/occupancy.h"
#include "platform/random.h"

namespace {

constexpr int kTwoLineBelt = 27;

// Wire on the hex or, when it is refused, one column nearer the own edge.
void WireHex(int x, int y, int towardsOwnEdge) {
    if (!TryPlaceWire(int16_t(x), int16_t(y)))
        TryPlaceWire(int16_t(x + towardsOwnEdge), int16_t(y));
}

// A column of the belt: half the width plus die and spread, towards the
// side's own edge.
int BeltColumn(int d, int spread) {
    const int die = RollDie(3);
    return gMaxX / 2 + d * (die + Random(spread));
}

} // namespace

void PlaceWireLines(int side, int count, int edge) {
    const int d = edge == 1 ? 1 : -1;
    const int n = count < kTwoLineBelt ? count / 2 : count / 3;
    const int third = count < kTwoLineBelt ? 0 : count - 2 * n;
    // The wire belongs to the side and is paid from its points.
    const int16_t active = gActiveSide;
    gActiveSide = int16_t(side & 1);
    BuildOccupancyMap(side & 1);

    const int column1 = BeltColumn(d, gMaxX / 10 + 1);
    for (int row = 1; row <= n; ++row)
        WireHex(column1, row, d);
    const int column2 = BeltColumn(d, gMaxX / 10 + 1);
    for (int k = 0; k < n; ++k)
        WireHex(column2, gMaxY - 2 - k, d);
    if (third > 0) {
        const int column3 = BeltColumn(d, 2);
        const int top = gMaxY / 3 + Random(gMaxY / 4) + 1;
        for (int k = 0; k < third; ++k)
            WireHex(column3, top + k, d);
    }
    gActiveSide = active;
}
