#include "ai/rules/movementorders.h"

#include "ai/rules/aitargets.h"
#include "ai/rules/aitransports.h"
#include "ai/rules/enemyqueries.h"
#include "ai/rules/goalhex.h"
#include "ai/rules/movementsupport.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/shots.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/rules/transports.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/pathwalk.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

// Distances and limits of the advance.
constexpr int kObstacleTooNear = 6; // a mine or obstacle this near ahead stops the advance
constexpr int kMaxSuppression = 5;  // more suppression and the pair does not advance
constexpr int kStraightRunEnemy = 12;
constexpr int kLoadFarFromEnemy = 15;
constexpr int kLoadFarFromTarget = 8;
constexpr int kChargeRange = 5;
constexpr int kStepsTowardsTarget = 3;
constexpr int kNoDistance = 999;

// The classes that carry other units.
bool IsCarrierClass(int unitClass) {
    return ClassIn(unitClass, {23, 24, 25, 26,  27,  28,  32,  33,  34,  41,  42, 47,
                               53, 60, 61, 125, 126, 127, 136, 138, 167, 183, 255});
}

// Horsemen, motorcycles, snipers and observers never ride with a carrier
// of the advance.
bool NeverLoadedInAdvance(int unitClass) {
    return ClassIn(unitClass, {3,   45,  49,  63,  109, 143, 147, 148, 149, 150, 164,
                               187, 188, 210, 211, 212, 215, 216, 227, 229, 248, 249});
}

// Light armour and scouts drive straight to the objective; a heavy armoured
// car only while it sees no enemy.
bool DrivesStraight(int unitClass, int seenEnemies) {
    if (unitClass == 108) return seenEnemies == 0;
    return ClassIn(unitClass, {11, 12, 32, 132, 230, 240});
}

bool IsTransportPlaneClass(int unitClass) {
    return unitClass == 60 || unitClass == 61;
}

bool Flies(const UnitRecord& u) {
    return gClassMovement[u.unitClass] == kMobAir;
}

bool OnMap(int unit) {
    return gLoc[unit].x >= 1 && gLoc[unit].y >= 1;
}

// Fit to take part in an advance, apart from being able to move.
bool FitToAdvance(int unit) {
    const UnitRecord& u = gUnit[unit];
    return !Flies(u) && OnMap(unit) && u.suppression <= kMaxSuppression && ReadyOrPinned(u);
}

// The distance from the unit to its target unit, 999 when it has none.
int DistanceToTargetUnit(int unit) {
    const int target = gUnit[unit].target;
    return IsUnitSlot(target) ? UnitDistance(target, unit) : kNoDistance;
}

int HexDistanceBetween(int unit, int x, int y) {
    return HexDistance(gLoc[unit].x, gLoc[unit].y, x, y);
}

// The carrier near the enemy (or immobilised) puts its passengers down; an
// empty carrier or soft vehicle then heads back. An unload the hex refuses
// (deep water) is not reported and costs nothing.
void UnloadNearEnemy(int unit) {
    UnitRecord& u = gUnit[unit];
    const int passenger = u.passenger;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    if (UnloadPassenger(unit, false, 0, 0, 0) < 0) return;
    ShowComputerMoveMessage(x, y, 16, 12, "%.15s unloads %.15s", u.name, gUnit[passenger].name);
    const int category = ClassCategoryOf(u.unitClass);
    if (u.speed > 0 && (category == kCatCarrier || category == kCatSoft))
        AiWithdrawEmptyTransport(unit, true);
    u.movesUsed = uint8_t(std::min(u.movesUsed + 1, 255));
}

// A loaded carrier far from the enemy, or a fast unit, drives to its
// objective (or far into the enemy's half along its own row) and holds.
void RunStraightToObjective(int unit) {
    int x, y;
    if (!ObjectiveHex(AiPickObjective(unit), &x, &y)) {
        x = gScenario.mapEdge[gLoc[unit].side & 1] == 1 ? 3 : gMaxX - 3;
        y = gLoc[unit].y;
    }
    DriveUnitTowards(x, y, unit, 0);
    gUnit[unit].doneThisTurn = 1;
}

// Both unmoved in one hex: the infantry boards the carrier.
void LoadPartner(int unit, int partner) {
    const UnitRecord& u = gUnit[unit];
    const UnitRecord& p = gUnit[partner];
    if (ClassCategoryOf(p.unitClass) != kCatInfantry || NeverLoadedInAdvance(p.unitClass) ||
        p.mounted != 0 || !IsCarrierClass(u.unitClass))
        return;
    if (CanLoadUnit(unit, partner) < 0) return;
    ShowComputerMoveMessage(gLoc[unit].x, gLoc[unit].y, 16, 12, "%.15s loads onto %.15s", p.name,
                            u.name);
}

// The carrier waits for its infantry, or the one further from the
// objective drives to the other.
void JoinPartner(int unit, int partner) {
    UnitRecord& u = gUnit[unit];
    UnitRecord& p = gUnit[partner];
    const bool partnerOnFoot = ClassCategoryOf(p.unitClass) == kCatInfantry;
    int ox, oy;
    if (!ObjectiveHex(AiPickObjective(partnerOnFoot ? partner : unit), &ox, &oy)) return;
    const int partnerToObjective = HexDistanceBetween(partner, ox, oy);
    const int unitToObjective = HexDistanceBetween(unit, ox, oy);
    const int category = ClassCategoryOf(u.unitClass);
    const int gameLength = gScenario.gameLength == 0 ? 30 : gScenario.gameLength;
    const bool plane = IsTransportPlaneClass(u.unitClass);
    if (category <= kCatCarrier && partnerToObjective >= unitToObjective &&
        gScenario.turn < 0.5 * gameLength && !plane) {
        u.doneThisTurn = 1;
        return;
    }
    if ((category == kCatInfantry && partnerToObjective + 1 < unitToObjective &&
         u.movesUsed == 0) ||
        plane) {
        p.doneThisTurn = 1;
        ShowComputerMoveMessage(gLoc[unit].x, gLoc[unit].y, 16, 12, "%.15s moving towards %.15s",
                                u.name, p.name);
        DriveUnitTowards(gLoc[partner].x, gLoc[partner].y, unit, 0);
    }
}

} // namespace

void AiAdvanceUnit(int unit) {
    if (!IsLiveUnit(unit)) return;
    UnitRecord& u = gUnit[unit];
    if (ObstacleDistanceAhead(unit) < kObstacleTooNear) return;
    if (gCompSide == 3) gViewSide = uint8_t(gLoc[unit].side);
    // A loaded carrier has no partner of its own (its infantry rides in it)
    // and unloads even when immobilised; every other unit advances only
    // with a partner fit to move.
    const bool loaded = u.passenger >= 0;
    const int partner = u.pickupPartner;
    const bool partnerFit = partner > 0 && IsLiveUnit(partner) && FitToAdvance(partner) &&
                            gUnit[partner].speed > 0 && u.speed > 0;
    if (!FitToAdvance(unit) || (gWideRiver && ClassCategoryOf(u.unitClass) == kCatCarrier)) return;
    if (!partnerFit && !loaded) return;

    const int enemyDistance = NearestEnemyDistance(unit);
    const int seen = CountSeenEnemies(unit);
    const int toTarget = DistanceToTargetUnit(unit);
    if ((enemyDistance < Random(9) + 4 || u.speed == 0) && loaded) {
        UnloadNearEnemy(unit);
        return;
    }
    const bool loadedCarrierFarOff = ClassCategoryOf(u.unitClass) == kCatCarrier &&
                                     enemyDistance > kStraightRunEnemy && loaded &&
                                     gScenario.turn > 2;
    if (loadedCarrierFarOff || DrivesStraight(u.unitClass, seen)) {
        RunStraightToObjective(unit);
        return;
    }
    if (!partnerFit) return;

    UnitRecord& p = gUnit[partner];
    CountSeenEnemies(partner);
    const int partnerToTarget = DistanceToTargetUnit(partner);
    if (UnitDistance(partner, unit) == 0 && enemyDistance > kLoadFarFromEnemy &&
        partnerToTarget > kLoadFarFromTarget && toTarget > kLoadFarFromTarget && u.movesUsed == 0 &&
        p.movesUsed == 0) {
        LoadPartner(unit, partner);
        return;
    }
    JoinPartner(unit, partner);
}

void AiMoveTowardsTarget(int unit) {
    if (!IsLiveUnit(unit)) return;
    UnitRecord& u = gUnit[unit];
    if (u.status != kStatusReady || u.doneThisTurn != 0) return;
    const int target = u.target;
    const int objective = AiPickObjective(unit);
    const bool enemyTarget =
        IsLiveUnit(target) && gLoc[target].side != gLoc[unit].side && OnMap(target);
    int x, y;
    if (enemyTarget) {
        x = gLoc[target].x;
        y = gLoc[target].y;
        ShowComputerMoveMessage(gLoc[unit].x, gLoc[unit].y, 16, 12, "%.15s moving towards TARGET",
                                u.name);
    } else if (!ObjectiveHex(objective, &x, &y)) {
        return;
    }
    // A few steps towards the hex; standing on it does not end them.
    WalkPath(unit, x, y, PathPlan{}, DriveWalk(1, kStepsTowardsTarget, false));
    u.doneThisTurn = 1;
}

void AiCharge(int unit) {
    if (!IsLiveUnit(unit)) return;
    UnitRecord& u = gUnit[unit];
    // The charge ends in fire: only a unit with a shot left charges.
    if (u.status != kStatusReady || ClassCategoryOf(u.unitClass) != kCatInfantry ||
        u.target > 1000 || u.doneThisTurn != 0 || u.speed == 0 ||
        ShotsAvailable(unit, 0, false) < 1)
        return;
    const int enemyDistance = NearestEnemyDistance(unit);
    const int seen = CountSeenEnemies(unit);
    const int enemy = gNearestSeenEnemy;
    if (enemyDistance >= 99 || seen <= 0 || !IsLiveUnit(enemy)) return;
    // Only an enemy that cannot fire back is charged; a gun cannot turn on
    // infantry at its side.
    const int enemyCategory = ClassCategoryOf(gUnit[enemy].unitClass);
    const int enemyShots = enemyCategory == kCatGun ? 0 : ShotsAvailable(enemy, 0, false);
    if (enemyShots >= 1 || enemyDistance >= kChargeRange || gLoc[enemy].hidden) return;
    // Armour is charged from behind: the hex opposite its hull facing.
    int x = gLoc[enemy].x, y = gLoc[enemy].y;
    if (enemyCategory == kCatArmour) StepHex(WrapDirection(gLoc[enemy].dir[0] + 3), 1, &x, &y);
    ShowComputerMoveMessage(gLoc[unit].x, gLoc[unit].y, 16, 12, "%.15s charging towards %.15s",
                            u.name, gUnit[enemy].name);
    DriveUnitTowards(x, y, unit, 0);
    u.doneThisTurn = 1;
    if (!ReadyOrPinned(u)) return;
    u.target = int16_t(enemy);
    gComputerFire = 1;
    FireUnitWeapons(unit, -1);
    gComputerFire = 0;
}
