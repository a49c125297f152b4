// What the campaign drivers' tests make happen: a special battle following
// a chosen battle (the roll after it scripted so that the enemy strikes
// back, every special battle offered after another battle declined), and
// player 1's force headquarters lost in a battle.
#pragma once

#include "campaign/rules/campaigncourse.h"
#include "campaign/rules/specialbattle.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/random.h"

namespace zrtest {

// Every draw 0: the roll is not vetoed, comes in and is a strike back (as
// do the draws of the refit just before it).
struct ZeroDraws : RandomSource {
    int32_t Below(int32_t) override { return 0; }
};

// The answer to the needs around the special battle's roll when one is to
// follow battle `after` (counted from 1; 0: none follows): the draws
// scripted from the refit of that battle to the roll, the one offered
// taken, any other declined. -1 for a need it does not answer.
inline int AnswerSpecialBattleRoll(int after, const CampaignStep& step) {
    static ZeroDraws zeros;
    switch (step.need) {
    case CampaignNeed::DrawAfterRefit:
        if (after > 0 && gScenario.battlesFought + 1 == after) SetRandomSource(&zeros);
        return -1;
    case CampaignNeed::Summary:
        SetRandomSource(nullptr);
        return -1;
    case CampaignNeed::SpecialBattle:
        SetRandomSource(nullptr);
        return gScenario.battlesFought == after ? 1 : kSpecialBattleDeclined;
    default:
        return -1;
    }
}

// Player 1's force headquarters destroyed, with no crew that bailed out of
// it, as the battle just scored leaves it.
inline void LoseForceHeadquarters() {
    const int hq = FirstUnitOfSide(0);
    if (hq < 0) return;
    gUnit[hq].status = kStatusDestroyed;
    gUnit[hq].crewLink = -1;
}

} // namespace zrtest
