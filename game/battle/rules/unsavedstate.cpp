#include "battle/rules/unsavedstate.h"

#include "ai/rules/goalhex.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/scenario.h"

namespace {

// The phases in which player 2 deploys or gives his orders.
bool PlayerTwoActs(int phase) {
    return phase == 1 || phase == 4 || phase == 10;
}

} // namespace

uint8_t LoadedViewSide() {
    switch (gCompSide) {
    case 0:
        return 1;
    case 2:
        return PlayerTwoActs(gScenario.phase) ? 1 : 0;
    default:
        return 0;
    }
}

void RestoreUnsavedBattleState() {
    // A copy outside 0..3 (a damaged file) leaves the caller's choice.
    if (gEmail.controlSet == 1 && gEmail.compSide <= 3) gCompSide = gEmail.compSide;
    // The players' computer flags decide whether a PBEM game's file is
    // scrambled and how the air missions of each side fly: they come from
    // the file too, never from the game played before.
    if (gEmail.controlSet == 1)
        for (int p = 0; p < 2; ++p)
            gSideIsComputer[p] = gEmail.sideIsComputer[p] != 0 ? 1 : 0;
    gViewSide = LoadedViewSide();
    ResetGoalHexes();
}
