/*
 * Plays the move phase of the computer's units in rounds, going over all units again while the
 * last round counted any activity, within a lower and an upper limit. Each acting unit first goes
 * through opening checks that may drop its target, unload, hold, charge or advance it. Unless
 * these end the step, a target loop then selects a target and finishes in an unloading, a stop, a
 * close assault, fire or the general movement decision. The steps share gAiPhase: its round number
 * switches rules on and off, and its activity count decides whether another round follows.
 */
#include "ai/rules/aitargets.h"
#include "ai/rules/aitransports.h"
#include "ai/rules/enemyqueries.h"
#include "ai/rules/goalhex.h"
#include "ai/rules/movementorders.h"
#include "ai/rules/phaseclasses.h"
#include "ai/rules/phasestate.h"
#include "battle/rules/landingcraft.h"
#include "combat/rules/closeassault.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/morale.h"
#include "combat/rules/shots.h"
#include "combat/rules/sight.h"
#include "combat/rules/spotting.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"
#include "platform/sal.h"

namespace {

constexpr int kMinRounds = 6;
constexpr int kMaxRounds = 50;
// Look-outs and fire orders in TargetLoop share one counter. After nine or more look-outs the
// first fire order already brings it to kMostFireOrders, so the unit fires just once.
constexpr int kMostRetries = 15;
constexpr int kMostFireOrders = 10;
constexpr int kLandingBarge = 41;
constexpr int kAssaultBoat = 42;
constexpr int kUnseen = 98;

// Whatever should keep the rounds going has to be counted here or by the movement decision; a mere
// hold in the opening checks is not.
void CountActivity() {
    ++gAiPhase.activity;
}

// One fire order of the move rounds: the computer's fire choices apply, and
// the enemy may react when shots were fired.
void FireOrder(int u) {
    gComputerFire = 1;
    FireUnitWeapons(u, -1);
    gComputerFire = 0;
}

// Armour of a side in contact fires at the enemy it remembers seeing last
// and may stay where it fired from.
void ArmourRule(int u, int nd, int seen, int nearestSeen) {
    UnitRecord& r = gUnit[u];
    // Applies from round 8 on. RepeatOrders in the movement decision raises shotsTotal as well, so
    // this also turns away armour that has had movement orders but has not fired.
    if (ClassCategoryOf(r.unitClass) != kCatArmour || gWideRiver || gBeach || gAiPhase.round <= 7 ||
        r.shotsTotal != 0 || UnitClassMobility[r.unitClass] == kMobAir ||
        IsArmourRuleExcludedClass(r.unitClass) || nd >= 99 || seen <= 0 ||
        !IsUnitTarget(nearestSeen))
        return;
    // The remembered enemy becomes the target even when it is out of sight now; the sight list
    // only decides whether the unit fires at once.
    r.target = int16_t(nearestSeen);
    if (gLosList[u][nearestSeen]) FireOrder(u);
    if (r.shotsTotal > 0 && !(HexAt(gLoc[u].x, gLoc[u].y).flags & kHexWater) && nd < 12 &&
        Random(99) > 50)
        AiHold(u);
}

// The distance within which the unit's class is close enough to stay.
bool CloseEnoughToStay(int u, int nd, int dt0, int seen) {
    const UnitRecord& r = gUnit[u];
    const int c = r.unitClass;
    // The first matching class decides, so the order of the tests matters. With a stand-off of 6,
    // class 19 stays below distance 16, and a support class not matched earlier below 8 plus its
    // draw.
    const int so = gAiPhase.standOff;
    if (c == 19) return nd < so + 10;
    if (c == 25) return nd < Random(3) + so;
    if (c == 23 || c == 24) return nd < so;
    if (c >= 26 && c <= 28) return nd < so + 6;
    if (c >= 32 && c <= 36) return nd < so + 4;
    if (c == 52) return nd < so + 5;
    if (c >= 125 && c <= 127) return nd < so + 2;
    if (IsMachineGunClass(c)) return nd < 10;
    if (ClassIn(c, {22, 128, 167, 181})) return nd < 20;
    if (c == 57 || c == 29) return true;
    if (IsSupportClass(c)) return nd < Random(5) + so + 2;
    if (UnitClassMobility[c] == kMobAir) return nd > 5 && dt0 < 15 && seen > 0;
    return false;
}

// Near the enemy a carrier may drop its passengers and stay; tanks and
// others stay on a roll.
void NearTest(int u, int nd) {
    UnitRecord& r = gUnit[u];
    const uint8_t cat = ClassCategoryOf(r.unitClass);
    // The unload is tried only when both draws allow it, and a negative result means it was
    // refused. Success does not end the test: the draws below still follow.
    if (nd <= Random(3) + 5 && Random(3) == 0 && UnloadPassenger(u, true, 0, 0, 0) >= 0) {
        if (r.speed != 0 && (cat == kCatCarrier || cat == kCatSoft))
            AiWithdrawEmptyTransport(u, true);
        AiHold(u);
    }
    if (IsSupportClass(r.unitClass)) {
        if (Random(100) < 50 && nd < 16) AiHold(u);
    } else if (nd <= 4 && Random(100) < 70) {
        AiHold(u);
    }
}

// Steps 1 to 13 of the unit's step; false when the step ends there.
bool OpeningChecks(int u, int nd, int seen, int nearestSeen, int dt0) {
    UnitRecord& r = gUnit[u];
    const uint8_t cat = ClassCategoryOf(r.unitClass);
    const int turn = gScenario.turn;
    const int t = r.target;
    // Clearing doneThisTurn along with the lost target lets AiMoveTowardsTarget and AiCharge act
    // again, since both refuse a unit marked done.
    if (IsUnitTarget(t) && (!gLosList[u][t] || gUnit[t].status > kStatusRetreating)) {
        r.target = -1;
        r.doneThisTurn = 0;
    }
    if (r.speed == 0 && r.passenger >= 0 && r.unitClass != kLandingBarge)
        UnloadPassenger(u, false, 0, 0, 0);
    ArmourRule(u, nd, seen, nearestSeen);
    // Up to turn 3 the hold is certain, as the sum is at least 4; after that the draw decides.
    if ((IsObserverClass(r.unitClass) || r.unitClass == 52) && Random(4) + 4 > turn) AiHold(u);
    if (ClassIn(r.unitClass, {11, 12, 32, 35, 108, 230, 240}) && gAiPhase.attacking && turn <= 3)
        AiMoveTowardsTarget(u);
    if ((cat == kCatCarrier || cat == kCatSoft) && r.passenger < 0) {
        if (Random(99) > 66 || r.hexesMoved > 2) AiHold(u);
        bool unarmed = true;
        for (int s = 0; s < kWeaponSlots; ++s)
            unarmed = unarmed && r.weapon[s] < 0;
        if (nd < 21 && unarmed) AiHold(u);
    }
    // Raised before CloseEnoughToStay reads it, so this unit's own test already uses the wider
    // distance.
    if (AiSideHolds()) gAiPhase.standOff += 2;
    // The target the unit holds now, after the checks above, decides.
    if (r.target >= 0 && CloseEnoughToStay(u, nd, dt0, seen)) NearTest(u, nd);
    if (gAiPhase.round <= 2 && r.suppression > 4) Rally(u, 0);
    // Ends the step before any charge, advance or target choice; the unloading, firing and holding
    // above have already taken effect.
    if (HoldsMissionCode(r.target) || r.status >= kStatusRetreating) return false;
    // The obstacle distance is asked before the passenger test: it picks the
    // unit's objective, with its draws and the end of a march, for every
    // armoured unit and carrier, loaded or not.
    if ((cat == kCatArmour || cat == kCatCarrier) && ObstacleDistanceAhead(u) < 3 &&
        r.passenger >= 0) {
        UnloadPassenger(u, true, 0, 0, 0);
        if (cat == kCatCarrier) AiWithdrawEmptyTransport(u, true);
        AiHold(u);
    }
    // Tried ahead of AiAdvanceUnit, which does nothing for a unit that has neither a passenger nor
    // a partner.
    if (r.pickupPartner < 0 && !gWideRiver && !gBeach && nd > 20 && gAiPhase.attacking)
        AiLoadNearestInfantry(u);
    if (gAiPhase.round % 2 == 0 && !AiHolds(u)) AiCharge(u);
    if (!AiHolds(u) && !gBeach) AiAdvanceUnit(u);
    return true;
}

// Carriers near the enemy unload; a unit that has come far stops short of
// the enemy. True when one of them ended the step.
bool UnloadOrStop(int u, int nd2) {
    UnitRecord& r = gUnit[u];
    if (!gAiPhase.computerSide) return false;
    const uint8_t cat = ClassCategoryOf(r.unitClass);
    const bool boat = r.unitClass == kLandingBarge || r.unitClass == kAssaultBoat;
    if (!boat && r.passenger >= 0 &&
        ((cat == kCatCarrier && nd2 < 8) || (cat == kCatSoft && nd2 < 12))) {
        // A refused unload still counts as activity and ends the step, but the carrier is then
        // neither withdrawn nor held.
        if (UnloadPassenger(u, true, 0, 0, 0) >= 0) {
            AiWithdrawEmptyTransport(u, true);
            AiHold(u);
        }
        CountActivity();
        return true;
    }
    if (!boat && cat == kCatArmour && r.passenger >= 0 && (nd2 < 4 || r.speed == 0)) {
        if (UnloadPassenger(u, true, 0, 0, 0) >= 0) AiHold(u);
        CountActivity();
        return true;
    }
    // Below distance 10 the range test passes whatever the draw; further out it depends on it.
    if (r.hexesMoved > 5 && nd2 < Random(6) + 10 && Random(10) > 3) {
        AiHold(u);
        CountActivity();
        return true;
    }
    return false;
}

// Step 14: choose a target, spot it, assault, fire or move.
void TargetLoop(int u, int dt0) {
    // Each repeat of the loop adds to tries, by a look-out or by at least one fire order, and both
    // are bounded, so the loop ends.
    UnitRecord& r = gUnit[u];
    int tries = 0;
    for (;;) {
        const int seen = CountSeenEnemies(u);
        int score = AiSelectTargets(u, gAiPhase.round);
        int t = r.target;
        int shots = 0, d = 999;
        if (IsUnitTarget(t)) {
            // A target was scored but is not in view: look out, then choose again with what was
            // spotted. After 15 look-outs the unit goes on with the target it has.
            if (score >= 0 && CanSee(u, t, VisionRange(u)) > kUnseen && tries < kMostRetries) {
                UpdateSpotting(u, kSpotLookOut, 0);
                ++tries;
                continue;
            }
            shots = ShotsAvailable(u, 0, false);
            d = UnitDistance(u, t);
            // A hidden unit does not give itself away for a poor target. Zero shots lead to the
            // movement decision and the local t rules out an assault, while r.target stays set for
            // the movement rules.
            if (score < 30 && gLoc[u].hidden) {
                shots = 0;
                score = -1;
                t = -1;
            } else if (gUnit[t].men == 0) {
                r.target = -1;
                // A distance of 222 keeps the emptied target from being assaulted, and the zero
                // score sends the unit on to move.
                d = 222;
                score = 0;
            }
        } else {
            score = -1;
        }
        const int nd2 = NearestEnemyDistance(u);
        if (UnloadOrStop(u, nd2)) return;
        if (ClassCategoryOf(r.unitClass) == kCatInfantry && IsUnitTarget(t) && d < 2 &&
            r.status == kStatusReady && r.suppression < 6 && !gUnit[t].airborne) {
            CloseAssault(u, t, 0);
            TraceStep(6);
            CountActivity();
            return;
        }
        // Fire is given in even rounds, starting with round 0; in odd rounds the unit goes to the
        // movement decision even with a good target.
        if (score < 5 || shots == 0 || gAiPhase.round % 2 != 0 || !IsUnitTarget(r.target) ||
            r.status >= kStatusRetreating) {
            AiMovementDecision(UnitStepView{u, seen, dt0, nd2});
            return;
        }
        const int target = r.target;
        gAiUnitDone = 0;
        // The score is not renewed inside this loop. A score of 12 gives one order before targets
        // are chosen again, while 20 or more keeps firing until another condition fails.
        do {
            FireOrder(u);
            ++tries;
            view::DrawMiniMap(gViewSide);
            if (gFiredThisOrder) UpdateSpotting(u, kSpotFired, 0);
            CountActivity();
            gAiPhase.lastActor = u;
            shots = ShotsAvailable(u, 0, false);
        } while (!gAiUnitDone && r.status < kStatusRetreating && shots > 1 && score >= 20 &&
                 gUnit[target].status < kStatusRetreating && tries < kMostFireOrders &&
                 gUnit[target].suppression < 20);
        // With two or more shots left, a target that is retreating or has suppression of 20 sends
        // the unit back to choose another one.
        if (gAiUnitDone || shots < 2 || r.status >= kStatusRetreating || tries >= kMostFireOrders) {
            TraceStep(7);
            return;
        }
    }
}

} // namespace

void AiUnitRoundStep(int u) {
    const UnitRecord& r = gUnit[u];
    const int nd = NearestEnemyDistance(u);
    const int seen = CountSeenEnemies(u);
    // Read straight after the count, because it is a global that a count for another unit can
    // change.
    const int nearestSeen = gNearestSeenEnemy;
    const int t = r.target;
    // Measured once, to the target held on entry. It stays the same when the target is dropped or
    // replaced later in the step, and is 999 without a usable target.
    const int dt0 = t >= 1 && t <= 1000 && IsUnitSlot(t) ? UnitDistance(u, t) : 999;
    if (!OpeningChecks(u, nd, seen, nearestSeen, dt0)) return;
    TargetLoop(u, dt0);
}

int AiMoveRounds() {
    gAiPhase.round = 0;
    do {
        SalServeQueue();
        gAiPhase.activity = 0;
        gAiPhase.moved = 0;
        for (int u = 0; u < gUnitCount; ++u) {
            AiRefreshEveryTenUnits(u, gAiPhase.side, gAiPhase.mission);
            if (!AiUnitActs(u)) continue;
            view::ServeHotkeys();
            AiUnitRoundStep(u);
        }
        const int last = gAiPhase.lastActor;
        // A positive moved count means lastActor was set in this round, though a unit that fired
        // later may have replaced the one that moved. Zero stands for no actor.
        if (gAiPhase.moved > 0 && last != 0 && gCompSide == 3 && IsUnitSlot(last)) {
            const view::AnimatedOnly animated;
            view::CentreMapOn(gLoc[last].x, gLoc[last].y, 1, gViewSide);
            view::DrawMiniMap(2);
        }
        ++gAiPhase.round;
        // After the fifth round the counter is 5 and activity is still forced, so a sixth round
        // always runs; from then on only real activity brings another, up to 50.
        if (gAiPhase.round < kMinRounds) ++gAiPhase.activity;
        TraceStep(10);
        AiDrawMissionPanel();
    } while (gAiPhase.activity > 0 && gAiPhase.round < kMaxRounds);
    return gAiPhase.round;
}
