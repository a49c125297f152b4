#include "battle/rules/battleleftovers.h"

#include "battle/rules/deploybands.h"
#include "combat/rules/bombardment.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/smoke.h"
#include "data/battlestate.h"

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
}
