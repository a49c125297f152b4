#include "campaign/rules/specialbattle.h"

#include "data/campaigntables.h"

// No special battle until the roll is built.
int RollSpecialBattle(SpecialBattleBriefing) {
    gSpecialBattle = 0;
    return 0;
}
