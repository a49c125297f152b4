// Special battles: after a battle of a generated or long campaign the enemy
// may strike back at once, or the player may be offered an attack without
// refitting, on the same date against the same opponent.
#pragma once

// The briefing's button that declines a special battle ("Do not attack").
constexpr int kSpecialBattleDeclined = 2;

// Rolls whether a special battle follows the battle just fought: its kind
// (also in gSpecialBattle), or 0 when none does.
int RollSpecialBattleKind();
// The player's answer to the briefing of the special battle of kind `kind`
// (the button pressed): declined, none follows (0); else its missions are
// set (1).
int TakeSpecialBattle(int kind, int button);
