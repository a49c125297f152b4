// Stand-ins for the scoring of a battle and its report until they are
// built: the battlefield as the battle left it, under a "Battle over" pane.
#pragma once

// Scores the battle and shows the report; nothing when the game was
// abandoned (gGameAbandoned).
void ScoreBattle();
// The whole battlefield with its objectives and units, and a "Battle over"
// pane until a key or click.
void ShowBattleReport();
