#include "orders/rules/movementradius.h"

#include <algorithm>
#include <iterator>

#include "combat/rules/shots.h"
#include "data/battlestate.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movecost.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveunit.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/orderservices.h"
#include "platform/entry.h"
#include "platform/mapmodel/hexgeometry.h"

int16_t gRadiusLeft[kMapHexes];

namespace {

constexpr uint8_t kLit = 0;
constexpr uint8_t kDark = 1;
constexpr uint32_t kRoadOrBridge =
    kHexSecondaryRoad | kHexPavedRoad | kHexWoodenBridge | kHexStoneBridge;

struct RadiusEntry {
    int16_t x, y;
    int16_t points;
};

// Fixed storage of the expansion: no allocation while it runs.
RadiusEntry gRadiusStack[kRadiusStackSize];

int RadiusKind(int unit) {
    const UnitRecord& u = gUnit[unit];
    const ObjectLocation& loc = gLoc[unit];
    const uint32_t flags = HexAt(loc.x, loc.y).flags;
    if ((flags & kHexWater) && u.swimSpeed && (u.speed == 0 || !(flags & kRoadOrBridge)))
        return kMoveBarge;
    return gClassMovement[u.unitClass];
}

void Light(int x, int y) {
    MutableHex(x, y).mark = kLit;
}

// Depth first from the unit's hex: each pass enters the first neighbour
// that the points reach with more left than before; a hex with nothing
// more to enter is dropped from the stack.
void Expand(int unit, int x0, int y0, int left, int firstStep) {
    const MoverFacts mover = ReadMoverFacts(unit);
    int depth = 0;
    gRadiusStack[depth++] = {int16_t(x0), int16_t(y0), int16_t(left)};
    gRadiusLeft[HexIndex(x0, y0)] = int16_t(left);
    while (depth > 0) {
        const RadiusEntry cur = gRadiusStack[depth - 1];
        bool entered = false;
        for (int d = 0; d < 6 && !entered; ++d) {
            int nx = cur.x, ny = cur.y;
            StepHex(d, 1, &nx, &ny);
            if (!IsInnerHex(nx, ny)) continue;
            gRadiusOrigin = {1, cur.x, cur.y};
            const int cost = MoverCostToHex(nx, ny, mover, 0);
            if (cost > cur.points && !(cur.points == firstStep && cost < kImpassableCost)) continue;
            const int points = std::max(cur.points - cost, 0);
            int16_t& recorded = gRadiusLeft[HexIndex(nx, ny)];
            if (recorded >= points) continue;
            recorded = int16_t(points);
            Light(nx, ny);
            entered = true;
            if (points < 1) break;
            if (depth == kRadiusStackSize) return;
            gRadiusStack[depth++] = {int16_t(nx), int16_t(ny), int16_t(points)};
        }
        if (!entered) --depth;
    }
}

} // namespace

void ShowMovementRadius(int unit) {
    if (!IsBattleUnit(unit)) return;
    const UnitRecord& u = gUnit[unit];
    const int kind = RadiusKind(unit);
    if (gPref[kPrefMoveRadius] == 0) {
        ClearHexMarks();
        return;
    }
    const int left = (kind == kMoveBarge ? u.swimSpeed : u.speed) - u.movesUsed;
    const int firstStep = u.movesUsed == 0 ? left : -1;
    const ObjectLocation& loc = gLoc[unit];
    BuildOccupancyMap(loc.side);
    for (HexRecord& h : gBlock)
        h.mark = kDark;
    std::fill(std::begin(gRadiusLeft), std::end(gRadiusLeft), int16_t(-1));
    if (left < 1 || u.status > kStatusPinned || (kind == kMoveFoot && u.status == kStatusPinned))
        return;
    if (!IsHexInTables(loc.x, loc.y)) return;
    if (kind == kMoveAir) {
        for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
            for (int y = 0; y < gMaxY && y < kMapMaxY; ++y)
                if (RangeInHexes(loc.x, loc.y, x, y) <= left) Light(x, y);
        return;
    }
    SetMouseCursor(kCursorHourglass);
    Expand(unit, loc.x, loc.y, left, firstStep);
    gRadiusOrigin.active = 0;
    SetMouseCursor(kCursorArrow);
}
