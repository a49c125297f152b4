#include "battle/screens/reinforcementprompt.h"

#include "battle/rules/reinforcements.h"
#include "data/unitrecord.h"
#include "platform/text.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"

void EditReinforcementData(int unit) {
    if (!IsLiveUnit(unit)) return;
    // Esc at either prompt leaves the unit's reinforcement data as it was:
    // only a typed 0 clears it, so a player backing out of the prompt does
    // not lose the turn, chance and entry hex he set before.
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
