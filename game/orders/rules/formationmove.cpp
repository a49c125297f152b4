/*
 * Moves a formation to a target hex one unit at a time, and marks what a unit sees to its front.
 * MoveFormation picks the units able to go, FormationPlace gives each its hex around the target,
 * and WalkToPlace plans and walks the path. The walks share gInterruptFlag, which ends the whole
 * move once it is set.
 */
#include "orders/rules/formationmove.h"

#include <algorithm>

#include "combat/rules/combatflags.h"
#include "combat/rules/sight.h"
#include "data/battlecursor.h"
#include "data/battleview.h"
#include "data/classarmour.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movecost.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/pathwalk.h"
#include "platform/entry.h"
#include "platform/mapmodel/hexgeometry.h"

// The first index is the side's map edge, the second the unit's position. The second rank stands
// one column nearer that edge: x - 1 for the low edge, x + 1 for the high one.
const FormationOffset gFormationShape[2][10] = {
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {-1, 0}, {-1, -1}, {-1, 1}, {-1, -2}, {0, 2}, {-1, 2}},
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {1, 0}, {1, -1}, {1, 1}, {1, -2}, {0, 2}, {1, 2}},
};

namespace {

constexpr int kLandingBarge = 41;
constexpr int kCraftPositionStep = 50;

bool CanMoveInFormation(int unit, int formation) {
    const UnitRecord& u = gUnit[unit];
    if (!u.inUse || u.formation != formation) return false;
    if (u.status >= kStatusRetreating) return false;
    if (u.unitClass == kLandingBarge && u.passenger < 0) return false;
    const int kind = gClassMovement[u.unitClass];
    // Foot and wheeled units must be fully ready, while other kinds may go with any status below
    // retreating.
    if ((kind == kMobFoot || kind == kMobWheeled) && u.status != kStatusReady) return false;
    return u.movesUsed < u.speed;
}

void WalkToPlace(int unit, int px, int py) {
    WalkPath(unit, px, py, PlanPath(unit, gActiveSide, px, py), FormationWalk());
    ClearHexMarks();
    // The location is read again after the walk, so the view shows the hex actually reached.
    view::ShowHex(gLoc[unit].x, gLoc[unit].y);
}

} // namespace

void FormationPlace(int unit, int x, int y, int* px, int* py) {
    *px = x;
    *py = y;
    if (MoveCostToHex(x, y, unit, 0) <= 1) return;
    int position = gUnit[unit].formPosition;
    // Positions from 50 up use the same shape: 53 becomes 3, which on the low edge turns target
    // (20, 10) into (20, 8).
    if (position >= kCraftPositionStep) position -= kCraftPositionStep;
    const int edge = gScenario.mapEdge[gActiveSide & 1] ? 1 : 0;
    const FormationOffset& o = gFormationShape[edge][position % 10];
    *px = x + o.dx;
    *py = y + o.dy;
}

void MoveFormation(int formation, int x, int y) {
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].formation == formation) gUnit[u].lastStepDir = 9;
    // The flag is cleared first so that an earlier interruption does not stop this move. It is
    // tested before each unit, highest slot first, and the units not yet reached stay put.
    gInterruptFlag = 0;
    for (int u = std::min<int>(gUnitCount, kMaxUnits) - 1; u >= 0 && !gInterruptFlag; --u) {
        int px, py;
        if (!CanMoveInFormation(u, formation)) continue;
        FormationPlace(u, x, y, &px, &py);
        if (gLoc[u].x == px && gLoc[u].y == py) continue;
        WalkToPlace(u, px, py);
    }
}

bool IsInFrontArc(int unit, int x, int y) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return false;
    const UnitRecord& u = gUnit[unit];
    const ObjectLocation& loc = gLoc[unit];
    const bool turret = gClassArmoured[u.unitClass] == 1 && loc.sprite[1] != -1;
    const int facing = turret ? u.turretFacing : u.hullFacing;
    // A difference of 45 to either side is still in the arc: facing 10 covers bearing 55 but not
    // 56.
    return AngleDifference(BearingBetweenHexes(loc.x, loc.y, x, y), facing) < 46;
}

void MarkArcVisibleHexes(int unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return;
    SetMouseCursor(kCursorHourglass); // a line of sight to every hex takes a while
    // The edge columns off the map keep their marks.
    for (int x = 1; x < gMaxX - 1 && x < kMapMaxX; ++x)
        for (int y = 0; y < gMaxY && y < kMapMaxY; ++y) {
            // The arc is tested first, so a line of sight is worked out only for hexes inside it.
            const bool lit = IsInFrontArc(unit, x, y) && CanSee(unit, -x, -y) < kNotSeen;
            MutableHex(x, y).mark = lit ? 0 : 1;
        }
    SetMouseCursor(kCursorArrow);
}
