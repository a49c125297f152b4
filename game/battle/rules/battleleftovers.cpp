#include "battle/rules/battleleftovers.h"

#include "ai/rules/goalhex.h"
#include "battle/rules/deploybands.h"
#include "battle/rules/forcestate.h"
#include "campaign/rules/pickdraws.h"
#include "combat/rules/bombardment.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/smoke.h"
#include "data/battlestate.h"
#include "data/purchasetables.h"
#include "mapgen/rules/mapgenstate.h"
#include "orders/rules/occupancy.h"
#include "purchase/rules/purchasestate.h"

#include <cstring>

void ResetBattleLeftovers() {
    // EXIT GAME hides the report of the battle left that way, and only a
    // human's orders phase clears it: a battle the computer finishes after
    // it would end without its report.
    gQuitBattle = 0;
    gGameAbandoned = 0;
    gMenuRequested = 0;
    gPbemTurnSuspended = 0;
    gHqMenuUnit = -1;
    gUndoMoveUnit = -1;
    gMapBusy = 0;
    // The last shot's range, ammunition and switches; the impacts that later
    // rounds fall around or move off.
    ClearCombatFlags();
    gPreviousImpactX = gPreviousImpactY = 0;
    gFirstImpactX = gFirstImpactY = 0;
    gExplosionQueueCount = 0;
    // The computer's deployment band and objective focus feed its opening
    // artillery plan; a battle deployed otherwise (loaded, or by a player)
    // must not plan from the last battle's band.
    for (int side = 0; side < 2; ++side) {
        gDeployBandTop[side] = gDeployBandBottom[side] = 0;
        gObjectiveFocus[side] = 0;
    }
    // The map view's redraw of a river-crossing map asks the river's width
    // and keeps it for the maps drawn again in that view; a later battle's
    // map asks (or rolls) its own.
    gRiverWidthPreset = -1;
    // The units counted per hex for the movement price, which reads the
    // counts without counting again: the computer's first paths of a battle
    // would be priced by where the last battle's units stood.
    std::memset(gOccupancy, 0, sizeof gOccupancy);
    NoteOccupancyWritten();
}

void ResetBattleSetupSwitches() {
    gForceBroken[0] = gForceBroken[1] = 0;
    ResetGoalHexes();
    gMineBuy = 0;
    // A nation's purchase script leaves its last garrison flag behind, which
    // the new battle's first bought units would take.
    ResetPurchaseState();
}

void ResetNewBattleLeftovers() {
    ResetBattleLeftovers();
    ResetBattleSetupSwitches();
    gWideRiver = 0;
    gBeach = 0;
    // The location pick's outputs and the record of the options the last
    // map was made with, whose winter mark the purchase scripts read: a
    // battle whose map is not generated (a scenario, a prepared battle)
    // would buy for the last battle's winter.
    ResetBattleLocation();
}
