#include "ai/rules/ordersphase.h"
#include "ai/rules/phaseclasses.h"
#include "ai/rules/phasestate.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/shots.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/occupancy.h"
#include "platform/random.h"

namespace {

constexpr int kHelicopter = 53;
constexpr int kCrew = 54;
constexpr int kRocketLauncher = 137;
constexpr int kStopRepeating = 111;

bool OnDragonsTeeth(int u) {
    const ObjectLocation& at = gLoc[u];
    return IsHexInTables(at.x, at.y) && gDragon[HexIndex(at.x, at.y)] != 0;
}

// An engineer of an Assault side clears the teeth it stands on instead of
// moving on.
bool ClearsTeeth(int u) {
    return gAiPhase.mission == kMissionAssault && OnDragonsTeeth(u) &&
           IsEngineerClass(gUnit[u].unitClass);
}

// Every call of the unit orders counts against the repeat bound, so that
// orders that say "again" without spending movement still end.
int GiveUnitOrders(int u) {
    ++gAiRepeatCount;
    return gAiPhase.unitOrders(u);
}

void CountMovementOrder(int u) {
    ++gAiPhase.activity;
    ++gAiPhase.moved;
    gAiPhase.lastActor = u;
}

// Boats, landing forces and attacking infantry get one order before the
// unit's own decision.
bool TakesFirstOrder(int u) {
    const UnitRecord& r = gUnit[u];
    const uint8_t cat = ClassCategoryOf(r.unitClass);
    const FormationRecord* f = IsFormationSlot(r.formation) ? &gForm[r.formation] : nullptr;
    if (f && gWay[r.formation][0].x > 0 && gWay[r.formation][0].y > 0 && !gAiPhase.computerSide)
        return true;
    if (ClassIn(r.unitClass, {41, 42, 48})) return true;
    if ((cat == kCatArmour || cat == kCatCarrier) && (gWideRiver || gBeach) && !AiHolds(u) &&
        r.boatBorne == 0 && gAiPhase.attacking && !ClassIn(r.unitClass, {21, 38, 130, 137}))
        return true;
    return cat == kCatInfantry && !AiHolds(u) && r.status == kStatusReady && gAiPhase.attacking &&
           !ClearsTeeth(u);
}

// Artillery and self-propelled support stay in cover and fire from there.
bool SupportStays(const UnitRecord& r, bool hidden, int nd2) {
    const int c = r.unitClass;
    const int round = gAiPhase.round;
    if (c == 21 || c == 130) return hidden || (r.hexesMoved < Random(3) + 3 && nd2 > 20);
    if (c == 38) return hidden || (round > 6 && nd2 > 20);
    if (c == 133) return hidden ? round > 4 && nd2 > 20 : round > 6;
    if (c == 5) return hidden && nd2 > 20;
    if (ClassIn(c, {153, 200, 201, 202, 242})) return hidden;
    return false;
}

// The reasons a unit stays where it is, tested in order.
bool StaysPut(const UnitStepView& v) {
    const int u = v.unit;
    const UnitRecord& r = gUnit[u];
    const int c = r.unitClass;
    const uint8_t cat = ClassCategoryOf(c);
    const bool hidden = gLoc[u].hidden != 0;
    const int turn = gScenario.turn;
    const int nd2 = v.nd2;
    const int round = gAiPhase.round;
    // At the game's extended precision 0.65 x 20 lies a little above 13.
    const bool early = turn < ExactTimes(gAiPhase.lengthForRatios, 0.65);
    const bool sameParity = turn % 2 == u % 2;
    if (r.speed == 0 || AiHolds(u) || (ShotsAvailable(u, 0, false) == 0 && nd2 < 5) ||
        HoldsMissionCode(r.target))
        return true;
    if ((cat == kCatGun && OccupancyAt(gLoc[u].x, gLoc[u].y) < 2) ||
        (cat == kCatCarrier && nd2 < 4) || (c == kCrew && nd2 < 2) || c == kRocketLauncher)
        return true;
    if ((IsSniperClass(c) || IsAnyMachineGunClass(c)) && nd2 < 6) return true;
    if ((c == 19 || c == 52) && (nd2 < 8 || round > 6)) return true;
    if (IsSupportSquadClass(c) && nd2 < 4) return true;
    if (SupportStays(r, hidden, nd2)) return true;
    if (ClassIn(c, {22, 128, 181, 29}) && !sameParity) return true;
    if ((IsArmouredCarClass(c) || c == 108) && nd2 < 3) return true;
    if (cat == kCatSoft && nd2 < 3 && round > 5) return true;
    if (gAiPhase.attacking && nd2 < 10 && v.seen > 0 && !gWideRiver && early && sameParity)
        return true;
    if (gAiPhase.attacking && r.shotsTotal > 0 && Random(3) + 6 >= v.dt0 && cat == kCatArmour &&
        r.target > 0 && early && !gBeach && !gWideRiver && round < 7)
        return true;
    if (AiSideHolds() && (r.shotsTotal > 0 || r.suppression > Random(12) + 4)) return true;
    if (ClearsTeeth(u)) return true;
    if (cat == kCatCarrier && turn == 0) return true;
    return IsFormationSlot(r.formation) && gForm[r.formation].reactTurn > turn;
}

bool HasMovementLeft(const UnitRecord& r) {
    return r.speed > 0 && r.movesUsed < r.speed - 1;
}

// Gives the unit its movement orders again while they succeed, at most the
// repeat bound's number of calls in this decision.
void RepeatOrders(const UnitStepView& v, bool helicopter) {
    const int u = v.unit;
    UnitRecord& r = gUnit[u];
    const uint8_t cat = ClassCategoryOf(r.unitClass);
    int result = 0;
    while (gAiRepeatCount < gAiPhase.repeatBound) {
        result = GiveUnitOrders(u);
        if (!helicopter && r.shotsTotal < 255) ++r.shotsTotal;
        if (!result) break;
        if (gAiUnitDone || AiHolds(u) ||
            (!helicopter && (cat == kCatInfantry || cat == kCatSupport) && v.nd2 <= 12 &&
             r.movesUsed > 3))
            gAiRepeatCount = kStopRepeating;
    }
    if (result) CountMovementOrder(u);
}

} // namespace

void AiMovementDecision(const UnitStepView& v) {
    const int u = v.unit;
    const UnitRecord& r = gUnit[u];
    // The bound counts every order of the decision, the first one too, and a
    // unit that the first order marked done gets no repeat: the bound limits
    // how often one unit is given orders in a round.
    gAiRepeatCount = 0;
    gAiUnitDone = 0;
    if (TakesFirstOrder(u) && GiveUnitOrders(u)) CountMovementOrder(u);
    if (gAiUnitDone) gAiRepeatCount = kStopRepeating;
    if (r.unitClass == kHelicopter && !AiHolds(u)) {
        if (HasMovementLeft(r)) RepeatOrders(v, true);
        return;
    }
    if (StaysPut(v)) {
        AiHold(u);
        return;
    }
    if (HasMovementLeft(r)) RepeatOrders(v, false);
}
