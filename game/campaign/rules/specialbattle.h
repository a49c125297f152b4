// Special battles: after a battle of a generated or long campaign the enemy
// may strike back at once, or the player may be offered an attack without
// refitting, on the same date against the same opponent.
#pragma once

// Shows the briefing of a special battle kind (1, 2, or 99 for a lost
// headquarters) and answers the button the player pressed (1 or 2).
using SpecialBattleBriefing = int (*)(int code);

// Decides whether a special battle follows the battle just fought, asking
// the player through `briefing`; returns 1 (its kind in gSpecialBattle and
// its missions set) or 0.
int RollSpecialBattle(SpecialBattleBriefing briefing);
