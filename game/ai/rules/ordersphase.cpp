#include "ai/rules/ordersphase.h"

#include "ai/rules/aitransports.h"
#include "ai/rules/artilleryplan.h"
#include "ai/rules/bombardplan.h"
#include "ai/rules/counterbattery.h"
#include "ai/rules/demolitionorders.h"
#include "ai/rules/enemyscan.h"
#include "ai/rules/goalhex.h"
#include "ai/rules/phaseclasses.h"
#include "ai/rules/phasestate.h"
#include "ai/rules/smokeplan.h"
#include "ai/rules/transportpairs.h"
#include "ai/rules/unitorders.h"
#include "ai/rules/waypoints.h"
#include "battle/rules/formationobjective.h"
#include "battle/rules/reinforcements.h"
#include "battle/rules/turnrecorder.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/morale.h"
#include "combat/rules/spottingruns.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/orderservices.h"
#include "platform/debuglog.h"
#include "platform/random.h"
#include "platform/sal.h"

#include <algorithm>

int16_t gAiRepeatCount = 0;
AiPhaseState gAiPhase;

namespace {

constexpr int kLastPlayedTurn = 98;
constexpr int kHeld = 99;
constexpr int kNeverChanged = 98;
constexpr int kPrefAutoRally = 5;
constexpr int kWinter = 2;
constexpr int kFighterBomber = 44;
constexpr int kLandingBarge = 41;
// Rallies of one unit in a row: suppression is gone long before.
constexpr int kMostRallies = 64;

bool OfSide(const UnitRecord& r, int side) {
    return r.inUse && r.side == side;
}

FormationRecord* FormationOf(const UnitRecord& r) {
    return IsFormationSlot(r.formation) ? &gForm[r.formation] : nullptr;
}

// A reaction turn the release may clear: held, but not the value the
// computer never changes.
bool Releasable(const FormationRecord* f) {
    return f && f->reactTurn > 0 && f->reactTurn != kNeverChanged;
}

// Pending reinforcements stay off the map until they arrive.
void MakeReinforcementsAbsent() {
    for (int u = 0; u < gUnitCount; ++u) {
        UnitRecord& r = gUnit[u];
        if (r.inUse && r.men > 0 && !r.offMapNow && r.status <= kStatusPinned &&
            r.reinforceTurn > 0)
            r.offMapNow = 1;
    }
}

// The battle screen the computer's moves are shown on, centred on the map.
void PrepareScreen() {
    view::BeginComputerTurn();
    for (int pane : {3, 1, 4, 0})
        view::FillPane(pane, 0);
    view::RefreshPane(0);
    view::CentreMapOn(gMaxX / 2, gMaxY / 2, 0, gViewSide);
    AiDrawMissionPanel();
    NoteCurrentTime();
}

// The delaying side holds its formations until a turn a little past the
// middle of the battle, or for good.
int DelayReactionTurn(int length) {
    if (Random(99) <= 70) return kHeld;
    const int late = Random(4);
    const int early = Random(2);
    const int turn = int(late - early + 0.555 * length);
    return std::min(turn, int(0.75 * length));
}

} // namespace

// Formation release, one unit at a time: early-release classes free their
// formation at once, armour of an attacking side raises the chance.
void AiReleaseFormations(int side) {
    const int turn = gScenario.turn;
    const int length = gScenario.gameLength;
    for (int u = 0; u < gUnitCount; ++u) {
        const UnitRecord& r = gUnit[u];
        FormationRecord* f = FormationOf(r);
        if (!OfSide(r, side) || !f) continue;
        int chance = gAiPhase.releaseChance;
        if (gAiPhase.attacking && IsEarlyReleaseClass(r.unitClass) && Releasable(f) &&
            r.reinforceTurn == 0)
            f->reactTurn = 0;
        if (gAiPhase.attacking && turn <= 12 && ClassCategoryOf(r.unitClass) == kCatArmour &&
            Releasable(f) && Random(100) > 33) {
            chance = 40;
            if (f->reactTurn == kHeld && turn < 4)
                chance = 10;
            else if (IsArmouredCarClass(r.unitClass) && Random(99) > 60)
                chance = 80;
        }
        if (r.reinforceTurn == 0 && Releasable(f) && Random(100) < chance) {
            if (f->reactTurn < 90 || turn <= 0.75 * length)
                f->reactTurn = 0;
            else if (Random(100) < std::max(3, 110 - f->reactTurn))
                f->reactTurn = 0;
        }
    }
}

int AiRepeatBound() {
    return gScenario.turn > 19 || gWideRiver || gScenario.season == kWinter ? 99 : 3;
}

namespace {

// The computer's formations are always under its control; a human side's
// keep what the player chose.
void TakeComputerFormations() {
    for (int f = 0; f < kMaxFormations; ++f) {
        const FormationRecord& form = gForm[f];
        if (!form.inUse) continue;
        if (form.side == gPassiveSide)
            gFormCon[f] = 0;
        else if ((form.side == 0 && (gCompSide == 0 || gCompSide == 3)) ||
                 (form.side == 1 && (gCompSide == 1 || gCompSide == 3)))
            gFormCon[f] = 1;
    }
}

// Empty transports of the acting side's computer formations drive back.
void WithdrawEmptyTransports() {
    for (int u = 0; u < gUnitCount; ++u) {
        const UnitRecord& r = gUnit[u];
        const uint8_t cat = ClassCategoryOf(r.unitClass);
        if (OfSide(r, gActiveSide) && IsFormationSlot(r.formation) && gFormCon[r.formation] == 1 &&
            !r.airborne && r.reinforceTurn == 0 && !r.offMapNow && r.carrier < 0 &&
            (cat == kCatCarrier || cat == kCatSoft))
            AiWithdrawEmptyTransport(u, false);
    }
}

// Every unit of the side short of Abandoned rallies while it is shaken
// beyond `above` and its leaders keep succeeding.
void RallySide(int side, int above) {
    for (int u = 0; u < gUnitCount; ++u) {
        const UnitRecord& r = gUnit[u];
        if (!OfSide(r, side) || r.status >= kStatusAbandoned) continue;
        // Each rally halves the suppression; the cap ends a rally that
        // succeeds without lowering it.
        for (int rallies = 0; gUnit[u].suppression > above; ++rallies)
            if (LoopCapReached("RallySide", rallies, kMostRallies) || !Rally(u, 0)) break;
    }
}

// Headquarters, observers and a beach battle's landing barges call for
// fire, smoke and bombardments.
void CallForFire() {
    for (int u = 0; u < gUnitCount; ++u) {
        const UnitRecord& r = gUnit[u];
        const FormationRecord* f = FormationOf(r);
        if (!OfSide(r, gActiveSide) || r.men == 0 || r.offMapNow || r.carrier >= 0 || !f ||
            gFormCon[r.formation] != 1 || r.unitClass == kFighterBomber)
            continue;
        const bool caller = f->higherHq == u || f->designatedHq == u ||
                            IsObserverClass(r.unitClass) ||
                            (r.unitClass == kLandingBarge && gBeach);
        if (!caller) continue;
        if (gAiPhase.attacking && RollDie(4) == 1) {
            SetAiFormationObjective(u);
            AiScreenThreatWithSmoke(u);
        }
        AiPlanBombardments(u);
    }
}

} // namespace

bool HoldsMissionCode(int target) {
    return target == 1001 || target == 1002 || target == 1005 || target == 1006;
}

bool IsUnitTarget(int target) {
    return target >= 0 && target < 1000 && IsUnitSlot(target);
}

bool AiHolds(int unit) {
    return gUnit[unit].doneThisTurn != 0;
}

void AiHold(int unit) {
    gUnit[unit].doneThisTurn = 1;
}

bool AiSideHolds() {
    return gAiPhase.mission == kMissionDelay || gAiPhase.mission == kMissionDefend;
}

bool AiUnitActs(int unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return false;
    const UnitRecord& r = gUnit[unit];
    return r.inUse && r.side == gActiveSide && IsFormationSlot(r.formation) &&
           gFormCon[r.formation] == 1 && r.unitClass != kFighterBomber && r.reinforceTurn == 0 &&
           !r.offMapNow && r.carrier < 0;
}

void AiDrawMissionPanel() {
    view::ShowMissionPanel(gAiPhase.side, gAiPhase.mission);
}

void AiRefreshEveryTenUnits(int unit, int side, int mission) {
    if (unit % 10 != 0) return;
    view::ShowMissionPanel(side, mission);
    view::Present();
}

void TraceStep(int) {}

// The computer decides the reaction turn of a formation that is released
// (0) or left to it (99, as every formation is bought); a turn that the
// deployment drew for it and 98 (never changed) stay.
void AiSetReactionTurns(int side) {
    const int mission = gScenario.mission[side];
    const int length = gScenario.gameLength;
    for (int f = 0; f < kMaxFormations; ++f) {
        FormationRecord& form = gForm[f];
        if (!form.inUse || form.side != side || (form.reactTurn != 0 && form.reactTurn != kHeld))
            continue;
        int turn = 0;
        if (mission == kMissionDelay)
            turn = DelayReactionTurn(length);
        else if (mission == kMissionDefend)
            turn = kHeld;
        form.reactTurn = uint8_t(std::max(turn, 0));
    }
}

int AiReleaseChance(int side) {
    int all = 0, theirs = 0;
    for (int i = 0; i < kObjectiveCount; ++i) {
        all += gScenario.objectiveValue[i];
        if (gScenario.objectiveOwner[i] != side) theirs += gScenario.objectiveValue[i];
    }
    const int share = 100 * theirs / std::max(all, 1);
    const int turn = gScenario.turn;
    const int length = gScenario.gameLength;
    if (share >= 33 && share <= 50 && turn >= length / 3) return Random(100) > 90 ? 15 : share;
    const int r = Random(100);
    // The second draw of the rare release is taken only past the middle turn.
    if (r < 5 && share > 50) return turn > length / 2 && Random(100) <= 50 ? 100 : 33;
    if (share >= 75 && share <= 89 && Random(100) < 25) return turn > length / 2 ? 100 : 50;
    if (share >= 90) return share / 2;
    return 0;
}

void AiOrdersPhase(int side, int (*unitOrders)(int unit)) {
    side &= 1;
    // The searches that keep what they saw of the ground look at all of it
    // again once a phase: whatever wrote the tables between phases (the
    // other side's turn, a load) is seen even if it left no mark.
    MarkWholeGroundWritten();
    gAiPhase = AiPhaseState{};
    gAiPhase.unitOrders = unitOrders;
    gAiPhase.side = side;
    gAiPhase.mission = gScenario.mission[side];
    gAiPhase.computerSide = ComputerPlaysSide(side);
    gAiPhase.attacking = SideAttacks(side);
    const int turn = gScenario.turn;

    // 1-3: goal hex, recording, pending reinforcements, counter-battery duty.
    if (gGoalX[side] < 1 || gGoalY[side] < 1) AiChooseGoalHex(side);
    StartTurnRecording(side);
    if (turn > kLastPlayedTurn) return;
    MakeReinforcementsAbsent();
    if (turn == 2 && side == gCompSide) AiAssignCounterBattery(side);

    // 4-5: the screen, the reaction turns, arrivals and spotting flights.
    PrepareScreen();
    if (gAiPhase.computerSide) {
        if (turn == 1 && (gScenario.preparedScenario == 0 || gCampNum > 0))
            AiSetReactionTurns(side);
        ArriveReinforcements(side);
        RunSpottingRuns(side);
    }

    // 6-10: every slot fires; holds cleared; scans, demolitions, releases.
    gSelectedWeaponSlot = 0;
    for (int u = 0; u < gUnitCount; ++u)
        if (OfSide(gUnit[u], side)) gUnit[u].doneThisTurn = 0;
    AiScanForEnemies(side);
    AiDetonateDemolitions(side);
    gAiPhase.releaseChance = AiReleaseChance(side);
    if (gAiPhase.attacking) AiPlanAttackArtillery(side);
    AiReleaseFormations(side);

    // 11-13: the battle screen's state, transport pairs, who acts.
    SalServeQueue();
    view::Wait(5);
    view::ReadyComputerTurnButtons();
    gAiPhase.repeatBound = AiRepeatBound();
    gAiPhase.lengthForRatios = gScenario.gameLength != 0 ? gScenario.gameLength : 30;
    AiPairTransports(side);
    AiPairTransports(side);
    ClearHexMarks();
    gActiveSide = int16_t(side);
    gViewSide = uint8_t(side == int(gCompSide) ? 1 - side : side);
    view::SetTextPane(kViewScreenPane);
    TakeComputerFormations();

    // 14-16: the map is busy; fire, transports, the move rounds.
    AiDrawMissionPanel();
    gMenuRequested = 0;
    gMapBusy = 1;
    for (int sweep = 0; sweep < 2; ++sweep) {
        AiDrawMissionPanel();
        AiFireSweep(FireSweep::A);
    }
    view::Wait(5);
    AiSendTransportsToInfantry(side, gAiPhase.mission);
    WithdrawEmptyTransports();
    AiMoveRounds();

    // 17-18: the computer's rally, then fire again.
    if (ComputerPlaysSide(gActiveSide)) RallySide(side, 5);
    SalServeQueue();
    AiDrawMissionPanel();
    for (int sweep = 0; sweep < 2; ++sweep) {
        AiDrawMissionPanel();
        AiFireSweep(FireSweep::B);
    }

    // 19-21: calls for fire, bombardments, way-points, the automatic rally.
    CallForFire();
    AiShiftBombardTarget(side);
    AiDrawMissionPanel();
    for (int f = 0; f < kMaxFormations; ++f)
        AiFollowWayPoints(f);
    if (gPref[kPrefAutoRally]) RallySide(side, 1);

    // 22: the map is the player's again.
    AiDrawMissionPanel();
    gMapBusy = 0;
    view::EndComputerTurn();
}
