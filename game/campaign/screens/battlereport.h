// The end of every battle: the scoring of the map and of both forces, and
// the BATTLE REPORT that shows the losses, the scores and the result and
// lets the players look at their units and the map before the result text.
#pragma once

struct BattleResultReport;

// Scores the battle by rule and shows its report; nothing when the game was
// abandoned (gGameAbandoned).
void ScoreBattle();
// The report of a battle scored before: decides it by rule (the bonus
// points, the victory levels) and shows it until Continue, then the result
// text. Shows nothing when a player left the battle (gQuitBattle) and the
// cheat setting is off.
void ShowBattleReport();
// Shows what the rules' scoring (ScoreBattleResult) or deciding
// (DecideBattleResult) of a battle reported: the report, when it was
// decided, until Continue, then the result text.
void ShowBattleResult(const BattleResultReport& report);
