#include "orders/rules/moveorder.h"

#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/mapexit.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/pathsearch.h"
#include "orders/rules/pathwalk.h"

namespace {

constexpr int kMovesSpent = 200;
constexpr int kAssaultBoatClass = 42;
constexpr int kBoardingSound = 1;

MoveStop StopOf(WalkEnd end) {
    switch (end) {
    case WalkEnd::kArrived:
        return MoveStop::kArrived;
    case WalkEnd::kInterrupted:
        return MoveStop::kInterrupted;
    case WalkEnd::kBoarded:
        return MoveStop::kBoarded;
    case WalkEnd::kUnitGone:
        return MoveStop::kUnitGone;
    case WalkEnd::kStepCap:
        return MoveStop::kStepLimit;
    case WalkEnd::kBlocked:
    case WalkEnd::kPathUsedUp:
        break;
    }
    return MoveStop::kBlocked;
}

} // namespace

bool MoveReport::Walked() const {
    return stop != MoveStop::kMovesSpent && stop != MoveStop::kNoPath &&
           stop != MoveStop::kFormation;
}

bool HasMovesForOrder(int unit) {
    return IsBattleUnit(unit) && gUnit[unit].movesUsed < kMovesSpent;
}

MoveReport MoveUnitOrder(int unit, int side, int goalX, int goalY, bool wholeFormation) {
    MoveReport report;
    if (!HasMovesForOrder(unit)) return report;
    UnitRecord& u = gUnit[unit];
    if (wholeFormation) {
        view::PlayUnitSound(unit);
        MoveFormation(u.formation, goalX, goalY);
        report.stop = MoveStop::kFormation;
        return report;
    }
    if (u.movesUsed == 0 && u.status <= kStatusPinned) u.lastStepDir = 9;
    const PathPlan plan = PlanPath(unit, side, goalX, goalY);
    if (!plan.Reaches()) {
        report.stop = MoveStop::kNoPath;
        return report;
    }
    SaveUndoMove(unit);
    const WalkResult walk = WalkPath(unit, goalX, goalY, plan, OrderWalk());
    report.stop = StopOf(walk.end);
    report.steps = walk.steps;
    if (walk.end == WalkEnd::kUnitGone) {
        // The mover is gone: nothing more is read of its slot.
        report.lost = true;
        return report;
    }
    report.x = gLoc[unit].x;
    report.y = gLoc[unit].y;
    if (walk.end == WalkEnd::kBoarded) {
        // The carrier takes the orders: its move may be undone from here
        // and its reach is lit.
        report.carrier = u.carrier;
        SaveUndoMove(u.carrier);
        ShowMovementRadius(u.carrier);
    }
    // A unit abandoned or destroyed on its way stays where it fell, wreck
    // and all, even on an edge column: only a unit still on its feet leaves
    // the map.
    if (IsUnitLost(unit)) {
        report.lost = true;
        return report;
    }
    const uint8_t kind = ClassCategoryOf(u.unitClass);
    if ((kind == kCatInfantry || kind == kCatSupport || u.unitClass == kAssaultBoatClass) &&
        u.carrier >= 0)
        view::PlaySound(kBoardingSound);
    report.leftMap = ExitMapIfFleeing(unit);
    report.x = gLoc[unit].x;
    report.y = gLoc[unit].y;
    return report;
}
