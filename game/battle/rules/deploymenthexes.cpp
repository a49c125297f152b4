#include "battle/rules/deploymenthexes.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/occupancy.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr uint32_t kBuildingBits = kHexStoneBuilding | kHexWoodenBuilding;
constexpr int kNudgeSteps = 33;
constexpr int kHqTries = 50;
constexpr int kStrayWalk = 50;

// The anti-aircraft guns that gain nothing under trees (29 is not one).
bool ShunsTrees(int unitClass) {
    return ClassIn(unitClass, {8, 22, 128, 181});
}

bool OnMap(int unit) {
    return gLoc[unit].x >= 0 && gLoc[unit].y >= 0;
}

// The first neighbour of (x, y) the unit may stand on; false when none.
bool StandableNeighbour(int unit, int x, int y, int* nx, int* ny) {
    for (int dir = 0; dir < 6; ++dir) {
        int ax = x, ay = y;
        StepHex(dir, 1, &ax, &ay);
        if (CanStandAt(ax, ay, unit)) {
            *nx = ax;
            *ny = ay;
            return true;
        }
    }
    return false;
}

// The column just behind the line t of a side, walked towards the own edge
// until the force headquarters could stand there; -1 when none in 50.
int ColumnBehindLine(int side, int t, int y, int hq) {
    const int d = DeployStep(side);
    int x = t + d;
    for (int step = 0; step <= kStrayWalk; ++step, x += d) {
        if (x < 1 || x > gMaxX - 2) return -1;
        if (CanStandAt(x, y, hq)) return x;
    }
    return -1;
}

} // namespace

int HqBandFirst(int edge) {
    return edge == 1 ? std::max(1, int(0.85 * gMaxX)) : 1;
}

int HqBandLast(int edge) {
    return edge == 1 ? gMaxX - 2 : std::max(2, int(0.15 * gMaxX));
}

int ClampDeploy(int value, int lo, int hi) {
    return std::max(lo, std::min(value, hi));
}

int DeployEdge(int side) {
    return gScenario.mapEdge[side & 1] == 1 ? 1 : 0;
}

int DeployStep(int side) {
    return DeployEdge(side) == 1 ? 1 : -1;
}

void PutDeployedUnit(int unit, int x, int y) {
    NoteOccupancyWritten();
    const ObjectLocation& at = gLoc[unit];
    if (IsHexInTables(at.x, at.y)) {
        uint8_t& count = gOccupancy[HexIndex(at.x, at.y)];
        if (count > 0) --count;
    }
    PlaceObject(unit, x, y);
    if (IsHexInTables(x, y)) {
        uint8_t& count = gOccupancy[HexIndex(x, y)];
        if (count < 255) ++count;
    }
}

uint8_t IsArmouredCarrierClass(int unitClass) {
    return ClassCategoryOf(unitClass) == kCatCarrier ? 1 : 0;
}

bool CanStandAt(int x, int y, int unit) {
    if (IsOffMap(x, y) || !IsHexInTables(x, y)) return false;
    const UnitRecord& u = gUnit[unit];
    if (u.airborne != 0) return true;
    const int i = HexIndex(x, y);
    if (gMine[i] == 1 || gWire[i] == 1 || gDragon[i] == 1) return false;
    const uint32_t flags = gBlock[i].flags;
    if (u.motorised == 0) return (flags & (kHexStream | kHexWater)) == 0;
    const bool assaultSwimmer =
        u.swimSpeed != 0 && gScenario.mission[u.side & 1] == kMissionAssault;
    const uint32_t closed = kBuildingBits | kHexImpassable;
    // An assaulting swimmer may stand in water and streams alike.
    if (assaultSwimmer) return (flags & closed) == 0;
    return (flags & (closed | kHexStream | kHexWater)) == 0;
}

int HexCoverScore(int unit, int x, int y) {
    if (IsOffMap(x, y) || !IsHexInTables(x, y)) return -333;
    const UnitRecord& u = gUnit[unit];
    if (u.airborne != 0) return -332;
    if (u.carrier >= 0) return -331;
    if (u.offMapNow != 0) return -330;
    const HexRecord& hex = HexAt(x, y);
    if (hex.height < 0) return -222;
    const uint32_t flags = hex.flags;
    const bool lowProfile = IsAntiAircraftClass(u.unitClass);
    int score = (flags & kHexRough) ? -25 : -50;
    if ((flags & kHexTrees) && !ShunsTrees(u.unitClass)) score += 15;
    if (flags & kBuildingBits) {
        if (u.motorised != 0) return -150;
        score += lowProfile ? 5 : -15;
    }
    score += hex.height * (lowProfile ? 1 : 5);
    if (flags & kHexCrater) score += 15;
    if (flags & kHexFields) score += 5;
    // Every other unit on the hex costs cover; the unit itself does not, so
    // that a lone unit is never drawn to an equal neighbour.
    const bool self = gLoc[unit].x == x && gLoc[unit].y == y;
    return score - 10 * (CountUnitsAtHex(x, y) - (self ? 1 : 0));
}

void MoveToBetterNeighbour(int unit) {
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    int best = HexCoverScore(unit, x, y);
    int bx = -1, by = -1;
    for (int dir = 0; dir < 6; ++dir) {
        int nx = x, ny = y;
        StepHex(dir, 1, &nx, &ny);
        const int score = HexCoverScore(unit, nx, ny);
        // Cover alone would draw a unit onto mines, wire or a stream.
        if (score > best && CanStandAt(nx, ny, unit)) {
            best = score;
            bx = nx;
            by = ny;
        }
    }
    if (bx >= 0) PutDeployedUnit(unit, bx, by);
}

void PlaceInfantryOnTerrain40(int unit) {
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    if (!IsHexInTables(x, y)) return;
    if (gTerId[HexIndex(x, y)] == kTerIdOpenWater) {
        int nx, ny;
        if (StandableNeighbour(unit, x, y, &nx, &ny)) PutDeployedUnit(unit, nx, ny);
        return;
    }
    MoveToBetterNeighbour(unit);
}

void NudgeTowardsEdge(int unit, int d) {
    const UnitRecord& u = gUnit[unit];
    if (u.men == 0 || u.carrier >= 0 || u.offMapNow != 0 || u.offMapClass != 0 || !OnMap(unit))
        return;
    const int x0 = gLoc[unit].x, y0 = gLoc[unit].y;
    // The four inner rows at either end (rows 1-4 and H - 5 to H - 2).
    const bool top = y0<5, bottom = y0> gMaxY - 6;
    if (!top && !bottom) return;
    int x = x0, y = y0;
    bool found = false;
    for (int step = 0; step < kNudgeSteps && !found; ++step) {
        const int rows = RollDie(3);
        y += top ? rows : -rows;
        if (Random(3) == 0) x += d;
        // Held to the inner hexes: 33 steps of up to 3 rows would leave the map.
        x = ClampDeploy(x, 1, gMaxX - 2);
        y = ClampDeploy(y, 1, gMaxY - 2);
        found = CanStandAt(x, y, unit);
    }
    if (!found || Random(99) > 66) return;
    PutDeployedUnit(unit, x, y);
}

void AiPlaceForceHq(int side, int d) {
    if (gScenario.preparedScenario == 1) return;
    const int hq = FirstUnitOfSide(side);
    if (hq < 0 || gUnit[hq].carrier >= 0) return;
    const int W = gMaxX, H = gMaxY;
    const int edge = d > 0 ? 1 : 0;
    int x;
    if (edge == 0) {
        x = std::max(1, int(0.08 * W) - Random(int(0.04 * W)));
    } else {
        const int r = Random(int(0.04 * W));
        x = std::min(W - 1, r + int(0.92 * W));
    }
    const int a = Random(12), b = Random(12);
    int y = H / 2 + a - b;
    bool found = CanStandAt(x, y, hq);
    for (int tries = 0; tries < kHqTries && !found; ++tries) {
        const int up = Random(3), down = Random(3);
        y += up - down;
        // The column steps towards the own edge and stays in the edge band
        // on either edge: stepping always to the right would walk a left-edge
        // headquarters towards the enemy while its hexes are refused.
        if (Random(3) == 1) {
            const int c1 = Random(2), c2 = Random(2);
            x += d * (c1 + c2);
        }
        x = ClampDeploy(x, 2, W - 2);
        x = edge == 1 ? std::max(x, HqBandFirst(1)) : std::min(x, HqBandLast(0));
        y = ClampDeploy(y, H / 3, int(0.6667 * H));
        found = CanStandAt(x, y, hq);
    }
    // Fifty draws in vain: the first hex of the edge band it may stand on,
    // nearest the own edge, so that the headquarters never stays forward.
    for (int c = edge == 1 ? W - 2 : 1; !found && c >= HqBandFirst(edge) && c <= HqBandLast(edge);
         c -= d)
        for (int r = 1; r <= H - 2 && !found; ++r)
            if (CanStandAt(c, r, hq)) {
                found = true;
                x = c;
                y = r;
            }
    if (found) PutDeployedUnit(hq, x, y);

    const int mission = gScenario.mission[side & 1];
    // 0.2 W is truncated before it moves the line off the middle.
    const int shift = mission <= kMissionAdvance ? int(0.2 * W) : 0;
    const int t = edge == 1 ? W / 2 + shift : W / 2 - shift;
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int unit = 0; unit < count; ++unit) {
        const UnitRecord& u = gUnit[unit];
        // Passengers ride with their carriers, and units held off the map or
        // waiting as reinforcements are not set down on it.
        if (unit == hq || u.inUse == 0 || u.side != side || u.offMapClass != 0 ||
            u.status >= kStatusAbandoned || u.carrier >= 0 || u.reinforceTurn != 0 ||
            u.offMapNow != 0)
            continue;
        const ObjectLocation& at = gLoc[unit];
        const bool beyond = at.x >= 0 && (edge == 1 ? at.x < t : at.x > t);
        if (at.x >= 0 && !beyond) continue;
        // A unit not yet on the map has no row of its own: it takes the middle.
        const int row = at.y >= 0 ? ClampDeploy(at.y, 1, H - 2) : H / 2;
        const int column = ColumnBehindLine(side, t, row, hq);
        if (column >= 0) PutDeployedUnit(unit, column, row);
    }
}
