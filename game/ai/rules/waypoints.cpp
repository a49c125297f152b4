#include "ai/rules/waypoints.h"

#include "ai/rules/phasestate.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

bool IsWayPointSet(const WayPoint& w) {
    return w.x > 0 && w.y > 0;
}

bool IsWayPointDrawable(const WayPoint& w) {
    return IsWayPointSet(w) && w.x < gMaxX - 1 && w.y < gMaxY - 1;
}

int WayPointCount(int formation) {
    if (!IsFormationSlot(formation)) return 0;
    for (int k = kWayPoints - 1; k >= 0; --k)
        if (IsWayPointDrawable(gWay[formation][k])) return k + 1;
    return 0;
}

int16_t WayPointAnchor(int formation) {
    if (!IsFormationSlot(formation)) return -1;
    int16_t anchor = gForm[formation].designatedHq;
    if (anchor < 0 || anchor >= kMaxUnits) return -1;
    const int16_t carrier = gUnit[anchor].carrier;
    if (carrier > 0 && carrier < kMaxUnits) anchor = carrier;
    return anchor;
}

void ClearWayPoints(int formation) {
    if (!IsFormationSlot(formation)) return;
    for (WayPoint& w : gWay[formation])
        w = {-1, -1};
}

namespace {

// A unit that counts towards the formation's arrival: standing or carried
// units of the acting side that can still move on their own.
bool CountsForArrival(int u, int formation) {
    const UnitRecord& unit = gUnit[u];
    if (unit.formation != formation) return false;
    if (gLoc[u].x == -1 && unit.carrier >= 0) return false;
    const int worst =
        gClassMovement[unit.unitClass] == kMobFoot ? kStatusDestroyed : kStatusBurning;
    return unit.status < worst && unit.speed > 5;
}

} // namespace

void AiFollowWayPoints(int formation) {
    // Another side's route waits for its own side's phase: none of its units
    // would count here, and the route would move on unreached.
    if (!IsFormationSlot(formation) || gForm[formation].side != gActiveSide) return;
    WayPoint* route = gWay[formation];
    if (route[0].x < 1 || route[0].y < 1) return;
    TraceStep(101);
    // d grows by 4 for each unit within 4 hexes of way-point 0; e is the
    // farthest unit; c counts units on crop fields, where a formation
    // gathers loosely.
    int d = 4, e = 0, c = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        if (!gUnit[u].inUse || gUnit[u].side != gActiveSide) continue;
        TraceStep(102);
        if (!CountsForArrival(u, formation)) continue;
        const int h = HexDistance(route[0].x, route[0].y, gLoc[u].x, gLoc[u].y);
        if (h <= 4) d += 4;
        if (HexAt(gLoc[u].x, gLoc[u].y).flags & kHexFields) ++c;
        if (h > e) e = h;
    }
    if (e <= d || c != 0) {
        for (int k = 0; k < kWayPoints - 1; ++k) {
            route[k] = route[k + 1];
            TraceStep(105);
        }
        route[kWayPoints - 1] = {-1, -1};
    }
    TraceStep(107);
}
