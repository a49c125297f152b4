#include "ai/rules/bombardplan.h"

#include "campaign/rules/mapedges.h"
#include "combat/rules/airdirections.h"
#include "combat/rules/firemissions.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/proximity.h"
#include "combat/rules/targetrules.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/occupancy.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFighterBomber = 44;
constexpr int kCrewClass = 54;
constexpr int kAllBatteries = 99;

bool ClassFlies(int unitClass) {
    return UnitClassMobility[unitClass] == kMobAir;
}

bool IsWeightedTimes25(int c) {
    return ClassIn(c, {4,   6,   48,  55,  56,  57,  63,  115, 116, 157, 158, 173,
                       174, 185, 186, 193, 194, 210, 212, 216, 233, 238, 241, 249});
}

bool IsWeightedTimes12(int c) {
    return ClassIn(c, {3, 20, 40, 140, 141, 145, 148, 149, 166, 170, 171, 195, 207, 211, 219, 227,
                       229, 235, 250});
}

bool IsWeightedHardTarget(int c) {
    const int category = ClassCategoryOf(c);
    return category == kCatCarrier || category == kCatSoft ||
           ClassIn(c, {2, 21, 22, 38, 48, 56, 57, 128, 133, 137, 181});
}

// Fighter-bombers of the side ready for a mission, 20 each.
int AirStrength(int side) {
    int strength = 0;
    for (int i = 0; i < gUnitCount; ++i) {
        const UnitRecord& a = gUnit[i];
        if (a.inUse && a.side == side && a.unitClass == kFighterBomber && a.target < 0 &&
            a.damage == 0)
            strength += 20;
    }
    return strength;
}

// The target may be scored: an enemy in use inside the map's outer ring,
// Ready or Pinned, that has not run far, is not marked already and has
// shown itself.
bool IsBombardCandidate(int unit, int t) {
    const UnitRecord& r = gUnit[t];
    const ObjectLocation& l = gLoc[t];
    return r.inUse && l.side != gLoc[unit].side && l.x > 0 && l.x < gMaxX - 1 && l.y > 0 &&
           l.y < gMaxY - 1 && r.status < kStatusRetreating && r.hexesMoved < 5 &&
           r.bombardAttention == 0 && (!l.hidden || r.shotsTotal != 0);
}

// The proximity of the asking unit's side and of the enemy.
struct NearIndexes {
    ProximityIndex own, enemy;
};

int ScoreTarget(int unit, int t, int air, const NearIndexes& near) {
    const UnitRecord& r = gUnit[t];
    const int d = UnitDistance(unit, t);
    const int own = near.own.Score(t);
    const int enemy = near.enemy.Score(t);
    const bool sees = gLosList[unit][t] != 0;
    int s = IsFortificationClass(r.unitClass) ? 10 : -1;
    if (!IsSoftTarget(t) || d < 2 || IsFortificationClass(r.unitClass) || ClassFlies(r.unitClass)) {
        if (ClassFlies(r.unitClass)) return s;
        int base = r.armour[6][0] < 2 ? Random(3) + 1 : 2; // the side turret armour
        if (sees) base *= 4;
        s = base + enemy - own;
        if (air > 0) {
            s = air * (base + 2 * enemy - 11 * own);
            if (own == 0) s *= 4;
        }
        if (IsWeightedHardTarget(r.unitClass)) s *= 3;
        return s;
    }
    const int category = ClassCategoryOf(r.unitClass);
    s = (category == kCatGun || category == kCatSupport || category == kCatSoft ? 4 : 2) * r.men;
    s += enemy - own;
    if (s < 0) s = 1;
    if (IsWeightedTimes25(r.unitClass))
        s *= 25;
    else if (IsWeightedTimes12(r.unitClass))
        s *= 12;
    else if (category == kCatCarrier || category == kCatSoft)
        s *= 3;
    if (r.unitClass == kCrewClass) s = 1;
    if (sees) s *= 6;
    s = int(s * 1.5L);
    if (d < 21) s += 5;
    if (d < 13) s *= 4;
    if (d < 7) s *= 2;
    return s;
}

// The best scored enemy that shows itself or fires indirectly; -1 when none
// scores above 0.
int BestTarget(int unit) {
    std::array<int, kMaxUnits> score;
    score.fill(-1);
    const int air = AirStrength(gUnit[unit].side);
    const NearIndexes near{ProximityIndex(unit, true), ProximityIndex(unit, false)};
    for (int t = 0; t < gUnitCount; ++t)
        if (IsBombardCandidate(unit, t)) score[t] = ScoreTarget(unit, t, air, near);
    int best = -1;
    for (int t = 0; t < gUnitCount; ++t) {
        if (gLoc[t].hidden && !gUnit[t].indirectFire) continue;
        if (score[t] > 0 && (best < 0 || score[t] > score[best])) best = t;
    }
    return best;
}

// The column that splits the map into the two halves for the objectives:
// column 50, or the middle of a map too narrow to hold it inside its edges.
int HalfColumn() {
    return 50 <= gMaxX - 2 ? 50 : gMaxX / 2;
}

// Walks the objectives the side does not hold; the last candidate stands
// unless a neutral one on the enemy half or an enemy-held one stops the walk.
int PickObjective(int side) {
    const int edge = MapEdgeOf(side), half = HalfColumn();
    int candidate = -1;
    for (int k = 0; k < kObjectiveCount; ++k) {
        const int owner = gScenario.objectiveOwner[k];
        if (owner == side || IsEmptyObjective(k)) continue;
        candidate = k;
        const int x = gScenario.objectiveX[k];
        const bool enemyHalf = edge == 0 ? x > half : x < half;
        if (owner != 0 && owner != 1 && enemyHalf && (Random(6) == 1 || gScenario.turn < 6)) break;
        if ((owner == 0 || owner == 1) && Random(12) == 1) break;
    }
    return candidate;
}

// A road hex of the column for the row when there is one.
void TakeRoadRow(int x, int* y) {
    const int road = FindRoadHexInColumn(x);
    if (road >= 0) *y = road;
}

// With every objective held: a hex in the middle band of columns, nearer
// the enemy as the turns pass; false when none is planned.
bool MiddleBandHex(int side, int* x, int* y) {
    const int turn = gScenario.turn;
    if (SideAttacks(side) || turn == 0 || turn > 16 || RollDie(3) != 1) return false;
    const bool right = MapEdgeOf(side) == 1;
    if (turn < 3)
        *x = right ? 33 + Random(6) : 66 - Random(4);
    else if (turn <= 5)
        *x = right ? 40 + Random(6) : 60 - Random(6);
    else
        *x = right ? 45 + Random(6) : 55 - Random(6);
    // The columns are counted on a map 100 hexes wide: a narrower map keeps
    // them inside its edges.
    *x = std::clamp(*x, 2, std::max(2, gMaxX - 3));
    const int a = Random(gMaxY - 20);
    *y = (a + Random(gMaxY - 20)) / 2 + 10;
    if (RollDie(2) != 1) TakeRoadRow(*x, y);
    return true;
}

// A hex on or near objective k, shifted by the missions of the two sides.
void NearObjectiveHex(int side, int k, int* x, int* y) {
    const int kx = gScenario.objectiveX[k], ky = gScenario.objectiveY[k];
    const int edge = MapEdgeOf(side);
    if (Random(3) < 2) {
        *x = kx;
        *y = ky;
    } else {
        *x = Random(12) + kx;
        *x -= Random(12);
        *y = Random(12) + ky;
        *y -= Random(12);
    }
    if (gScenario.mission[0] == gScenario.mission[1]) {
        *x += edge == 0 ? Random(8) : -Random(8);
        if (RollDie(2) == 1) TakeRoadRow(*x, y);
    } else if (Random(3) == 1) {
        *x += edge == 0 ? -(Random(6) + 3) : Random(6) + 3;
    }
}

// The fallback when no enemy qualifies; false when nothing is planned.
bool FallbackHex(int unit, int* x, int* y) {
    const int side = gUnit[unit].side;
    if (gScenario.turn <= 1 && SideAttacks(side)) return false;
    if (gScenario.preparedScenario || Random(32) != 1) return false;
    const int k = PickObjective(side);
    if (k < 0) return MiddleBandHex(side, x, y);
    NearObjectiveHex(side, k, x, y);
    return true;
}

// The unit may fire the bombardment on (x, y) for `unit`.
bool MayBombard(int unit, int j, int x, int y) {
    const UnitRecord& r = gUnit[j];
    if (!r.inUse || !HasFirstWeapon(j) || !IsBombardmentClass(r.unitClass)) return false;
    if (gScenario.turn < 3 && ClassIn(r.unitClass, {31, 137, 151})) return false;
    if (r.carrier >= 0 || !IsFormationSlot(r.formation) || gFormCon[r.formation] != 1 ||
        gLoc[j].side != gLoc[unit].side || r.reinforceTurn != 0)
        return false;
    const bool fighter = r.unitClass == kFighterBomber;
    const int d = DistanceFromUnit(j, x, y);
    if (!fighter && d > FirstWeaponRange(j)) return false;
    if (fighter && r.damage != 0) return false;
    if (!IsCloseSupportClass(r.unitClass) && !fighter && d < 20) return false;
    if (r.hexesMoved != 0 && !r.offMapNow) return false;
    if (!fighter && r.ammo[0][kAmmoHe] + r.ammo[0][kAmmoAp] == 0) return false;
    return !HasPendingMission(j);
}

} // namespace

void AiPlanBombardments(int unit) {
    if (!IsLiveUnit(unit)) return;
    int x = 0, y = 0;
    const int target = BestTarget(unit);
    if (target >= 0) {
        UnitRecord& t = gUnit[target];
        t.bombardAttention = uint8_t(std::min(t.bombardAttention + 2, 255));
        x = gLoc[target].x;
        y = gLoc[target].y;
    } else if (!FallbackHex(unit, &x, &y)) {
        return;
    }
    AiAssignBombardment(unit, x, y);
}

void AiAssignBombardment(int unit, int x, int y) {
    if (!IsUnitSlot(unit)) return;
    // The far column is also held off the map's border on a narrow map.
    const int farColumn = std::min(int((long double)0.98 * gMaxX), gMaxX - 2);
    x = std::max(2, std::min(x, farColumn));
    y = std::max(2, std::min(y, gMaxY - 2));
    SetMissionHex(unit, x, y);
    x = gUnit[unit].missionX;
    y = gUnit[unit].missionY;
    const int there = FindUnitAtHex(x, y);
    int batteries = kAllBatteries;
    if (Random(99) < 81) {
        batteries = 1;
        if (Random(99) > 50) batteries = Random(4) + 1;
    }
    int given = 0;
    for (int j = 0; j < gUnitCount && given < batteries; ++j) {
        DropMissionBeyondMap(j);
        if (!MayBombard(unit, j, x, y)) continue;
        UnitRecord& r = gUnit[j];
        const int delay =
            r.missionX == x && r.missionY == y ? 1 : ArtilleryResponseDelay(j, unit, 0);
        if (there >= 0)
            gUnit[there].bombardAttention =
                uint8_t(std::min(gUnit[there].bombardAttention + 1, 255));
        r.target = kOrderBombard;
        SetMissionHex(j, x, y);
        r.spotter = int16_t(unit);
        r.missionDelay = uint8_t(delay);
        if (r.indirectFire && r.ammo[0][kAmmoAp] > 0 && r.unitClass != kFighterBomber)
            r.target = kOrderCluster;
        AiSpreadBombardment(j);
        AiSetAirDirections(j);
        ++given;
    }
}

void AiSpreadBombardment(int unit) {
    if (!IsLiveUnit(unit) || !IsFormationSlot(gUnit[unit].formation)) return;
    const UnitRecord& lead = gUnit[unit];
    for (int m = 0; m < gUnitCount; ++m) {
        UnitRecord& r = gUnit[m];
        if (m == unit || !r.inUse || r.formation != lead.formation) continue;
        // A stricken fighter-bomber ends the formation's share of the fire.
        if (r.unitClass == kFighterBomber && r.damage != 0) return;
        if (!IsBatteryClass(r.unitClass)) continue;
        int x = lead.missionX, y = lead.missionY;
        const int direction = WrapDirection(r.formPosition);
        if (direction < 6) StepHex(direction, 1, &x, &y);
        SetMissionHex(m, x, y);
        r.target = kOrderBombard;
        r.spotter = lead.spotter;
        r.missionDelay = lead.missionDelay;
        AiSetAirDirections(m);
    }
}

void AiShiftBombardTarget(int side) {
    if (side < 0 || side > 1 || !ComputerPlaysSide(side)) return;
    const bool holds = !SideAttacks(side);
    for (int unit = 0; unit < gUnitCount; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (!u.inUse || u.side != side || u.status >= kStatusRetreating ||
            gLoc[unit].side != side || (u.target != kOrderBombard && u.target != kOrderCluster))
            continue;
        const int hx = u.missionX, hy = u.missionY;
        int best = -99, enemies = 0, friends = 0, bx = hx, by = hy;
        const NearIndexes near{ProximityIndex(unit, true), ProximityIndex(unit, false)};
        for (int v = 0; v < gUnitCount; ++v) {
            const UnitRecord& r = gUnit[v];
            const ObjectLocation& l = gLoc[v];
            if (!r.inUse || r.status > kStatusRouted || l.hidden) continue;
            const int d = HexDistance(hx, hy, l.x, l.y);
            if (l.side != side && d < 10) {
                if (d < 4) ++enemies;
                int enemyNear = near.enemy.Score(v);
                if (holds && (HexAt(l.x, l.y).flags & kHexRoadOrBridge)) enemyNear *= 2;
                const int s = enemyNear - near.own.Score(v);
                if (s > best && l.x > 1 && l.x < gMaxX - 2 && l.y > 1 && l.y < gMaxY - 2) {
                    best = s;
                    bx = l.x;
                    by = l.y;
                }
            } else if (d < 4 && l.side == side && r.men > r.damage) {
                ++friends;
            }
        }
        if (u.unitClass == kFighterBomber &&
            (HexAt(hx, hy).flags & (kHexWoodenBridge | kHexStoneBridge))) {
            enemies += 10;
            best = 0;
        }
        const int shift = HexDistance(hx, hy, bx, by);
        if (best > 0 && shift > 0) {
            if (shift <= 5 && u.missionDelay <= 4) {
                SetMissionHex(unit, bx, by);
                u.missionDelay = uint8_t(u.missionDelay + shift / 2);
            }
        } else if (friends > 2 * enemies && u.missionDelay < 6) {
            u.target = -1;
            u.shotsThisTurn = 0;
            for (uint8_t& shots : u.slotShots)
                shots = 0;
            u.shotsTotal = 0;
            u.hasFired = 0;
        }
    }
}
