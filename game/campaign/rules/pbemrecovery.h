// A PBEM campaign's care of one side's core force between two battles:
// morale from the battle's result, experience bought with the points the
// battle earned, new costs, the leaders' ratings and merit, and the
// formation commanders' promotions. Each player's side recovers on its own,
// when his part of the campaign comes round; the result is not counted here
// (the PBEM campaign keeps its own tallies).
#pragma once

// Updates side 0 or 1 (any other side changes nothing) from that side's
// victory level in the battle just fought. The improvements and promotions
// are announced through the battle view as they happen; the screen around
// them is laid out and drawn by the caller.
void ApplyBetweenBattleRecovery(int side);
