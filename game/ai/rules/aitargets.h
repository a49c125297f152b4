// The computer's choice of a direct-fire target for one of its units, and of
// the victory objective the unit moves towards.
#pragma once

#include <cstdint>

// AiPickObjective's answer when the unit has no objective to move to now.
constexpr int kNoObjective = 222;

// What the target choice asks of the fire rules: the hit chance of a slot
// and whether the rounds the slot would choose can defeat the target. The
// game uses the fire rules themselves; a test answers with its own.
struct TargetFireRules {
    int (*hitChance)(int firer, int weapon, int target, int range, int slot) = nullptr;
    int (*chooseAmmoType)(int firer, int slot, int target, uint8_t* penetrates,
                          int location) = nullptr;
};
// Installs the answers; a member left null (or a default table) uses the
// fire rules.
void SetTargetFireRules(const TargetFireRules& rules);

// Scores every enemy the firer sees and can engage in this round of the
// computer's move loop (counted from 0), makes the best one the firer's
// target (the lowest unit index on equal scores) and returns its score.
// With no enemy scoring 0 or more the target becomes -1 and the result is -1.
int AiSelectTargets(int firer, int round);
// True when one of the unit's weapons (switched on or not) is an anti-tank
// guided missile.
bool HasAntiTankMissile(int unit);
// The objective 0..20 the unit moves towards now: the nearest one the enemy
// holds that is worth 20 or more, or kNoObjective. In a generated battle it
// also ends the unit's march when the march is over, and holds attacking
// units back in the opening turns while their objective is far.
int AiPickObjective(int unit);
