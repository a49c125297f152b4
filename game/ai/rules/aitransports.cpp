#include "ai/rules/aitransports.h"

#include "ai/rules/enemyqueries.h"
#include "ai/rules/phasestate.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/smoke.h"
#include "combat/rules/spotting.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveundo.h"
#include "orders/rules/moveunit.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

// Distances at which the enemy counts as near or far for the transports.
constexpr int kWithdrawWithin = 21;
constexpr int kBackOffWithin = 6;
constexpr int kSafeFromEnemy = 19;
constexpr int kCarryRange = 20;
// Steps of the drive to the infantry; movement ends it long before.
constexpr int kMostFetchSteps = 256;

bool IsTransportClass(int unitClass) {
    const int category = ClassCategoryOf(unitClass);
    return category == kCatCarrier || category == kCatSoft;
}

// The classes that never ride in a computer transport: horses, bicycles and
// motorcycles, crews and headquarters, wagons.
bool NeverRides(int unitClass) {
    return ClassIn(unitClass, {3, 49, 54, 55, 109, 148, 149, 150, 187, 188, 211, 227, 229});
}

// The reaction turn of a unit's formation; a unit outside the formation
// table is held (99).
int ReactionTurn(const UnitRecord& u) {
    return IsFormationSlot(u.formation) ? gForm[u.formation].reactTurn : 99;
}

bool UnderComputerControl(const UnitRecord& u) {
    return IsFormationSlot(u.formation) && gFormCon[u.formation] != 0;
}

// The home edge column of a side; the side is taken from a unit's location.
int EdgeColumn(int side) {
    return gScenario.mapEdge[side & 1] == 1 ? gMaxX - 1 : 0;
}

// The column a withdrawing transport drives to: its side's edge column on
// the map. The outer ring beyond it is off the map, where no unit stands.
int WithdrawalColumn(int side) {
    return gScenario.mapEdge[side & 1] == 1 ? gMaxX - 2 : 1;
}

// Sets the animation preference and the evasive-action flag for a
// withdrawal and gives both back at the end.
class WithdrawalScope {
  public:
    WithdrawalScope() : animations_(gPref[kPrefAnimations]), evasion_(gEvasionUnderway) {
        gPref[kPrefAnimations] = 1;
        gEvasionUnderway = 1;
    }
    ~WithdrawalScope() {
        gPref[kPrefAnimations] = animations_;
        gEvasionUnderway = evasion_;
    }
    WithdrawalScope(const WithdrawalScope&) = delete;
    WithdrawalScope& operator=(const WithdrawalScope&) = delete;

  private:
    int16_t animations_;
    uint8_t evasion_;
};

// Turns hull and turret towards a point of the enemy's edge column near the
// unit's row.
void FaceEnemyEdge(int unit) {
    UnitRecord& u = gUnit[unit];
    ObjectLocation& at = gLoc[unit];
    const int side = at.side & 1;
    const int px = EdgeColumn(1 - side);
    const int py = at.y + Random(3) - Random(3);
    const int direction = HexDirectionSet(nullptr, at.x, at.y, px, py);
    // Bearings are stored as 0..359: a point just above due east gives
    // more than 342 before the turn of 17 degrees.
    const int angle = WrapBearing(BearingBetweenHexes(at.x, at.y, px, py) + 17);
    if (u.speed > 0) {
        at.dir[0] = int16_t(direction);
        u.hullFacing = int16_t(angle);
    }
    at.dir[1] = int16_t(direction);
    u.turretFacing = int16_t(angle);
}

bool MayWithdraw(const UnitRecord& u) {
    // The last quarter of the battle: the transports stay where they are.
    const bool lateInBattle = gScenario.turn > 0.76L * gScenario.gameLength;
    return u.status < kStatusAbandoned && ComputerPlaysSide(u.side) && u.speed > 0 &&
           IsTransportClass(u.unitClass) && u.offMapNow == 0 && u.reinforceTurn == 0 &&
           u.dugIn == 0 && !lateInBattle && u.movesUsed < u.speed && u.passenger < 0;
}

// A unit the transport may carry, not yet measured against the others.
bool IsCargoFor(int transport, int unit) {
    const UnitRecord& t = gUnit[transport];
    const UnitRecord& i = gUnit[unit];
    const int category = ClassCategoryOf(i.unitClass);
    if (!i.inUse || i.reinforceTurn != 0 || i.side != t.side || i.offMapNow != 0) return false;
    if (NeverRides(i.unitClass) || ReactionTurn(i) != 0 || i.passenger >= 0) return false;
    if (category != kCatInfantry && category != kCatSupport) return false;
    if (i.status >= kStatusRetreating || i.carrier >= 0) return false;
    if (HexDistance(gLoc[transport].x, gLoc[transport].y, gLoc[unit].x, gLoc[unit].y) >=
        kCarryRange)
        return false;
    if (CarriedWeight(transport) + CargoWeight(unit) > CarryCapacity(transport)) return false;
    return NearestEnemyDistance(unit) > kSafeFromEnemy;
}

// An empty transport of the side that is free to fetch infantry.
bool SeeksInfantry(int unit, int side, int mission) {
    const UnitRecord& u = gUnit[unit];
    if (!u.inUse || !UnderComputerControl(u) || u.side != side || u.offMapNow != 0) return false;
    if (u.reinforceTurn != 0 || u.passenger >= 0) return false;
    const bool attacks = mission == kMissionAssault || mission == kMissionAdvance;
    if (!attacks && ReactionTurn(u) != 0) return false;
    if (NearestEnemyDistance(unit) <= kSafeFromEnemy) return false;
    if (IsOffMap(gLoc[unit].x, gLoc[unit].y) || u.mounted != 0 || u.speed == 0) return false;
    return IsTransportClass(u.unitClass) && u.carrier < 0;
}

bool SameHex(int a, int b) {
    return gLoc[a].x == gLoc[b].x && gLoc[a].y == gLoc[b].y;
}

// Drives the transport to the infantry, holds it there and loads the
// infantry when both are Ready.
void FetchInfantry(int transport, int infantry, int side) {
    UnitRecord& t = gUnit[transport];
    // A step that reports a move without spending movement ends at the cap.
    for (int steps = 0;
         !SameHex(transport, infantry) && t.status < kStatusAbandoned && t.movesUsed < t.speed;
         ++steps) {
        if (LoopCapReached("FetchInfantry", steps, kMostFetchSteps)) break;
        if (MoveUnitTowards(gLoc[infantry].x, gLoc[infantry].y, transport, 1, 1, 1, 0) == 0) break;
    }
    if (!SameHex(transport, infantry)) return;
    t.doneThisTurn = 1;
    // Only Ready units load: a Pinned transport or infantry holds there.
    if (t.status != kStatusReady || gUnit[infantry].status != kStatusReady) return;
    // A refused load is not reported as a load.
    if (CanLoadUnit(transport, infantry) < 0 || gCompSide != 3) return;
    view::CentreMapOn(gLoc[transport].x, gLoc[transport].y, 1, side);
    view::ClearMessages();
    view::ShowText(16, 12, "%.15s loads onto %.15s", gUnit[infantry].name, t.name);
    view::Refresh();
    WaitMessageDelay();
}

} // namespace

void AiWithdrawEmptyTransport(int unit, bool pressed) {
    if (!IsLiveUnit(unit) || !MayWithdraw(gUnit[unit])) return;
    UnitRecord& u = gUnit[unit];
    const int allowedMoves = pressed ? 6 : 99;
    const WithdrawalScope scope;
    const int tx = WithdrawalColumn(gLoc[unit].side);
    const int ty = std::clamp(gLoc[unit].y + Random(3) - Random(3), 1, gMaxY - 2);
    const int enemyDistance = NearestEnemy(unit, nullptr);
    if (pressed && enemyDistance < kBackOffWithin && u.speed - u.movesUsed > 8) {
        if (Random(99) > 70) FireSmokeDischargers(unit);
        ReverseVehicle(unit, u.side, 0);
        UpdateSpotting(unit, kSpotAfterMove, 0);
        return;
    }
    if (enemyDistance >= kWithdrawWithin) return;
    for (int moves = 0; moves < allowedMoves; ++moves) {
        const bool moved = MoveUnitTowards(tx, ty, unit, 1, 1, 1, 0) != 0;
        UpdateSpotting(unit, kSpotAfterMove, 0);
        const bool there = gLoc[unit].x == tx && gLoc[unit].y == ty;
        if (!moved || there || u.status >= kStatusAbandoned || u.movesUsed >= u.speed) break;
    }
    if (u.status < kStatusRetreating) FaceEnemyEdge(unit);
}

int AiFindInfantryToCarry(int transport, int formation) {
    if (!IsLiveUnit(transport) || gUnit[transport].reinforceTurn != 0) return -1;
    int best = -1, bestDistance = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
            if (pass == 0 && gUnit[unit].formation != formation) continue;
            if (!IsCargoFor(transport, unit)) continue;
            const int d =
                HexDistance(gLoc[transport].x, gLoc[transport].y, gLoc[unit].x, gLoc[unit].y);
            if (best < 0 || d < bestDistance) {
                best = unit;
                bestDistance = d;
            }
        }
    return best;
}

void AiSendTransportsToInfantry(int side, int mission) {
    if (mission == kMissionDefend) return;
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        AiRefreshEveryTenUnits(unit, side, mission);
        if (!SeeksInfantry(unit, side, mission)) continue;
        const int infantry = AiFindInfantryToCarry(unit, gUnit[unit].formation);
        if (infantry >= 0) FetchInfantry(unit, infantry, side);
    }
}
