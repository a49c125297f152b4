/*
 * Sets a formation's units on the map one after another, either on the cheapest free hexes of a
 * strip or at rolled points round a given hex. For the strip, ZoneRect gives the rectangle and
 * FindZoneHex scans it through ScanRect, with ZoneCost as the price of a hex. Both ways go through
 * PutDeployedUnit, whose occupancy counts show the next unit which hexes are taken, so gOccupancy
 * must be current beforehand and lower unit slots choose first. Both also draw from Random, so
 * adding, dropping or reordering a roll changes the placements that follow.
 */
#include "battle/rules/deploymentzones.h"

#include "battle/rules/deploymenthexes.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/autodeploy.h"
#include "orders/rules/movecost.h"
#include "orders/rules/occupancy.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kUnplaceable = 222;
// The search starts from this price, so a dearer hex is never taken. It has to stay below
// kUnplaceable: 222 can neither beat 98 nor tie with it, which is how refused hexes drop out.
constexpr int kZoneStartCost = 98;
constexpr int kAroundAttempts = 25;
constexpr int kAroundUnits = 10;
constexpr uint32_t kBuildingBits = kHexStoneBuilding | kHexWoodenBuilding;

struct Zone {
    int x0, x1, y0, y1; // last column and row exclusive
};

bool IsRearZoneClass(int c) {
    return ClassIn(c, {5,   9,   21,  31,  38,  130, 133, 137, 151, 152,
                       154, 181, 184, 196, 200, 201, 202, 224, 237, 242});
}
// Close to the rear-zone list but not the same: 39 stands only here, and 154, 181, 196 and 237
// only there.
bool IsArtilleryZoneClass(int c) {
    return ClassIn(c,
                   {5, 9, 21, 31, 38, 39, 130, 133, 137, 151, 152, 184, 200, 201, 202, 224, 242});
}
bool IsQuickReactionClass(int c) {
    return ClassIn(c,
                   {2,   11,  12,  29,  32,  45,  58,  63,  82,  88,  94,  101, 108, 131, 132, 143,
                    147, 150, 164, 165, 168, 210, 212, 214, 215, 216, 230, 240, 247, 248, 249});
}

bool Deployable(const UnitRecord& u) {
    return u.inUse != 0 && u.offMapNow == 0 && u.offMapClass == 0 && u.carrier < 0 &&
           u.status <= kStatusRouted;
}

Zone ZoneRect(int kind, int edge) {
    const int W = gMaxX, H = gMaxY;
    Zone z{};
    switch (kind) {
    case 0:
    case 2:
        // The fractions are cut to whole columns. On a map 45 wide, edge 1 gets 31.5 and 42.3, so
        // columns 31 to 41; edge 0 gets 2.25 and 13.5, so columns 2 to 12.
        if (edge == 1) {
            z.x0 = int(0.7 * W);
            z.x1 = int(0.94 * W);
        } else {
            z.x0 = std::max(1, int(0.05 * W));
            z.x1 = int(0.3 * W);
        }
        z.y0 = kind == 0 ? 1 : H - 10;
        z.y1 = kind == 0 ? 10 : H - 2;
        break;
    case 1:
        z = {W - 7, W - 2, 12, H - 12};
        break;
    default:
        z = {3, 9, 12, H - 12};
        break;
    }
    // On a low map the rectangle can still be empty after this. With H = 20, kind 1 gets y0 = 12
    // and y1 = 8, which scans no row until FindZoneHex has widened it to rows 9 and 10.
    z.x0 = ClampDeploy(z.x0, 1, W - 2);
    z.x1 = ClampDeploy(z.x1, 2, W - 3);
    z.y0 = ClampDeploy(z.y0, 1, H - 2);
    z.y1 = ClampDeploy(z.y1, 1, H - 1);
    return z;
}

// The price the zone search gives the unit for a hex.
int ZoneCost(int unit, int x, int y) {
    const UnitRecord& u = gUnit[unit];
    const uint32_t flags = HexAt(x, y).flags;
    if (flags & (kHexWater | kHexImpassable)) return kUnplaceable;
    if (u.motorised != 0 && (flags & (kHexStream | kBuildingBits))) return kUnplaceable;
    const int cost = MoveCostToHex(x, y, unit, 0);
    if (cost < 2 && IsArtilleryZoneClass(u.unitClass)) return kUnplaceable;
    return cost;
}

// Tries the free, mine-free hexes of the rectangle that lie outside `inner`
// (null: all of them) and keeps the cheapest in (best, bx, by).
void ScanRect(int unit, const Zone& r, const Zone* inner, int* best, int* bx, int* by) {
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            // Jumps over the part already searched. With inner columns 3 to 8, x goes from 3 to 8
            // and the loop's own step carries it on to 9.
            if (inner && y >= inner->y0 && y < inner->y1 && x >= inner->x0 && x < inner->x1) {
                x = inner->x1 - 1;
                continue;
            }
            const int i = HexIndex(x, y);
            if (gOccupancy[i] != 0 || gMine[i] != 0) continue;
            const int cost = ZoneCost(unit, x, y);
            // Rows are read from the top and columns from the left, so among equal prices the
            // first hex found mostly stays. The roll is drawn on a tie only.
            if (cost < *best || (cost == *best && Random(300) < 2)) {
                *best = cost;
                *bx = x;
                *by = y;
            }
        }
}

// The cheapest hex of the zone, widened ring by ring over the inner hexes
// while none qualifies; false when the whole map holds none.
bool FindZoneHex(int unit, Zone z, int* x, int* y) {
    int best = kZoneStartCost;
    *x = *y = -1;
    ScanRect(unit, z, nullptr, &best, x, y);
    // A column of -1 means nothing found yet, and best is then still the starting price. The
    // widening works on this function's own copy of the zone, so the caller's next unit starts
    // again from the unwidened rectangle.
    while (*x < 0) {
        const Zone grown{std::max(1, z.x0 - 1), std::min(gMaxX - 1, z.x1 + 1),
                         std::max(1, z.y0 - 1), std::min(gMaxY - 1, z.y1 + 1)};
        if (grown.x0 == z.x0 && grown.x1 == z.x1 && grown.y0 == z.y0 && grown.y1 == z.y1)
            return false;
        ScanRect(unit, grown, &z, &best, x, y);
        z = grown;
    }
    return true;
}

void FaceDirection(int unit, int direction, bool turret) {
    gLoc[unit].dir[0] = int16_t(direction);
    gUnit[unit].hullFacing = int16_t(DirectionBearing(direction));
    if (turret) {
        gLoc[unit].dir[1] = int16_t(direction);
        gUnit[unit].turretFacing = int16_t(DirectionBearing(direction));
    }
}

} // namespace

void PlaceFormationInZone(int formation, int forward) {
    if (!IsFormationSlot(formation)) return;
    FormationRecord& f = gForm[formation];
    const int hq = f.designatedHq;
    if (hq < 0 || hq >= kMaxUnits) return;
    const int side = f.side & 1;
    const int mission = gScenario.mission[side];
    const int edge = DeployEdge(side);
    const int hqClass = gUnit[hq].unitClass;
    int kind;
    // Class 22 goes to the rear on Assault and Advance only. The roll is drawn just for the
    // headquarters that this test leaves over.
    if (IsRearZoneClass(hqClass) || (hqClass == 22 && mission <= kMissionAdvance))
        kind = 1;
    else
        kind = Random(3);
    if (edge == 0 && kind == 1) kind = 3;
    if (forward == 1 && kind == 1) kind = 2;
    Zone z = ZoneRect(kind, edge);

    const int length = gScenario.gameLength;
    // A Delay or Defend side reacts in the second half: with 20 turns and a roll of 4 the turn is
    // 4 + 10 + 1 = 15.
    if (mission >= kMissionDelay)
        f.reactTurn = uint8_t(Random(6) + length / 2 + 1);
    else
        f.reactTurn = uint8_t(Random(9));

    // From a rear zone the units face 0 on edge 0 and 3 on edge 1. The top and bottom strips turn
    // that by one of the six directions: 1 or 2 at the top, 5 or 4 at the bottom.
    int facing = 3 * edge;
    if (kind == 0) facing = edge == 0 ? 1 : 2;
    if (kind == 2) facing = edge == 0 ? 5 : 4;

    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int unit = 0; unit < count; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.formation != formation || u.men == 0 || !Deployable(u)) continue;
        int x, y;
        if (!FindZoneHex(unit, z, &x, &y)) {
            // Nowhere on the map to stand: the unit sits the battle out.
            PutDeployedUnit(unit, -1, -1);
            u.offMapNow = 1;
            continue;
        }
        PutDeployedUnit(unit, std::min(x, gMaxX - 1), std::min(y, gMaxY - 1));
        FaceDirection(unit, facing, false);
        // Later slots gather round the headquarters, while units in lower slots have already used
        // the full zone. A rear zone is cut to seven rows, so y = 20 leaves rows 17 to 23; a top
        // or bottom strip is cut to seven columns in the same way.
        if (unit == hq) {
            if (kind == 1 || kind == 3) {
                z.y0 = std::max(1, y - 3);
                z.y1 = std::min(gMaxY - 1, y + 4);
            } else {
                z.x0 = std::max(1, x - 3);
                z.x1 = std::min(gMaxX - 1, x + 4);
            }
        }
    }
    if (mission <= kMissionAdvance && IsQuickReactionClass(hqClass) && f.reactTurn != 98)
        f.reactTurn = 0;
}

void PlaceFormationAround(int formation, int hexX, int hexY, int edge, int line, int mission,
                          int /*nation*/) {
    if (!IsFormationSlot(formation)) return;
    const int W = gMaxX, H = gMaxY;
    const int px = ClampDeploy(hexX, 1, W - 2), py = ClampDeploy(hexY, 1, H - 2);
    // The map cursor follows the deployment to the hex.
    view::PutCursorOn(px, py);
    const int facing = edge == 0 ? 0 : 3;
    const int d = edge == 1 ? 1 : -1;
    const bool defending = mission >= kMissionDelay;

    const int count = std::min<int>(gUnitCount, kMaxUnits);
    int first = -1;
    for (int unit = 0; unit < count && first < 0; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (u.formation == formation && u.inUse != 0 && u.carrier < 0 && u.status <= kStatusRouted)
            first = unit;
    }
    if (first < 0) return;
    const int firstCategory = ClassCategoryOf(gUnit[first].unitClass);
    const bool attackSpread =
        !defending && firstCategory != kCatGun && firstCategory != kCatSupport;
    if (attackSpread || (defending && firstCategory == kCatArmour && Random(3) == 1)) {
        DeployFormationAroundHex(formation, px, py, line);
        return;
    }
    const int t = defending ? 3 : 2, r = defending ? 5 : 3;
    int x = px;
    // One shift of the point before the first unit is placed, left out when
    // the formation's deciding unit is a headquarters (class 55).
    if (gUnit[first].unitClass != 55) x += RollDie(3) + 1;

    // Counts units set down, not slots looked at; once ten are placed, the rest of the formation
    // stays where it was.
    int placed = 0;
    for (int unit = 0; unit < count && placed < kAroundUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.formation != formation || !Deployable(u)) continue;
        const int category = ClassCategoryOf(u.unitClass);
        const bool onFoot = category == kCatInfantry || category == kCatSupport;
        int nx = x, ny = py;
        // The rolls widen with each try, for a defender from Random(3) to Random(27) across the
        // columns. If all 25 tries are refused, the last point rolled is the one used.
        for (int k = 0; k < kAroundAttempts; ++k) {
            // Separate declarations fix the order of the rolls as a, b, c, e. Inside one
            // expression the compiler could draw them in another order.
            const int a = Random(k + t), b = Random(k + t);
            const int c = Random(k + r), e = Random(k + r);
            nx = ClampDeploy(x + a - b, 1, W - 2);
            ny = std::max(2, py + c - e);
            // A point on or above row H - 4 keeps its units on or above it.
            ny = std::min(ny, py <= H - 4 ? H - 4 : H - 2);
            const uint32_t flags = HexAt(nx, ny).flags;
            bool retry = gMine[HexIndex(nx, ny)] == 1;
            const bool self = gLoc[unit].x == nx && gLoc[unit].y == ny;
            // The unit's own count is allowed for, so it may stay on the hex it already holds if
            // nobody else is there.
            if (OccupancyAt(nx, ny) > (self ? 1 : 0)) retry = true;
            if (!onFoot) {
                if (flags & (kBuildingBits | kHexImpassable | kHexMud)) retry = true;
                if (category == kCatArmour && (flags & kHexSwamp)) retry = true;
            }
            if (!retry) break;
        }
        if ((d < 0 && nx > line) || (d > 0 && nx < line))
            nx = ClampDeploy(line + d * Random(3), 1, W - 2);
        PutDeployedUnit(unit, nx, ny);
        gLoc[unit].altitude = 0;
        int direction = facing;
        if (defending && RollDie(4) == 1 && category != kCatArmour)
            direction = WrapDirection(facing + (Random(2) == 0 ? -1 : 1));
        // Has to run before the hull's bearing is set below, because it writes hullFacing too. A
        // boat's turret direction and bearing stay as they were.
        FaceDirection(unit, facing, gClassMovement[u.unitClass] != kMobBoat);
        // A defender's unit that is not armoured may watch a flank: only its
        // hull's bearing turns to the neighbouring direction; the hull it
        // shows and its turret keep facing the enemy.
        u.hullFacing = int16_t(DirectionBearing(direction));
        ++placed;
    }
}
