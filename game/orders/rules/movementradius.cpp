#include "orders/rules/movementradius.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "combat/rules/shots.h"
#include "data/battlestate.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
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
    if ((flags & kHexWater) && u.swimSpeed && (u.speed == 0 || !(flags & kHexRoadOrBridge)))
        return kMoveBarge;
    return gClassMovement[u.unitClass];
}

void Light(int x, int y) {
    MutableHex(x, y).mark = kLit;
}

// Depth first from the unit's hex: each pass enters the first neighbour
// that the points reach with more left than before; a hex with nothing
// more to enter is dropped from the stack. A hex that has just led into a
// neighbour with no points left goes on with its other neighbours, so every
// hex the unit can reach is lit, not only those on the first way found.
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

// Best first from the unit's hex: the hex with the most points left leaves
// the open list first and enters each neighbour the points reach with more
// left than before. Every step costs at least a point, so no hex leaves
// twice with the points it keeps, and each hex ends with the most points any
// way of entering it leaves: what the depth-first expansion finds, as long
// as its stack, one entry per point, cannot fill. False, with the expansion
// unfinished, when a step costs nothing.
bool ExpandBestFirst(int unit, int x0, int y0, int left, int firstStep) {
    const MoverFacts mover = ReadMoverFacts(unit);
    // A hex's price is the same from every neighbour unless it slopes: a way
    // up a slope reads the height of the hex the step starts from. The other
    // hexes are priced once, marked with the display that priced them.
    static uint16_t price[kMapHexes];
    static uint16_t pricedBy[kMapHexes];
    static uint16_t display = 0;
    if (++display == 0) {
        std::fill(std::begin(pricedBy), std::end(pricedBy), uint16_t(0));
        display = 1;
    }
    static std::vector<int> open[256];
    for (std::vector<int>& bucket : open)
        bucket.clear();
    gRadiusLeft[HexIndex(x0, y0)] = int16_t(left);
    open[left].push_back(HexIndex(x0, y0));
    for (int points = left; points >= 1; --points) {
        // A bucket grows only while an earlier bucket is taken.
        for (std::size_t i = 0; i < open[points].size(); ++i) {
            const int at = open[points][i];
            if (gRadiusLeft[at] != points) continue;
            const int x = at / kMapMaxY, y = at % kMapMaxY;
            for (int d = 0; d < 6; ++d) {
                int nx = x, ny = y;
                StepHex(d, 1, &nx, &ny);
                if (!IsInnerHex(nx, ny)) continue;
                const int to = HexIndex(nx, ny);
                int cost = price[to];
                if (pricedBy[to] != display) {
                    gRadiusOrigin = {1, int16_t(x), int16_t(y)};
                    cost = MoverCostToHex(nx, ny, mover, 0);
                    if (!(HexAt(nx, ny).flags & kHexSlope)) {
                        price[to] = uint16_t(cost);
                        pricedBy[to] = display;
                    }
                }
                if (cost < 1) return false;
                if (cost > points && !(points == firstStep && cost < kImpassableCost)) continue;
                const int reached = std::max(points - cost, 0);
                int16_t& recorded = gRadiusLeft[to];
                if (recorded >= reached) continue;
                recorded = int16_t(reached);
                Light(nx, ny);
                open[reached].push_back(to);
            }
        }
    }
    return true;
}

// Every hex dark and unreached.
void ClearRadius() {
    for (HexRecord& h : gBlock)
        h.mark = kDark;
    std::fill(std::begin(gRadiusLeft), std::end(gRadiusLeft), int16_t(-1));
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
    ClearRadius();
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
    // The depth-first expansion when its stack could fill or a step could
    // cost nothing; the same hexes and points best first otherwise.
    if (left >= kRadiusStackSize || left > 255 ||
        !ExpandBestFirst(unit, loc.x, loc.y, left, firstStep)) {
        ClearRadius();
        Expand(unit, loc.x, loc.y, left, firstStep);
    }
    gRadiusOrigin.active = 0;
    SetMouseCursor(kCursorArrow);
}
