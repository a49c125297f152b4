#include "ai/rules/unitorders.h"

#include "ai/rules/aitargets.h"
#include "ai/rules/enemyqueries.h"
#include "ai/rules/smokeplan.h"
#include "ai/rules/unitorderfacts.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/penetration.h"
#include "combat/rules/shots.h"
#include "combat/rules/spotting.h"
#include "combat/rules/suppression.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movecost.h"
#include "orders/rules/moveunit.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kDemolitionClass = 228;
constexpr int kHqClass = 55;
constexpr int kFighterBomberClass = 44;
// An objective at least this far off is no objective to drive straight at.
constexpr int kStraightRunMinColumns = 5;

// Classes that mostly stay put once an enemy is within 5 hexes: machine
// guns, snipers, crews, headquarters, carriers and observers.
bool StaysNearEnemyClass(int unitClass) {
    return ClassIn(unitClass, {4,   29,  45,  48,  54,  55,  56,  57,  63,  109, 143, 144,
                               147, 164, 193, 194, 210, 212, 215, 216, 233, 241, 248, 249});
}

// Scouts stay once they see an enemy.
bool ScoutClass(int unitClass) {
    return ClassIn(unitClass, {32, 58, 80, 81, 82, 94, 101, 168, 214, 247});
}

// Boats and transport aircraft never fire at a target of their own.
bool CraftClass(int unitClass) {
    return ClassIn(unitClass, {41, 42, 48, 60, 61});
}

bool FoundObstacleAt(int x, int y) {
    if (!IsHexInTables(x, y)) return false;
    const int i = HexIndex(x, y);
    return gMineDetect[i] != 0 || gWire[i] != 0 || gDragon[i] != 0;
}

UnitOrderFacts ReadFacts(int unit) {
    const UnitRecord& u = gUnit[unit];
    UnitOrderFacts f{};
    f.unit = unit;
    f.x = gLoc[unit].x;
    f.y = gLoc[unit].y;
    f.destX = f.x;
    f.destY = f.y;
    f.formation = IsFormationSlot(u.formation) ? u.formation : -1;
    f.hq = f.formation >= 0 && IsLiveUnit(gForm[f.formation].designatedHq)
               ? gForm[f.formation].designatedHq
               : -1;
    f.isHq = f.hq == unit;
    f.edge = gScenario.mapEdge[u.side & 1] == 1 ? 1 : 0;
    f.category = ClassCategoryOf(u.unitClass);
    f.moveKind = gClassMovement[u.unitClass];
    f.onWater = (HexAt(f.x, f.y).flags & kHexWater) != 0;
    f.crew = u.oobType == kCrewUnitType;
    f.targetRange = kNoTargetDistance;
    return f;
}

// The unit halts next to (or on) a visible enemy demolition charge, facing
// it when it is next to it.
void WatchDemolitions(const UnitOrderFacts& f) {
    const int side = gUnit[f.unit].side;
    for (int j = 0; j < gUnitCount && j < kMaxUnits; ++j) {
        const UnitRecord& d = gUnit[j];
        const ObjectLocation& at = gLoc[j];
        if (!d.inUse || d.unitClass != kDemolitionClass || d.side == side || at.hidden ||
            !IsHexInTables(at.x, at.y) || d.offMapNow)
            continue;
        const int distance = HexDistance(f.x, f.y, at.x, at.y);
        // A charge further off does not end the search: the first one
        // within a hex counts.
        if (distance > 1) continue;
        HoldUnit(f.unit);
        if (distance == 1) FaceHex(f.unit, at.x, at.y);
        return;
    }
}

// The decisions to stay put when the enemy is close.
void StayWhenClose(const UnitOrderFacts& f) {
    const int unitClass = gUnit[f.unit].unitClass;
    const int turn = gScenario.turn, length = gScenario.gameLength;
    if (f.bestShots < 2 && f.nearVisible < 3 && Random(99) < 80) HoldUnit(f.unit);
    if (StaysNearEnemyClass(unitClass) && f.nearVisible <= 5) {
        // Late in the battle only every other such unit stays.
        if ((5 * turn <= 4 * length || Random(100) <= 50) && Random(99) <= 95) HoldUnit(f.unit);
    } else if (ScoutClass(unitClass) && f.nearVisible <= 5) {
        if ((f.nearVisible < 2 && Random(100) > 20) || f.seen > 0) HoldUnit(f.unit);
    } else if (f.nearVisible < 4 && 5 * turn < 3 * length && Random(100) > 40) {
        HoldUnit(f.unit);
    }
}

// An engineer stops at found mines, wire or dragon's teeth: on them, or
// (mostly) facing the first neighbour that has them. True when it stays.
bool EngineerStopsAtObstacle(const UnitOrderFacts& f) {
    if (!IsEngineerClass(gUnit[f.unit].unitClass)) return false;
    if (FoundObstacleAt(f.x, f.y)) {
        HoldUnit(f.unit);
        return true;
    }
    for (int d = 0; d < 6; ++d) {
        int nx = f.x, ny = f.y;
        StepHex(d, 1, &nx, &ny);
        if (!FoundObstacleAt(nx, ny)) continue;
        FaceHex(f.unit, nx, ny);
        if (Random(99) >= 91) return false;
        HoldUnit(f.unit);
        return true;
    }
    return false;
}

void FireWithComputerChoices(int unit) {
    gComputerFire = 1;
    FireUnitWeapons(unit, -1);
    gComputerFire = 0;
}

// 0 when the armour of the aspect the unit sees of the target is 0 front,
// 1 side or 2 rear.
int AspectSeenBy(int target, int unit) {
    const ObjectLocation& t = gLoc[target];
    const int towards = HexDirectionSet(nullptr, t.x, t.y, gLoc[unit].x, gLoc[unit].y);
    const int off = std::abs(t.dir[0] - towards);
    return off == 0 ? 0 : off == 3 ? 2 : 1;
}

enum class FireOutcome { kGoOn, kStop };

// Fire at an armoured target the unit's gun can hurt, or area fire at close
// soft targets.
FireOutcome FireAtTarget(UnitOrderFacts& f) {
    UnitRecord& u = gUnit[f.unit];
    const int t = u.target;
    if (!IsUnitSlot(t) || f.bestShots < 1 || f.onWater || CraftClass(u.unitClass))
        return FireOutcome::kGoOn;
    f.targetRange = UnitDistance(f.unit, t);
    const int dt = f.targetRange;
    const int targetCategory = ClassCategoryOf(gUnit[t].unitClass);
    const bool apUsed = targetCategory < kCatCarrier && u.ammo[0][kAmmoAp] > 0;
    if (targetCategory == kCatArmour && gUnit[t].unitClass != kFighterBomberClass &&
        f.moveKind > 0 && dt < 3 * u.fireControl + 10) {
        if (dt > 9) AiAssignSmokeMission(f.unit, (f.x + gLoc[t].x) / 2, (f.y + gLoc[t].y) / 2);
        const int weapon = BestWeaponAgainst(f.unit, dt, t);
        const int kill = KillChanceAtRange(weapon, dt, apUsed ? kAmmoAp : kAmmoHe);
        if (gUnit[t].armour[AspectSeenBy(t, f.unit)][apUsed ? 1 : 0] < Random(5) + kill) {
            FireWithComputerChoices(f.unit);
            if (Random(99) > 50) HoldUnit(f.unit);
            UpdateSpotting(f.unit, kSpotFired, 0);
            if (u.hexesMoved > 0) return FireOutcome::kStop;
        }
        return FireOutcome::kGoOn;
    }
    // Infantry also fires at guns; other units only at infantry and softer.
    const int hardestSoft = f.category == kCatInfantry ? kCatGun : kCatInfantry;
    if (dt < 4 && targetCategory >= hardestSoft) {
        FireWithComputerChoices(f.unit);
        if (gFiredThisOrder) UpdateSpotting(f.unit, kSpotFired, 0);
        // The remembered nearest enemy is always cleared by now, so the
        // order ends after area fire.
        return FireOutcome::kStop;
    }
    return FireOutcome::kGoOn;
}

// A crew heads back to its vehicle while that stands Abandoned; a crew
// without such a vehicle is shaken and gets no order. False for that crew.
bool CrewHeadsForVehicle(UnitOrderFacts& f) {
    const int vehicle = gUnit[f.unit].crewLink;
    if (IsUnitSlot(vehicle) && gUnit[vehicle].inUse && gUnit[vehicle].status == kStatusAbandoned &&
        IsHexInTables(gLoc[vehicle].x, gLoc[vehicle].y)) {
        f.destX = gLoc[vehicle].x;
        f.destY = gLoc[vehicle].y;
        return true;
    }
    AddSuppression(f.unit, 99);
    return false;
}

} // namespace

void HoldUnit(int unit) {
    gUnit[unit].doneThisTurn = 1;
}

void FaceHex(int unit, int x, int y) {
    ObjectLocation& at = gLoc[unit];
    UnitRecord& u = gUnit[unit];
    const int direction = DirectionToHex(at.x, at.y, x, y);
    const int bearing = BearingBetweenHexes(at.x, at.y, x, y);
    at.dir[0] = int16_t(direction);
    if (ClassCategoryOf(u.unitClass) != kCatInfantry) at.dir[1] = int16_t(direction);
    u.hullFacing = u.turretFacing = int16_t(bearing);
}

int StepTowards(int x, int y, int unit, int attempts, int spot, int force) {
    const int result = MoveUnitTowards(x, y, unit, attempts, spot, force, 0);
    if (result != 0) ClearUnitOpFireFilter(unit);
    return result;
}

int LengthForRatios() {
    return gScenario.gameLength == 0 ? 30 : gScenario.gameLength;
}

bool BeforeTheLateTurns() {
    return gScenario.turn < ExactTimes(LengthForRatios(), 0.65);
}

int AiUnitOrders(int unit) {
    if (!IsLiveUnit(unit)) return 0;
    UnitRecord& u = gUnit[unit];
    if (u.destUntilTurn <= gScenario.turn) u.destUntilTurn = u.destX = 0;
    // A Routed unit is past taking orders, as an Abandoned one is.
    if ((u.speed == 0 && u.swimSpeed == 0) || u.status >= kStatusRouted || u.target > 1000 ||
        u.doneThisTurn)
        return 0;
    UnitOrderFacts f = ReadFacts(unit);
    if (u.speed == 0 && !f.onWater) return 0;

    f.hqDistance = f.hq >= 0 ? UnitDistance(unit, f.hq) : 0;
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        f.bestShots = std::max(f.bestShots, ShotsAvailable(unit, slot, false));
    if (IsUnitSlot(u.target) && gUnit[u.target].side == u.side) u.target = -1;

    if (IsEngineerClass(u.unitClass)) WatchDemolitions(f);
    NearestEnemyDistances(unit, &f.nearest, &f.nearVisible);
    f.seen = CountSeenEnemies(unit);
    // The nearest seen enemy as the distance queries leave it, asked after
    // the count.
    gNearestSeenEnemy = -1;
    if (gLoc[unit].hidden && f.nearest < 4) ++f.nearVisible;

    StayWhenClose(f);
    if (EngineerStopsAtObstacle(f)) return 0;
    if (u.unitClass == kHqClass && gLoc[unit].hidden && f.nearest < 21) {
        HoldUnit(unit);
        return 0;
    }
    if (FireAtTarget(f) == FireOutcome::kStop) return 0;
    if (f.crew && !CrewHeadsForVehicle(f)) return 0;
    return AiOrderDestination(f);
}

bool AiCanMoveStraight(int unit) {
    if (!IsLiveUnit(unit)) return false;
    const int kind = gClassMovement[gUnit[unit].unitClass];
    if (kind == kMobBoat || kind == kMobAssaultBoat) return true;
    if (kind == kMobTracked && gWideRiver) return false;
    const int o = AiPickObjective(unit);
    if (o >= kObjectiveCount) return false;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    const int ox = gScenario.objectiveX[o];
    if (std::abs(x - ox) < kStraightRunMinColumns) return false;
    const int from = std::min(x, ox), to = std::max(x, ox);
    for (int column = from, k = 1; column < to; ++column, k = std::min(k + 1, 5))
        if (MoveCostToHex(column, y, unit, 1) > k + 3) return false;
    return true;
}
