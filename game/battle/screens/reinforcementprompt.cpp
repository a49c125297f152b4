#include "battle/screens/reinforcementprompt.h"

#include "battle/rules/reinforcements.h"
#include "data/unitrecord.h"
#include "platform/text.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"

void EditReinforcementData(int unit) {
    if (!IsLiveUnit(unit)) return;
    const int16_t turn = PromptNumber(kMessagePane, "Reinforcement turn (Max 50, 0 clears) : ");
    if (turn == kPromptCancelled) {
        ClearTextPane();
        return;
    }
    int16_t chance = kMaxReinforcementChance;
    if (turn > 0) {
        chance = PromptNumber(kMessagePane, "Chance of arrival (10..100) : ");
        if (chance == kPromptCancelled) {
            ClearTextPane();
            return;
        }
    }
    StoreReinforcementData(unit, turn, chance);
    ClearTextPane();
}
