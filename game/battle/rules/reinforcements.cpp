/*
 * A reinforcement waits as long as its reinforceTurn is not 0, and the functions here pass that
 * state along. StoreReinforcementData sets it with the chance and entry hex,
 * HideReinforcementsAtStart takes the waiting units off the map, and ArriveReinforcements tests
 * them against the current turn and brings them in. Carried units follow their carrier through the
 * passenger links: they get its turn while waiting and are released by ArrivePassengers, never
 * tested on their own.
 */
#include "battle/rules/reinforcements.h"

#include "combat/rules/fireplanunits.h"

#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitplaces.h"
#include "data/unitrecord.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

// The first carried unit and at most 12 more.
constexpr int kMaxChain = 13;
// A transport whose auxStatus has this value keeps its passengers in UnloadSidePassengers.
constexpr uint8_t kFixedAuxiliary = 2;

void ClearFormationReaction(int unit) {
    const int f = gUnit[unit].formation;
    if (IsFormationSlot(f)) gForm[f].reactTurn = 0;
}

// Called after BringIn, which clears the turn but leaves reinforceX and reinforceY, so the entry
// hex can still be shown.
void AnnounceArrival(int unit) {
    const UnitRecord& u = gUnit[unit];
    view::CentreMapOn(u.reinforceX, u.reinforceY, 1, u.side);
    view::ClearMessages();
    if (u.offMapClass == 1)
        ShowMoveMessage(14, 4, kMoveMessageInk, "OFF MAP Reinforcement unit %s%d> %.15s arrives",
                        FormationLetters(u.formation), u.formPosition, u.name);
    else
        ShowMoveMessage(14, 4, kMoveMessageInk, "Reinforcement unit %s%d> %.15s arrives at %d,%d",
                        FormationLetters(u.formation), u.formPosition, u.name, u.reinforceX,
                        u.reinforceY);
    view::Refresh();
    view::Wait(1000);
}

// Places an arriving unit, or keeps an off-map one off the map. The turn is
// cleared first so the unit is not tested again.
void BringIn(int unit) {
    UnitRecord& u = gUnit[unit];
    ObjectLocation& at = gLoc[unit];
    u.reinforceTurn = 0;
    if (u.offMapClass == 1) {
        at.x = at.y = -1;
        NoteUnitPlaced(unit);
        return;
    }
    PlaceObject(unit, u.reinforceX, u.reinforceY);
    u.offMapNow = 0;
    u.dugIn = 0;
    at.hidden = 1;
    // In a prepared scenario the arriving unit's formation keeps its reactTurn.
    if (gScenario.preparedScenario != 1) ClearFormationReaction(unit);
    ArrivePassengers(unit);
}

} // namespace

void SetReinforcementTurnChain(int unit, int turn) {
    if (!IsBattleUnit(unit)) return;
    gUnit[unit].reinforceTurn = uint8_t(turn);
    int carried = gUnit[unit].passenger;
    // The bound ends the walk even if the passenger links form a loop; otherwise it stops at the
    // first link that is no battle unit.
    for (int i = 0; i < kMaxChain && IsBattleUnit(carried); ++i) {
        gUnit[carried].reinforceTurn = uint8_t(turn);
        carried = gUnit[carried].passenger;
    }
}

ReinforcementAnswer ReinforcementFromAnswers(int turnAnswer, int chanceAnswer) {
    ReinforcementAnswer result;
    if (turnAnswer <= 0) return result;
    // Answers of 60 and 5 store turn 50 and chance 100, while 3 and 40 are kept as they are. Both
    // limits fit the unit's one-byte fields.
    result.turn = std::min(turnAnswer, kMaxReinforcementTurn);
    result.chance = kMaxReinforcementChance;
    if (chanceAnswer >= kMinReinforcementChance)
        result.chance = std::min(chanceAnswer, kMaxReinforcementChance);
    return result;
}

void StoreReinforcementData(int unit, int turn, int chance) {
    if (!IsBattleUnit(unit)) return;
    const ReinforcementAnswer answer = ReinforcementFromAnswers(turn, chance);
    UnitRecord& u = gUnit[unit];
    const ObjectLocation& at = gLoc[unit];
    u.reinforceTurn = uint8_t(answer.turn);
    u.reinforceChance = uint8_t(answer.chance);
    // A cleared entry keeps no entry hex.
    u.reinforceX = answer.turn ? uint8_t(at.x) : 0;
    u.reinforceY = answer.turn ? uint8_t(at.y) : 0;
    // Only the turn goes down the chain; carried units get neither chance nor entry hex, since
    // they arrive with their carrier. A cleared entry sends 0 and so clears their turns as well.
    SetReinforcementTurnChain(unit, answer.turn);
}

void HideReinforcementsAtStart() {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        // Units held off the map without a turn leave the map here too, but the waiting state
        // below is set only for those with a turn.
        if (u.offMapNow == 1 || u.offMapClass == 1) RemoveObject(unit);
        if (u.reinforceTurn == 0) continue;
        RemoveObject(unit);
        u.offMapNow = 1;
        u.dugIn = 0;
        gLoc[unit].hidden = 1;
        SetReinforcementTurnChain(unit, u.reinforceTurn);
    }
}

void ArriveReinforcements(int side) {
    if (gEditorMode == 1) return;
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        // Carried units are passed over, as BringIn releases them together with their carrier.
        if (u.inUse != 1 || u.side != side || u.carrier >= 0) continue;
        // The turn is the earliest one, not the only one: a unit due on turn 5 whose roll fails
        // stays unchanged and is rolled for again when this runs on turn 6.
        if (u.reinforceTurn == 0 || u.reinforceTurn > gScenario.turn) continue;
        if (Random(100) >= u.reinforceChance) continue;
        BringIn(unit);
        if (!ComputerPlaysSide(side)) AnnounceArrival(unit);
    }
    RefreshUnitTagMarkers();
}

void ArrivePassengers(int unit) {
    if (!IsBattleUnit(unit)) return;
    int carried = gUnit[unit].passenger;
    if (!IsBattleUnit(carried)) return;
    gUnit[carried].reinforceTurn = 0;
    gUnit[carried].offMapNow = 0;
    gLoc[carried].hidden = 1;
    carried = gUnit[carried].passenger;
    // One pass fewer than kMaxChain because the first carried unit was handled above: 1 + 12 makes
    // the same 13 that SetReinforcementTurnChain reaches.
    for (int i = 0; i < kMaxChain - 1 && IsBattleUnit(carried); ++i) {
        gUnit[carried].offMapNow = 0;
        gUnit[carried].reinforceTurn = 0;
        ClearFormationReaction(carried);
        carried = gUnit[carried].passenger;
    }
}

void UnloadSidePassengers(int side) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        const ObjectLocation& at = gLoc[unit];
        if (u.inUse == 0 || u.side != side || u.carrier >= 0 || u.motorised == 0) continue;
        if (u.status >= kStatusAbandoned || u.offMapNow != 0) continue;
        // Units off the map have coordinates of -1, so the hex is checked as well as offMapNow
        // before anything is unloaded onto it.
        if (at.x < 0 || at.y < 0 || at.x >= gMaxX || at.y >= gMaxY) continue;
        if (u.passenger < 0 || u.reinforceTurn != 0 || u.auxStatus == kFixedAuxiliary) continue;
        UnloadPassenger(unit, false, 0, 0, -1);
    }
}
