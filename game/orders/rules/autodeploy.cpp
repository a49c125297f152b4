#include "orders/rules/autodeploy.h"

#include "battle/rules/landingcraft.h" // an assault deploys its landing craft
#include "battle/rules/nationicons.h"
#include "campaign/rules/mapedges.h"
#include "combat/rules/destruction.h"
#include "combat/rules/strengthicons.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/rules/rebuild.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kClassFighterBomber = 44;
constexpr int kClassLightAircraft = 50;
constexpr int kClassDemolition = 228;
constexpr uint8_t kFixedAuxiliary = 2;
constexpr int kRetries = 50;
constexpr int kNobodysFlagSprite = 9524, kFlagSpriteBase = 9500;

// Where the units of a formation stand around its hex, by map edge and
// position in the formation modulo 10: a column on the hex's column and a
// second one nearer the side's own edge.
constexpr int kShape[2][10][2] = {
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {-1, 0}, {-1, -1}, {-1, 1}, {-1, -2}, {0, 2}, {-1, 2}},
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {1, 0}, {1, -1}, {1, 1}, {1, -2}, {0, 2}, {1, 2}},
};

bool HasMen(const UnitRecord& u) {
    return u.men > 0 || u.unitClass == kClassDemolition;
}

bool IsLoaded(const UnitRecord& u) {
    return u.carrier >= 0;
}

int MoveKindOf(const UnitRecord& u) {
    return gClassMovement[u.unitClass];
}

// Assault counts as Defend: the side facing it digs in.
int MissionForDigIn(int mission) {
    return mission == kMissionAssault ? kMissionDefend : mission;
}

bool IsCoreUnitHalfDestroyed(const UnitRecord& u) {
    return u.coreUnit != 0 && uint16_t(u.damage) >= uint16_t(u.cost) / 2;
}

int EdgeColumn(int edge) {
    return edge == 1 ? gMaxX - 2 : 1;
}

// The next row of a side's column, back to 1 after the last inner row.
int NextRow(int row) {
    return row + 1 > gMaxY - 2 ? 1 : row + 1;
}

void FaceEdge(int unit, int edge) {
    const int direction = 3 * (edge & 1);
    gLoc[unit].dir[0] = gLoc[unit].dir[1] = int16_t(direction);
    gUnit[unit].hullFacing = gUnit[unit].turretFacing = int16_t(DirectionBearing(direction));
}

// On a river-crossing map that player 1 attacks, foot soldiers and vehicles
// bring rafts.
void GiveRaft(UnitRecord& u) {
    if (gWideRiver != 1) return;
    if (gScenario.mission[0] != kMissionAssault && gScenario.mission[0] != kMissionAdvance) return;
    if (u.vehicle != 0 || u.airborne != 0) return;
    if (ClassIn(u.unitClass, {3, 49, 109, 150, 182, 187, 188})) return;
    u.boatBorne = 1;
}

// A unit that cannot swim moves from water to the first dry hex of its
// column; it stays when the column has none. A battle's line-up leaves a
// reinforcement where it is; a campaign side moves it too, as it stands in
// the column until its arrival.
void MoveOffWater(int unit, bool reinforcementsToo) {
    const UnitRecord& u = gUnit[unit];
    const ObjectLocation& at = gLoc[unit];
    if (at.x < 0 || at.x >= gMaxX || (u.reinforceTurn != 0 && !reinforcementsToo) ||
        u.swimSpeed != 0 || IsLoaded(u) || u.airborne != 0)
        return;
    if ((HexAt(at.x, at.y).flags & kHexWater) == 0) return;
    for (int y = 1; y <= gMaxY - 2; ++y)
        if ((HexAt(at.x, y).flags & kHexWater) == 0) {
            PlaceObject(unit, at.x, y);
            return;
        }
}

void ClearWayPoints() {
    if (gScenario.preparedScenario == 1) return;
    for (auto& formation : gWay)
        for (WayPoint& p : formation)
            p.x = p.y = -1;
}

bool IsOffMapClass(int unitClass) {
    return ClassIn(unitClass, {10, 31, 155, 156, 44, 50, 62, 243});
}

} // namespace

uint8_t DecideMapSides() {
    return ChooseMapEdgesByNation();
}

void AutoDeployBothSides(int side) {
    if (gBeach == 1) {
        if (gScenario.mission[1] == kMissionAssault && (side < 0 || side == 1)) BuyLandingCraft(1);
        if (gScenario.mission[0] == kMissionAssault && (side < 0 || side == 0)) BuyLandingCraft(0);
    }
    const int m = MissionForDigIn(gScenario.mission[0]);
    const int column[2] = {EdgeColumn(gScenario.mapEdge[0]),
                           EdgeColumn(gScenario.mapEdge[0]) == 1 ? gMaxX - 2 : 1};
    const int edge[2] = {column[0] == 1 ? 0 : 1, column[1] == 1 ? 0 : 1};
    int row[2] = {1, 1};

    const int count = std::min<int>(gUnitCount, kMaxUnits);
    // A unit whose side byte names neither player has no column, edge or
    // nation's icons to take: it is left where and as it is.
    for (int unit = 0; unit < count; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (u.inUse == 0 || !HasMen(u) || u.status >= kStatusAbandoned || u.side > 1) continue;
        SetUnitSideAndIcons(u.side, unit);
        UpdateUnitDamageIcon(int16_t(unit));
    }
    for (int unit = 0; unit < count; ++unit) {
        UnitRecord& u = gUnit[unit];
        ObjectLocation& at = gLoc[unit];
        if (u.inUse == 0 || !HasMen(u) || IsLoaded(u) || u.status >= kStatusAbandoned || u.side > 1)
            continue;
        u.commandLink = 2;
        if (u.coreUnit != 0 && u.damage != 0 && u.motorised != 0 && u.offMapClass == 0 &&
            IsCoreUnitHalfDestroyed(u))
            u.speed = u.swimSpeed = 0;
        if (u.offMapClass != 0 || u.unitClass == kClassLightAircraft) {
            u.offMapNow = 1;
            if (u.unitClass == kClassLightAircraft) u.indirectFire = 1;
            if (u.offMapClass != 0 && u.unitClass == kClassFighterBomber)
                SetUnitSideAndIcons(at.side, unit);
            at.side = u.side;
        } else {
            const int s = u.side;
            if (at.x == -1 && u.reinforceTurn == 0) {
                PlaceObject(unit, column[s], row[s]);
                row[s] = NextRow(row[s]);
                FaceEdge(unit, edge[s]);
            }
            SetUnitSideAndIcons(s, unit);
            UpdateUnitDamageIcon(int16_t(unit));
            if (u.reinforceTurn == 0) u.offMapNow = 0;
            u.status = kStatusReady;
            if (s == 1 && m == kMissionDefend && MoveKindOf(u) <= kMobBoat) u.dugIn = 1;
        }
        GiveRaft(u);
        at.hidden = 1;
        MoveOffWater(unit, false);
    }
    RefreshUnitTagMarkers();
    ReassignFormationHeadquarters();
    ClearWayPoints();
}

void AutoDeploySide(int side) {
    if (side != 0 && side != 1) return;
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int unit = 0; unit < count; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.inUse != 0 && u.side == side && u.offMapClass == 0 && u.reinforceTurn == 0)
            u.offMapNow = 0;
    }
    if (gCampNum != 3 && gBeach == 1) {
        if (gScenario.mission[1] <= kMissionAdvance) BuyLandingCraft(1);
        if (gScenario.mission[0] <= kMissionAdvance) BuyLandingCraft(0);
    }
    const int m = MissionForDigIn(gScenario.mission[gCampNum == 3 ? 1 : 0]);
    const int edge = gScenario.mapEdge[side] == 1 ? 1 : 0;
    const int column = EdgeColumn(edge);
    int row = 1;

    for (int unit = 0; unit < count; ++unit) {
        UnitRecord& u = gUnit[unit];
        ObjectLocation& at = gLoc[unit];
        if (u.inUse == 0 || u.side != side) continue;
        if (u.coreUnit != 0 && u.damage == 0) u.autoPlaced = 0;
        if (u.coreUnit != 0 && u.status >= kStatusDestroyed) {
            u.offMapNow = 1;
            continue;
        }
        // Too badly damaged to fight this battle: held back off the map. This
        // is decided before the deployment below, so a core unit with half its
        // cost in damage stays back even though its damage is below its cost.
        if (IsCoreUnitHalfDestroyed(u)) {
            u.autoPlaced = 1;
            u.offMapNow = 1;
            u.offMapClass = 1;
            u.status = kStatusReady;
            u.suppression = 0;
            u.bombardAttention = 0;
            at.hidden = 1;
            RemoveObject(unit);
            continue;
        }
        if (uint16_t(u.damage) >= uint16_t(u.cost) || IsLoaded(u) || u.status > kStatusRouted)
            continue;
        u.commandLink = 2;
        // Off-map artillery and aircraft only change hands on their location
        // (every off-map class, not just aircraft); the placing, Ready status
        // and rafts that follow are for the units put on the map.
        if (IsOffMapClass(u.unitClass)) {
            u.offMapNow = 1;
            RemoveObject(unit);
            if (IsAircraftClass(u.unitClass)) SetUnitSideAndIcons(at.side, unit);
            at.side = u.side;
            continue;
        }
        if (side == 0 && u.auxStatus == kFixedAuxiliary) {
            PlaceObject(unit, u.reinforceX, u.reinforceY);
        } else {
            PlaceObject(unit, column, row);
            row = NextRow(row);
            FaceEdge(unit, edge);
        }
        SetUnitSideAndIcons(side, unit);
        UpdateUnitDamageIcon(int16_t(unit));
        u.offMapNow = 0;
        if (m == kMissionDefend && MoveKindOf(u) <= kMobBoat) {
            u.dugIn = 1;
        } else {
            u.status = kStatusReady;
            if (side == 0) u.dugIn = 0;
        }
        GiveRaft(u);
        at.hidden = 1;
        MoveOffWater(unit, true);
    }
    RefreshUnitTagMarkers();
    ClearWayPoints();
    for (int unit = 0; unit < count; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.inUse != 0 && HasMen(u) && u.offMapNow == 0 && u.status <= kStatusPinned &&
            u.reinforceTurn > 0)
            u.offMapNow = 1;
    }
}

namespace {

// What a formation's placement needs to know of its side.
struct FormationPlacement {
    int edge;
    int mission;
    int line; // kNoDeploymentLine: none
};

int ClampToInner(int v, int maxV) {
    return std::clamp(v, 2, std::max(2, maxV - 3));
}

bool BehindLine(const FormationPlacement& p, int x) {
    if (p.line == kNoDeploymentLine) return true;
    return p.edge == 0 ? x < p.line : x > p.line;
}

// Whether the unit may be put on the hex, the first rule that applies
// deciding.
bool HexSuits(const UnitRecord& u, const FormationPlacement& p, int x, int y) {
    if (!BehindLine(p, x)) return false;
    const HexRecord& hex = HexAt(x, y);
    const int kind = MoveKindOf(u);
    if ((hex.flags & (kHexStoneBuilding | kHexWoodenBuilding)) && kind > 0) return false;
    if ((hex.flags & kHexWater) && hex.height < -1 && kind <= kMobTracked)
        return u.swimSpeed > 0 && (p.mission == kMissionAssault || p.mission == kMissionAdvance);
    if ((hex.flags & (kHexSwamp | kHexMud | kHexImpassable)) && kind > 0) return false;
    if (u.status > kStatusRouted) return false;
    return gMine[HexIndex(x, y)] == 0;
}

bool InPlacementArea(int x, int y) {
    return x >= 2 && y >= 2 && x <= gMaxX - 3 && y <= gMaxY - 3;
}

// The nearest hex to the centre that suits the unit, searched ring by ring
// (the first suitable hex met on the nearest ring); false when none does.
bool NearestSuitableHex(const UnitRecord& u, const FormationPlacement& p, int cx, int cy, int* outX,
                        int* outY) {
    // Doubled coordinates: a step east is (+2, 0), south-east (+1, +2).
    static constexpr int kStep[6][2] = {{2, 0}, {1, 2}, {-1, 2}, {-2, 0}, {-1, -2}, {1, -2}};
    int cX, cY;
    HexToDoubled(cx, cy, &cX, &cY);
    // No hex of the placement area lies farther than this.
    const int maxRing = std::max(cx, gMaxX - cx) + std::max(cy, gMaxY - cy);
    for (int r = 1; r <= maxRing; ++r) {
        // Start r steps north-west of the centre and walk the six sides.
        int X = cX + r * kStep[4][0], Y = cY + r * kStep[4][1];
        for (int side = 0; side < 6; ++side)
            for (int i = 0; i < r; ++i) {
                if (Y >= 0 && X >= 0) {
                    int x, y;
                    DoubledToHex(X, Y, &x, &y);
                    if (InPlacementArea(x, y) && HexSuits(u, p, x, y)) {
                        *outX = x;
                        *outY = y;
                        return true;
                    }
                }
                X += kStep[side][0];
                Y += kStep[side][1];
            }
    }
    return false;
}

// The hex a formation unit is put on: its place in the formation's shape or
// a random hex near the centre, moved about while it does not suit; after
// the retries the nearest suitable hex, and only when none suits the last
// hex tried. The search keeps a unit off its own side's mines, out of deep
// water and impassable ground, and behind the deployment line when the 50
// random moves all failed, where it would be lost or stranded before its
// first move.
void PickFormationHex(const UnitRecord& u, const FormationPlacement& p, int cx, int cy, int* outX,
                      int* outY) {
    const int* offset = kShape[p.edge][u.formPosition % 10];
    int x = cx + offset[0], y = cy + offset[1];
    if (Random(3) == 1) {
        const int dx1 = Random(4), dx2 = Random(4);
        const int dy1 = Random(6), dy2 = Random(6);
        x = cx + dx1 - dx2;
        y = cy + dy1 - dy2;
    }
    x = ClampToInner(x, gMaxX);
    y = ClampToInner(y, gMaxY);
    bool suits = HexSuits(u, p, x, y);
    for (int retry = 0; !suits && retry < kRetries; ++retry) {
        const int dy1 = Random(2), dy2 = Random(2);
        const int dx1 = Random(3), dx2 = Random(3);
        y = ClampToInner(y + dy1 - dy2, gMaxY);
        x = ClampToInner(x + dx1 - dx2, gMaxX);
        suits = HexSuits(u, p, x, y);
    }
    if (!suits && u.status <= kStatusRouted) NearestSuitableHex(u, p, cx, cy, &x, &y);
    *outX = x;
    *outY = y;
}

} // namespace

void DeployFormationAroundHex(int formation, int x, int y, int deploymentLine) {
    if (!IsFormationSlot(formation) || gMaxX < 5 || gMaxY < 5) return;
    const int hq = gForm[formation].designatedHq;
    if (hq < 0 || hq >= kMaxUnits) return;
    const int side = gUnit[hq].side & 1;
    const FormationPlacement p{gScenario.mapEdge[side] == 1 ? 1 : 0, gScenario.mission[side],
                               deploymentLine};
    const int cx = ClampToInner(x, gMaxX), cy = ClampToInner(y, gMaxY);
    const int16_t hqFacing = gLoc[hq].dir[0];
    const int16_t hqBearing = gUnit[hq].hullFacing;

    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int unit = 0; unit < count; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.formation != formation || u.inUse == 0 || u.reinforceTurn != 0 || u.men == 0 ||
            u.auxStatus == kFixedAuxiliary || IsLoaded(u) || u.offMapClass != 0 || u.offMapNow != 0)
            continue;
        int hx, hy;
        PickFormationHex(u, p, cx, cy, &hx, &hy);
        PlaceObject(unit, hx, hy);
        gLoc[unit].dir[0] = hqFacing;
        if (ClassCategoryOf(u.unitClass) != kCatInfantry) gLoc[unit].dir[1] = hqFacing;
        u.hullFacing = u.turretFacing = hqBearing;
    }
}

void ShowObjectiveFlags() {
    for (int i = 0; i < kObjectiveCount; ++i) {
        ObjectLocation& flag = gLoc[kObjectiveFlagBase + i];
        const int owner = gScenario.objectiveOwner[i];
        const int nation = owner == 0 || owner == 1 ? InsigniaNation(owner) : -1;
        flag.sprite[0] =
            int16_t(nation < 0 ? kNobodysFlagSprite : kFlagSpriteBase + NationIconIndex(nation, 3));
        flag.sprite[1] = -1;
        flag.dir[0] = int16_t(nation < 0 ? 1 : 5);
        flag.dir[1] = 0;
        flag.hidden = 0;
        flag.side = 2;
        // An objective whose hex lies outside this map gets no flag on it.
        if (gScenario.objectiveX[i] < gMaxX && gScenario.objectiveY[i] < gMaxY)
            PlaceObject(kObjectiveFlagBase + i, gScenario.objectiveX[i], gScenario.objectiveY[i]);
    }
}

bool UpdateObjectiveFlags(int toggle) {
    int16_t& shown = gPref[kPrefObjectiveFlags];
    if (toggle == 1) shown = int16_t(1 - shown);
    if (shown == 0) {
        for (int i = 0; i < kObjectiveCount; ++i) {
            gLoc[kObjectiveFlagBase + i].hidden = 1;
            RemoveObject(kObjectiveFlagBase + i);
        }
        ClearHexMarks();
        return false;
    }
    ShowObjectiveFlags();
    return true;
}
