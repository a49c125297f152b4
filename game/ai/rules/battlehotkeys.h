// The keys a player may press while the computer plays, and the small
// routines of the computer's turn that keep the screen alive.
#pragma once

// Serves the battle hotkeys while the rules work without waiting for input.
void ServeBattleHotkeys();
// Draws the side's mission panel and presents the screen for every tenth
// unit the computer examines.
void AiRefreshEveryTenUnits(int unit, int side, int mission);
// An empty hook the computer's turn calls with its step numbers.
void TraceStep(int step);
