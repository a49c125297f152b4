// A small battle for the computer opponent's judgements: the combat fixture's
// cleared 40 x 40 map, no objectives, a generated battle, and the fire
// rules' answers (hit chance, whether the rounds defeat the target) taken
// from tables the test fills.
#pragma once

#include "combat/tests/combattestsupport.h"

class AiTest : public CombatTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A unit of the side and class at (x, y), shown to the enemy, with no
    // march hex.
    int AiUnit(int side, int unitClass, int x, int y);
    // The observer sees the target.
    static void See(int observer, int target);
    // Objective i at (x, y) with its value and owner side.
    static void Objective(int i, int x, int y, int value, int owner);
    // The hit chance every slot of a firer gets against the target (0 when
    // not set), and whether its rounds defeat the target's armour.
    static void SetHitChance(int target, int chance);
    static void SetHitChance(int target, int slot, int chance);
    static void SetDefeats(int target, bool defeats);
    // A weapon in cache slot `slot` of the class and range, in a usable
    // slot of the unit with HE rounds.
    static void Give(int unit, int slot, int weaponSlot, int weaponClass = 1, int range = 10);
};
