#include "campaign/rules/specialbattle.h"

#include "data/campaigntables.h"
#include "data/scenario.h"
#include "platform/random.h"

namespace {

constexpr int kStrikeBack = 1;   // the enemy strikes back: player 1 delays
constexpr int kAttackAtOnce = 2; // an attack without refit, which may be declined
constexpr int kBaseChance = 15;  // in a hundred, before the difficulty's bonus

// The easier levels throw in fewer special battles: a die vetoes most of
// them. The harder levels are never vetoed.
bool VetoedByDifficulty(int difficulty) {
    switch (difficulty) {
    case -3:
        return RollDie(4) > 1;
    case -2:
        return RollDie(3) > 1;
    case -1:
        return RollDie(3) > 2;
    case 0:
        return RollDie(5) > 4;
    default:
        return false;
    }
}

// Hard and Harder add to the chance; Hardest gets no bonus.
int DifficultyBonus(int difficulty) {
    if (difficulty == 1) return 2;
    if (difficulty == 2) return 5;
    return 0;
}

} // namespace

int RollSpecialBattleKind() {
    // Two special battles never follow each other.
    if (gSpecialBattle > 0) {
        gSpecialBattle = 0;
        return 0;
    }
    const int difficulty = gScenario.difficulty;
    if (VetoedByDifficulty(difficulty)) {
        gSpecialBattle = 0;
        return 0;
    }
    if (Random(100) >= kBaseChance + DifficultyBonus(difficulty)) return 0;
    const int kind = Random(100) < 50 ? kStrikeBack : kAttackAtOnce;
    gSpecialBattle = int16_t(kind);
    return kind;
}

int TakeSpecialBattle(int kind, int button) {
    if (button == kSpecialBattleDeclined) {
        gSpecialBattle = 0;
        return 0;
    }
    if (kind == kStrikeBack) {
        gScenario.mission[0] = kMissionDelay;
        gScenario.mission[1] = kMissionAdvance;
    } else {
        gScenario.mission[0] = kMissionAdvance;
        gScenario.mission[1] = kMissionDelay;
    }
    return 1;
}
