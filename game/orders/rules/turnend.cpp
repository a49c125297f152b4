#include "orders/rules/turnend.h"

#include <cstdint>

#include "battle/rules/battleend.h"
#include "data/battlestate.h"
#include "data/scenario.h"

namespace {

constexpr uint8_t kSide0Turn = 3, kSide1Turn = 4; // the scenario phases of the sides' turns
constexpr uint8_t kLastTurn = 99;                 // a battle at this turn is over

} // namespace

void HandOverPbemTurn(int side) {
    gScenario.phase = side == 0 ? kSide1Turn : kSide0Turn;
}

void LeaveOrdersTurn(int side, bool pbem) {
    if (pbem) {
        gScenario.phase = side == 0 ? kSide0Turn : kSide1Turn;
        gPbemTurnSuspended = 1;
    }
    gQuitBattle = 0;
    if (!pbem) {
        gScenario.turn = kLastTurn;
        gQuitBattle = 1;
    }
    gTurnEnded = 0;
}

void ForceBattleResult(int result) {
    gForcedResult = int8_t(result);
    gScenario.turn = kLastTurn;
}
