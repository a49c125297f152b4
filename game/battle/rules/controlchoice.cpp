/*
 * Sets which sides the computer plays and the phase and tournament flag a battle starts from;
 * BeginControlChoice seeds the generator and fills in the sides, and the Start functions only set
 * the flag or phase.
 */
#include "battle/rules/controlchoice.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "platform/random.h"

namespace {

constexpr uint8_t kPhasePlayerOneTurn = 3, kPhasePlayerTwoBuys = 6;

} // namespace

void BeginControlChoice() {
    SeedRandom();
    if (gEmail.controlSet == 1) {
        gCompSide = gEmail.compSide;
        gSideIsComputer[0] = gEmail.sideIsComputer[0];
        gSideIsComputer[1] = gEmail.sideIsComputer[1];
    } else {
        gSideIsComputer[0] = 0;
        gSideIsComputer[1] = 1;
    }
}

void StartTournamentExchange() {
    gTournamentGame = 1;
    gScenario.phase = kPhaseTournamentStart;
}

void StartTournamentAtThisMachine() {
    // The tournament flag is left as it stands.
    gScenario.phase = kPhasePlayerOneTurn;
}

void StartTwoHumanBattle() {
    gScenario.phase = kPhasePlayerTwoBuys;
    gTournamentGame = 0;
}
