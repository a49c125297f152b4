#include "orders/rules/mapexit.h"

#include <algorithm>

#include "combat/rules/messagedelay.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/pathwalk.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kAssaultBoat = 42;

bool CannotRetreat(const UnitRecord& u) {
    return !u.inUse || u.movesUsed > 199 || u.carrier >= 0 || u.speed == 0 || u.offMapNow;
}

// A unit standing in column 1 or less, or in `lastColumn` or beyond, leaves
// the map: taken off it and marked off the map, with its message brought to
// the screen (presented whole, or the message pane refreshed) and the
// message wait.
bool LeaveMapFromEdge(int unit, int lastColumn, bool present) {
    const int x = gLoc[unit].x;
    if (x > 1 && x < lastColumn) return false;
    UnitRecord& u = gUnit[unit];
    RemoveObject(unit);
    u.offMapNow = 1;
    view::ClearMessages();
    ShowMoveMessage(18, 4, kMoveMessageInk, "%.15s EXITS MAP", u.name);
    if (present)
        view::Present();
    else
        view::Refresh();
    WaitMessageDelay();
    return true;
}

} // namespace

void RetreatOrExitMap(int unit, int gx, int gy) {
    if (!IsBattleUnit(unit)) return;
    UnitRecord& u = gUnit[unit];
    if (CannotRetreat(u)) return;
    gx = std::clamp(gx, 1, gMaxX - 2);
    gy = std::clamp(gy, 1, gMaxY - 2);
    const bool show = !((u.side == gCompSide && gLoc[unit].hidden) || gScenario.turn == 0);
    const PathPlan plan = PlanPath(unit, u.side, gx, gy);
    if (!plan.Reaches()) return;
    SaveUndoMove(unit);
    const WalkResult walk = WalkPath(unit, gx, gy, plan, RetreatWalk(show));
    const int category = ClassCategoryOf(u.unitClass);
    if (walk.seen &&
        (category == kCatInfantry || category == kCatSupport || u.unitClass == kAssaultBoat) &&
        u.carrier >= 0)
        view::PlaySound(1);
    if (u.status >= kStatusRetreating) LeaveMapFromEdge(unit, gMaxX - 2, false);
}

bool ExitMapIfFleeing(int unit) {
    const UnitRecord& u = gUnit[unit];
    if (u.status != kStatusRetreating && u.status != kStatusRouted) return false;
    return LeaveMapFromEdge(unit, gMaxX - 1, true);
}
