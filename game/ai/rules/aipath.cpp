#include "ai/rules/aipath.h"

#include "data/aitables.h"
#include "data/battlecursor.h"
#include "orders/rules/pathsearch.h"

int AiFindPath(int unit, int budget, int x0, int y0, int x1, int y1) {
    // The side acting now chooses the option byte; any other side has none.
    const bool mech = gActiveSide >= 0 && gActiveSide < 2 && gMech[gActiveSide] != 0;
    return FindPathByRule(unit, budget, x0, y0, x1, y1, PathRule{mech ? 2 : 1});
}
