#include "battle/rules/endofturn.h"

#include "battle/rules/ammoresupply.h"
#include "battle/rules/commandlinks.h"
#include "battle/rules/demolitionclearing.h"
#include "battle/rules/minedetection.h"
#include "battle/rules/turncounters.h"
#include "battle/rules/turnscore.h"
#include "battle/rules/wrecks.h"
#include "combat/rules/airlandings.h"
#include "combat/rules/counterbattery.h"
#include "combat/rules/firemissions.h"
#include "combat/rules/landingcasualties.h"
#include "combat/rules/morale.h"
#include "combat/rules/rout.h"
#include "combat/rules/smoke.h"
#include "combat/rules/spotting.h"
#include "data/battleview.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/mines.h"

namespace {

// Smoke drifts from the third turn on.
constexpr int kFirstSmokeDriftTurn = 3;
constexpr int kAllUnits = -1;

// A unit on the map that can still act: men left, Ready or Pinned.
bool IsActingUnit(const UnitRecord& u) {
    return u.inUse && u.men > 0 && u.offMapNow == 0 &&
           (u.status == kStatusReady || u.status == kStatusPinned);
}

// Reinforcements that have not arrived stay off the map for the rest of the
// end of turn.
void HoldBackReinforcements() {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (IsActingUnit(u) && u.reinforceTurn > 0) u.offMapNow = 1;
    }
}

// The last look round of every unit on the map, both sides.
void LookOutAndSearch() {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (!IsActingUnit(gUnit[unit])) continue;
        UpdateSpotting(unit, kSpotLookOut, 1);
        DetectMines(unit);
    }
}

} // namespace

void EndOfTurn(int side) {
    const int other = 1 - side;
    HoldBackReinforcements();
    view::LayOutScreen();
    ProcessAirLandings(side);
    ResolveLandingCasualties(side);
    // The map draws no cursor while the turn's aftermath plays out.
    view::SetCursorHidden(1);
    MoraleRecovery(side);
    OverrunAbandonedVehicles();
    UpdateWreckEffects();
    DrownUnitsInDeepWater();
    if (gScenario.turn >= kFirstSmokeDriftTurn) DriftSmoke();
    // The artillery and air missions of the side about to move that are due.
    RunBombardmentPhase(other);
    CounterBatteryFire(side);
    SurrenderPhase(side);
    RoutPhase(side, kAllUnits);
    EngineersClearMines(side);
    EngineersClearDragonTeeth(side);
    EngineersClearWire(side);
    ResolveDemolitions(side);
    UpdateCommandLinks(side);
    ResupplyFromAmmoCarriers(side);
    ShowTurnScore(side);
    HalveSavedShots(side);
    ResetFireCounters(other);
    ResetUnitTurnCounters(other);
    LookOutAndSearch();
    view::SetCursorHidden(0);
}
