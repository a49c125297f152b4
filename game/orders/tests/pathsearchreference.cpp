// The search by budget left, hex by hex, as the path search ran before it
// was directed at the target: the open list as first-in-first-out queues by
// budget left, the most budget left first, every hex priced by the movement
// rule itself plus the rule's road surcharge.
#include "orders/tests/pathsearchreference.h"

#include <algorithm>
#include <vector>

#include "data/battlecursor.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/movecost.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathsearch.h"
#include "platform/mapmodel/hexgeometry.h"

int ReferenceFindPathByRule(int unit, int budget, int x0, int y0, int x1, int y1,
                            const PathRule& rule) {
    // The answers given without a search are the path search's own.
    if (unit < 0 || unit >= gUnitCount || IsOffMap(x0, y0) || IsOffMap(x1, y1) ||
        HexDistance(x0, y0, x1, y1) <= 1)
        return FindPathByRule(unit, budget, x0, y0, x1, y1, rule);
    if (budget < 0) return -1;
    budget = std::min(budget, 32767);
    BuildOccupancyMap(gActiveSide);
    std::vector<int> price(kMapHexes, -1);
    auto priceOf = [&](int x, int y) {
        int& p = price[size_t(HexIndex(x, y))];
        if (p < 0) {
            const bool road = HexAt(x, y).flags & (kHexSecondaryRoad | kHexPavedRoad);
            p = MoveCostToHex(x, y, unit, 0) + (road ? rule.roadSurcharge : 0);
        }
        return p;
    };
    struct Node {
        int x, y, direction;
    };
    std::vector<std::vector<Node>> open(size_t(budget) + 1);
    std::vector<size_t> taken(size_t(budget) + 1, 0);
    std::vector<int> left(kMapHexes, -1);
    open[size_t(budget)].push_back({x0, y0, 0});
    int removals = 0;
    for (int value = budget; value >= 0 && removals < kPathSearchRemovals; --value) {
        // A price of 0 adds to the queue being taken.
        for (; taken[size_t(value)] < open[size_t(value)].size(); ++taken[size_t(value)]) {
            if (++removals > kPathSearchRemovals) return -1;
            const Node n = open[size_t(value)][taken[size_t(value)]];
            const int at = HexIndex(n.x, n.y);
            if (left[size_t(at)] > value) continue;
            left[size_t(at)] = value;
            gPathDir[at] = uint8_t(n.direction);
            if (n.x == x1 && n.y == y1) {
                int x = x1, y = y1, steps = 0;
                while (!(x == x0 && y == y0) && steps < kPathLength) {
                    gPath[steps++] = {int16_t(x), int16_t(y)};
                    gPathCost[HexIndex(x, y)] = int16_t(left[size_t(HexIndex(x, y))]);
                    StepHex(WrapDirection(gPathDir[HexIndex(x, y)] + 3), 1, &x, &y);
                }
                return steps;
            }
            for (int d = 0; d < 6; ++d) {
                int nx = n.x, ny = n.y;
                StepHex(d, 1, &nx, &ny);
                if (!IsInnerHex(nx, ny)) continue;
                const int v = value - priceOf(nx, ny);
                int& kept = left[size_t(HexIndex(nx, ny))];
                if (v < 0 || kept >= v) continue;
                kept = v;
                open[size_t(v)].push_back({nx, ny, d});
            }
        }
    }
    return -1;
}
