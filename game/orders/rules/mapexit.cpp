#include "orders/rules/mapexit.h"

#include <algorithm>

#include "combat/rules/combatflags.h"
#include "combat/rules/messagedelay.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathsearch.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kAssaultBoat = 42;
// Steps of one retreat: its movement allowance ends it long before, well
// within twice the longest path.
constexpr int kMostRetreatSteps = 2 * kPathLength;

bool CannotRetreat(const UnitRecord& u) {
    return !u.inUse || u.movesUsed > 199 || u.carrier >= 0 || u.speed == 0 || u.offMapNow;
}

bool IsComputerUnit(int unit) {
    return gUnit[unit].side == gCompSide;
}

// The map follows a retreating unit the player may see.
void FollowUnit(int unit) {
    const ObjectLocation& loc = gLoc[unit];
    const int side = gUnit[unit].side;
    if (side == gCompSide || gCompSide == 3) {
        if (loc.hidden) return;
        const int viewSide = side == 0 ? 1 : gCompSide == 3 ? gActiveSide : 0;
        view::CentreMapOn(loc.x, loc.y, 0, viewSide);
    } else {
        view::CentreMapOn(loc.x, loc.y, 0, side);
    }
}

} // namespace

void RetreatOrExitMap(int unit, int gx, int gy) {
    if (!IsBattleUnit(unit)) return;
    UnitRecord& u = gUnit[unit];
    if (CannotRetreat(u)) return;
    gx = std::clamp(gx, 1, gMaxX - 2);
    gy = std::clamp(gy, 1, gMaxY - 2);
    bool show = !((IsComputerUnit(unit) && gLoc[unit].hidden) || gScenario.turn == 0);
    gInterruptFlag = 0;
    BuildOccupancyMap(u.side);
    int n = FindPath(unit, kPathBudget, gLoc[unit].x, gLoc[unit].y, gx, gy);
    const int distance = HexDistance(gLoc[unit].x, gLoc[unit].y, gx, gy);
    if (n < 1 && distance >= 2) return;
    SaveUndoMove(unit);
    const int kind = gClassMovement[u.unitClass];
    const bool floats = kind == kMobBoat || kind == kMobAssaultBoat || kind == kMobAir;
    for (int steps = 0; !LoopCapReached("RetreatOrExitMap", steps, kMostRetreatSteps); ++steps) {
        if (IsComputerUnit(unit)) show = !gLoc[unit].hidden;
        // Once the path is used up, the goal itself is the next hex.
        const bool onPath = distance > 1 && n >= 1;
        const int tx = onPath ? gPath[n - 1].x : gx, ty = onPath ? gPath[n - 1].y : gy;
        const int r = MoveUnitTowards(tx, ty, unit, 2, 1, 1, 0);
        --n;
        if (r == 1 && show) view::PlayUnitSound(unit);
        view::ClearMessages();
        if (show && !floats) {
            ShowMoveMessage(16, 16, kMoveMessageInk, "%.15s RETREATING\n", u.name);
            view::Refresh();
        }
        if (u.status < kStatusDestroyed && show) FollowUnit(unit);
        if (r != 1 || (gLoc[unit].x == gx && gLoc[unit].y == gy)) break;
    }
    const int category = ClassCategoryOf(u.unitClass);
    if (show &&
        (category == kCatInfantry || category == kCatSupport || u.unitClass == kAssaultBoat) &&
        u.carrier >= 0)
        view::PlaySound(1);
    const int x = gLoc[unit].x;
    if ((x <= 1 || x >= gMaxX - 2) && u.status >= kStatusRetreating) {
        RemoveObject(unit);
        u.offMapNow = 1;
        view::ClearMessages();
        ShowMoveMessage(18, 4, kMoveMessageInk, "%.15s EXITS MAP", u.name);
        view::Refresh();
        WaitMessageDelay();
    }
}
