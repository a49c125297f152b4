// The destinations of a computer unit's order, from the helicopters to the
// objective, and the final step along the computer's path towards it.
#include "ai/rules/aipath.h"
#include "ai/rules/aitargets.h"
#include "ai/rules/movementorders.h"
#include "ai/rules/smokeplan.h"
#include "ai/rules/unitorderfacts.h"
#include "ai/rules/unitorders.h"
#include "ai/rules/waypoints.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/fireplanunits.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/pathsearch.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kLandingBargeClass = 41;
constexpr int kAssaultBoatClass = 42;
constexpr int kLcgClass = 46;
constexpr int kBargeCarrierClass = 48;
constexpr int kMarchObjective = 223;
// Way-points near the HQ's path: the 15th, 25th and 35th hex from its start.
constexpr int kWayPointNodes[3] = {15, 25, 35};
// A destination further off than this many columns is halved.
constexpr int kMaxColumnsAhead = 10;

struct Step {
    int x, y;
};

// The last path AiFindPath found, first step first.
std::vector<Step> PathFromUnit(int n) {
    std::vector<Step> steps;
    for (int i = n - 1; i >= 0; --i)
        steps.push_back({gPath[i].x, gPath[i].y});
    return steps;
}

bool HasPassenger(int unit) {
    return gUnit[unit].passenger >= 0;
}

// Shows the map around a unit that steps along its way-points.
void ShowUnitOnItsWay(int unit) {
    view::CentreMapOn(gLoc[unit].x, gLoc[unit].y, 1, gViewSide);
    view::ClearMessages();
    view::SetTextPane(kViewMessagePane);
    view::Refresh();
}

// The unit follows its formation's way-points: close to way-point 0 it
// faces the next one and the formation's route moves on; otherwise it steps
// along its path there. -1 when the way-points give no order.
int FollowWayPoints(const UnitOrderFacts& f) {
    if (f.formation < 0) return -1;
    const WayPoint w0 = gWay[f.formation][0];
    if (!IsWayPointSet(w0) || f.targetRange <= 3 || f.onWater || f.crew || f.nearest <= 5)
        return -1;
    const int unit = f.unit;
    const int unitClass = gUnit[unit].unitClass;
    if (HexDistance(f.x, f.y, w0.x, w0.y) < 5) {
        const WayPoint w1 = gWay[f.formation][1];
        if (IsWayPointSet(w1) && unitClass != 0 && unitClass != 254) FaceHex(unit, w1.x, w1.y);
        AiFollowWayPoints(f.formation);
        return 0;
    }
    const int n = AiFindPath(unit, kPathBudget, f.x, f.y, w0.x, w0.y);
    if (n <= 0) return 0;
    const std::vector<Step> path = PathFromUnit(n);
    const bool longSteps = gScenario.turn % 2 == 1;
    gAiUnitDone = 0;
    bool counted = false;
    size_t next = 0;
    for (;;) {
        const bool skip = longSteps && path.size() - next >= 2;
        const Step s = path[skip ? next + 1 : next];
        int result = MoveUnitTowards(s.x, s.y, unit, skip ? 2 : 1, 1, 0, 0);
        ++next;
        if (result != 0 && !gLoc[unit].hidden) ShowUnitOnItsWay(unit);
        if (gAiUnitDone) result = 0;
        if (result == 1) counted = true;
        if (result != 1 || next >= path.size() ||
            HexDistance(gLoc[unit].x, gLoc[unit].y, w0.x, w0.y) <= 1 ||
            ClassIn(unitClass, {kLandingBargeClass, kAssaultBoatClass, kBargeCarrierClass}))
            break;
    }
    if (!counted) return 0;
    ClearUnitOpFireFilter(unit);
    return 1;
}

// The unit is loaded onto a barge, heads for an empty landing barge, or
// moves three columns towards its objective, its op-fire filter kept. -1
// when it gets no such order.
int CrossRiver(const UnitOrderFacts& f) {
    const UnitRecord& u = gUnit[f.unit];
    if (!SideAttacks(u.side) || (f.moveKind != kMobWheeledArmour && f.moveKind != kMobTracked) ||
        u.swimSpeed != 0 || u.boatBorne != 0)
        return -1;
    const int barge = AiLoadOntoBarge(f.unit);
    if (u.carrier >= 0) return 0;
    if (barge != 0 && IsUnitSlot(barge) &&
        (gUnit[barge].unitClass != kBargeCarrierClass || !HasPassenger(barge))) {
        if (gUnit[barge].unitClass == kLandingBargeClass && !HasPassenger(barge))
            return MoveUnitTowards(gLoc[barge].x, gLoc[barge].y, f.unit, 1, 1, 0, 0);
        return 0;
    }
    const int o = AiPickObjective(f.unit);
    if (o >= kObjectiveCount) return 0;
    const int dx = f.x < gScenario.objectiveX[o] ? f.x + 3 : f.x - 3;
    return MoveUnitTowards(dx, gScenario.objectiveY[o], f.unit, 1, 1, 0, 0);
}

// The hex of the headquarters (its carrier's when it rides one); the unit's
// own when that is off the map.
void HeadquartersHex(const UnitOrderFacts& f, int* x, int* y) {
    const int carrier = gUnit[f.hq].carrier;
    const ObjectLocation& at = IsUnitSlot(carrier) ? gLoc[carrier] : gLoc[f.hq];
    *x = at.x;
    *y = at.y;
    if (!IsHexInTables(*x, *y)) {
        *x = f.x;
        *y = f.y;
    }
}

bool FollowsHeadquarters(const UnitOrderFacts& f) {
    if (f.hq < 0 || f.isHq || f.crew || gWideRiver) return false;
    const UnitRecord& u = gUnit[f.unit];
    const UnitRecord& hq = gUnit[f.hq];
    const int turn = gScenario.turn;
    const bool common = hq.status < kStatusRetreating && hq.speed > 0 && u.speed > 0 &&
                        u.boatBorne < 2 && BeforeTheLateTurns() && turn > 6 &&
                        f.moveKind != kMobBoat && f.moveKind != kMobAssaultBoat &&
                        f.hqDistance <= 98;
    if (!common) return false;
    // A unit without a radio keeps within 5 hexes while it has not moved;
    // every unit keeps within 10.
    return (f.hqDistance >= 5 && f.nearest >= 6 && u.hexesMoved == 0 && u.radio == 0) ||
           (f.hqDistance >= 10 && f.nearest > 5 && u.hexesMoved < 3);
}

bool ChargesTarget(const UnitOrderFacts& f) {
    const UnitRecord& u = gUnit[f.unit];
    if (f.targetRange >= 10 || !IsUnitSlot(u.target) || u.commandLink == 0 || f.bestShots <= 0 ||
        f.moveKind == kMobBoat || f.moveKind == kMobAssaultBoat || !BeforeTheLateTurns())
        return false;
    const UnitRecord& t = gUnit[u.target];
    return t.bombardAttention == 0 && t.status < kStatusAbandoned && RollDie(6) > 3 && !f.crew;
}

// The objective the unit heads for, or a hex towards the enemy's edge; a
// hex more than 10 columns away is replaced by the midpoint on the unit's
// row.
void TowardsObjective(UnitOrderFacts& f) {
    const int o = AiPickObjective(f.unit);
    if (o < kObjectiveCount) {
        f.destX = gScenario.objectiveX[o];
        f.destY = gScenario.objectiveY[o];
        return;
    }
    const UnitRecord& u = gUnit[f.unit];
    int dx = f.edge == 1 ? 3 : gMaxX - 4;
    int dy = f.y;
    if (o == kMarchObjective && u.destX != 0) {
        dx = u.destX;
        dy = u.destY;
    }
    if (o == kNoObjective) {
        const int down = Random(16);
        dy = f.y + down - Random(16);
        dx = f.edge == 1 ? std::max(dx, 2) : std::min(dx, gMaxX - 3);
        dy = std::clamp(dy, 2, std::max(2, gMaxY - 2));
    }
    if (std::abs(dx - f.x) > kMaxColumnsAhead) {
        // The midpoint stands even on water: the objective table names no
        // hex for "no objective".
        dx = (f.x + dx) / 2;
        dy = f.y;
    }
    f.destX = dx;
    f.destY = dy;
}

// The formation's first way-points along the headquarters' path.
void LayWayPoints(int formation, int n) {
    for (int k = 0; k < 3; ++k) {
        const int node = kWayPointNodes[k];
        if (n <= node) break;
        gWay[formation][k] = WayPoint{gPath[n - node].x, gPath[n - node].y};
    }
}

// The final step: along the computer's path where the unit cannot drive
// straight, else directly towards the destination.
int FinalMove(UnitOrderFacts& f) {
    const int unit = f.unit;
    const UnitRecord& u = gUnit[unit];
    if (!AiCanMoveStraight(unit) && !f.onWater && f.moveKind != kMobBoat &&
        f.moveKind != kMobAssaultBoat && u.unitClass != kBargeCarrierClass &&
        (!gWideRiver || (f.category == kCatArmour && u.boatBorne == 0))) {
        const int n = AiFindPath(unit, kPathBudget, f.x, f.y, f.destX, f.destY);
        if (n >= 16 && f.isHq && f.formation >= 0) {
            LayWayPoints(f.formation, n);
            if (gScenario.turn == 3 || gScenario.turn == 5) return 0;
        } else if (n == 0) {
            return 0;
        } else if (n >= 2) {
            int i = n - 1;
            const int there = FindUnitAtHex(gPath[i].x, gPath[i].y);
            if (there >= 0 && gUnit[there].side == u.side) i = n - 2;
            f.destX = gPath[i].x;
            f.destY = gPath[i].y;
        }
    }
    if ((f.x == f.destX && f.y == f.destY) || u.doneThisTurn) return 0;
    return StepTowards(f.destX, f.destY, unit, 1, 1, 0);
}

} // namespace

int AiOrderDestination(UnitOrderFacts& f) {
    const int unit = f.unit;
    UnitRecord& u = gUnit[unit];
    const int edge = f.edge;
    const bool boat = f.moveKind == kMobBoat;

    if (IsHelicopterClass(u.unitClass)) {
        if (HasPassenger(unit)) {
            // The flight may have moved it: the orders go on from where it is.
            AiMoveTransport(unit);
            f.x = f.destX = gLoc[unit].x;
            f.y = f.destY = gLoc[unit].y;
            f.onWater = (HexAt(f.x, f.y).flags & kHexWater) != 0;
        } else if (!HelicopterCanAttack(unit)) {
            f.destX = edge == 0 ? 5 : gMaxX - 5;
            f.destY = Random(gMaxY - 10) + 5;
            return FinalMove(f);
        }
    }
    // The river-crossing runs step with the movement rules alone: a step
    // there keeps the unit's op-fire filter.
    if (gWideRiver && u.unitClass == kBargeCarrierClass && u.boatBorne == 1) {
        const int ahead = gScenario.turn % 3 == 0 ? 6 : 1;
        return MoveUnitTowards(edge == 1 ? f.x - ahead : f.x + ahead, f.y, unit, 1, 1, 1, 0);
    }
    if (gBeach && boat && !HasPassenger(unit)) {
        const bool gunboat = u.unitClass == kLcgClass;
        f.destX = edge == 0 ? (gunboat ? 35 : 10) : (gunboat ? 65 : 90);
        f.destY = f.y;
        return FinalMove(f);
    }
    if (gWideRiver && ((boat && !HasPassenger(unit)) ||
                       (u.unitClass == kBargeCarrierClass && u.boatBorne == 0))) {
        f.destX = edge == 0 ? 10 : 90;
        f.destY = f.y;
        return FinalMove(f);
    }
    const int route = FollowWayPoints(f);
    if (route >= 0) return route;

    const int farBank = edge == 1 ? 1 : 99;
    if (gWideRiver && f.moveKind == kMobAssaultBoat && HasPassenger(unit)) {
        f.destX = farBank;
        f.destY = f.y;
        if (f.isHq) AiAssignSmokeMission(unit, edge == 1 ? f.x - 20 : f.x + 20, f.y);
        return FinalMove(f);
    }
    if ((f.onWater && u.swimSpeed > 0) || (boat && HasPassenger(unit))) {
        f.destX = farBank;
        f.destY = f.y;
        return FinalMove(f);
    }
    if (gWideRiver && !AiCanMoveStraight(unit)) {
        const int crossing = CrossRiver(f);
        if (crossing >= 0) return crossing;
    }

    if (ChargesTarget(f)) {
        f.destX = gLoc[u.target].x;
        f.destY = gLoc[u.target].y;
    } else if (FollowsHeadquarters(f)) {
        HeadquartersHex(f, &f.destX, &f.destY);
    } else if (!f.crew && u.speed > 0 && u.status < kStatusRetreating) {
        TowardsObjective(f);
    }
    return FinalMove(f);
}
