/*
 * Plans a unit's route to a goal hex and walks it one MoveUnitTowards call at a time, showing,
 * logging and stopping as a WalkStyle asks. PlanPath runs the search, which leaves the route in
 * the shared gPath, and WalkPath then consumes it from the far end, so no other search may run
 * between the two calls. The small style builders hold what differs between kinds of walk, and the
 * WalkResult tells why the walk ended and how many steps succeeded.
 */
#include "orders/rules/pathwalk.h"

#include <string>

#include "combat/rules/combatflags.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathsearch.h"
#include "platform/backend.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

bool IsComputerUnit(int unit) {
    return gUnit[unit].side == gCompSide;
}

bool Floats(int unit) {
    const int kind = gClassMovement[gUnit[unit].unitClass];
    return kind == kMobBoat || kind == kMobAssaultBoat || kind == kMobAir;
}

// The map follows a retreating unit the player may see.
void FollowUnit(int unit) {
    const ObjectLocation& loc = gLoc[unit];
    const int side = gUnit[unit].side;
    // When gCompSide is 3 this branch takes every unit. Side 0 is then shown from side 1 and other
    // sides from gActiveSide; otherwise a computer unit of a side other than 0 is shown from side
    // 0.
    if (side == gCompSide || gCompSide == 3) {
        if (loc.hidden) return;
        const int viewSide = side == 0 ? 1 : gCompSide == 3 ? gActiveSide : 0;
        view::CentreMapOn(loc.x, loc.y, 0, viewSide);
    } else {
        view::CentreMapOn(loc.x, loc.y, 0, side);
    }
}

void LogStep(int unit) {
    if (!zr::HasBackend()) return;
    zr::Backend().LogLine("orders move " + std::to_string(unit) + " " +
                          std::to_string(gLoc[unit].x) + " " + std::to_string(gLoc[unit].y));
}

// Tested before each step with passes counted from 0, so without a capRoutine at most maxSteps
// steps are tried.
bool CapReached(const WalkStyle& style, int pass) {
    if (style.capRoutine) return LoopCapReached(style.capRoutine, pass, style.maxSteps);
    return pass >= style.maxSteps;
}

} // namespace

WalkStyle OrderWalk() {
    return {.retryNode = true, .handOver = true, .logSteps = true, .maxSteps = 2 * kPathLength};
}

// A full path of 260 nodes, one used per pass, takes passes 0 to 259; pass 260 finds none left and
// ends as kPathUsedUp, still under the cap of 261.
WalkStyle FormationWalk() {
    // The path ends the walk before the steps run out.
    return {.force = 1, .pathOnly = true, .stopBeforeShow = true, .maxSteps = kPathLength + 1};
}

WalkStyle RetreatWalk(bool seen) {
    // The movement allowance ends a retreat long before, well within twice
    // the longest path.
    return {.shows = WalkShows::kRetreat,
            .force = 1,
            .stopOnInterrupt = false,
            .retreatSeen = seen,
            .maxSteps = 2 * kPathLength,
            .capRoutine = "RetreatOrExitMap"};
}

WalkStyle DriveWalk(int force, int maxSteps, bool toTheHex) {
    return {.shows = WalkShows::kNothing,
            .attempts = 1,
            .force = force,
            .stopOnInterrupt = false,
            .stopOnArrival = toTheHex,
            .startArrived = toTheHex,
            .maxSteps = maxSteps};
}

// Clears the interrupt flag first, so an interrupt seen during the walk was raised after planning
// began. The distance is measured once, from the starting hex.
PathPlan PlanPath(int unit, int side, int goalX, int goalY) {
    gInterruptFlag = 0;
    BuildOccupancyMap(side);
    PathPlan plan;
    plan.nodes = FindPath(unit, kPathBudget, gLoc[unit].x, gLoc[unit].y, goalX, goalY);
    plan.distance = HexDistance(gLoc[unit].x, gLoc[unit].y, goalX, goalY);
    return plan;
}

WalkResult WalkPath(int unit, int goalX, int goalY, PathPlan plan, const WalkStyle& style) {
    WalkResult walk;
    walk.seen = style.retreatSeen;
    int nodes = plan.nodes;
    if (style.startArrived && gLoc[unit].x == goalX && gLoc[unit].y == goalY) {
        walk.end = WalkEnd::kArrived;
        return walk;
    }
    for (int pass = 0;; ++pass) {
        if (CapReached(style, pass)) {
            walk.end = WalkEnd::kStepCap;
            return walk;
        }
        // Each step goes to the next node of the path, or straight to a
        // goal next door or past the path's end.
        const bool onPath = style.pathOnly ? nodes >= 1 : plan.distance > 1 && nodes >= 1;
        if (style.pathOnly && !onPath) {
            walk.end = WalkEnd::kPathUsedUp;
            return walk;
        }
        // The path is stored target first: with 3 nodes the unit heads for gPath[2], gPath[1],
        // then gPath[0]. With no path (-1) a walk that is not pathOnly heads straight for the
        // goal.
        const int tx = onPath ? gPath[nodes - 1].x : goalX;
        const int ty = onPath ? gPath[nodes - 1].y : goalY;
        // Read before the step, so sound and message follow whether the unit was visible in the
        // hex it leaves.
        if (style.shows == WalkShows::kRetreat && IsComputerUnit(unit))
            walk.seen = !gLoc[unit].hidden;
        const int r = MoveUnitTowards(tx, ty, unit, style.attempts, 1, style.force, 0);
        if (r != 1 && style.stopBeforeShow) {
            walk.end = WalkEnd::kBlocked;
            return walk;
        }
        const bool firstStep = walk.steps == 0;
        if (r == 1) ++walk.steps;
        const UnitRecord& u = gUnit[unit];
        if (style.shows == WalkShows::kHex) {
            if (r == 1 && firstStep) view::PlayUnitSound(unit);
        } else if (style.shows == WalkShows::kRetreat && r == 1 && walk.seen) {
            view::PlayUnitSound(unit);
        }
        if (style.logSteps) LogStep(unit);
        // Boarding and removal are tested before the step's result, so they are reported even when
        // r is not 1.
        if (style.handOver && u.carrier >= 0 && u.carrier < gUnitCount) {
            walk.end = WalkEnd::kBoarded;
            return walk;
        }
        if (style.handOver && !u.inUse) {
            walk.end = WalkEnd::kUnitGone;
            return walk;
        }
        if (style.shows == WalkShows::kHex) {
            if (u.status < kStatusDestroyed) view::ShowHex(gLoc[unit].x, gLoc[unit].y);
        } else if (style.shows == WalkShows::kRetreat) {
            view::ClearMessages();
            if (walk.seen && !Floats(unit)) {
                ShowMoveMessage(16, 16, kMoveMessageInk, "%.15s RETREATING\n", u.name);
                view::Refresh();
            }
            if (u.status < kStatusDestroyed && walk.seen) FollowUnit(unit);
        }
        if (r != 1) {
            walk.end = WalkEnd::kBlocked;
            return walk;
        }
        // Comes before the arrival test: a unit interrupted on the step that reaches the goal
        // reports kInterrupted.
        if (style.stopOnInterrupt && gInterruptFlag != 0) {
            walk.end = WalkEnd::kInterrupted;
            return walk;
        }
        if (style.stopOnArrival && gLoc[unit].x == goalX && gLoc[unit].y == goalY) {
            walk.end = WalkEnd::kArrived;
            return walk;
        }
        // A missed node is tried again when the style retries; else the
        // walk goes on to the next.
        if (!style.retryNode || (onPath && gLoc[unit].x == tx && gLoc[unit].y == ty)) --nodes;
    }
}
