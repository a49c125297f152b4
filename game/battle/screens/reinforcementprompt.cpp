#include "battle/screens/reinforcementprompt.h"

#include "battle/rules/reinforcements.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/text.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"

namespace {

constexpr int kLastReinforcementTurn = 50;
constexpr int kSureChance = 100;

} // namespace

ReinforcementAnswer ReinforcementFromAnswers(int turnAnswer, int chanceAnswer) {
    ReinforcementAnswer result;
    if (turnAnswer <= 0) return result;
    result.turn = turnAnswer > kLastReinforcementTurn ? kLastReinforcementTurn : turnAnswer;
    result.chance = kSureChance;
    if (chanceAnswer > 9) result.chance = chanceAnswer > kSureChance ? kSureChance : chanceAnswer;
    return result;
}

void EditReinforcementData(int unit) {
    if (!IsLiveUnit(unit)) return;
    const int16_t turn = PromptNumber(kMessagePane, "Reinforcement turn (Max 50, 0 clears) : ");
    if (turn == kPromptCancelled) {
        ClearTextPane();
        return;
    }
    int16_t chance = kSureChance;
    if (turn > 0) {
        chance = PromptNumber(kMessagePane, "Chance of arrival (10..100) : ");
        if (chance == kPromptCancelled) {
            ClearTextPane();
            return;
        }
    }
    const ReinforcementAnswer answer = ReinforcementFromAnswers(turn, chance);
    UnitRecord& u = gUnit[unit];
    const ObjectLocation& loc = LocationOf(unit);
    u.reinforceTurn = uint8_t(answer.turn);
    u.reinforceChance = uint8_t(answer.chance);
    u.reinforceX = answer.turn ? uint8_t(loc.x & 0xff) : 0;
    u.reinforceY = answer.turn ? uint8_t(loc.y & 0xff) : 0;
    SetReinforcementTurnChain(unit, answer.turn);
    ClearTextPane();
}
