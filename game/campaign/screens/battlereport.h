// The end of every battle: the scoring of the map and of both forces, and
// the BATTLE REPORT that shows the losses, the scores and the result and
// lets the players look at their units and the map before the result text.
#pragma once

// Scores the battle and shows the report; nothing when the game was
// abandoned (gGameAbandoned).
void ScoreBattle();
// The report of the scored battle: adds the bonus points, decides the
// victory levels and shows them until Continue, then the result text.
// Shows nothing when a player left the battle (gQuitBattle) and the cheat
// setting is off.
void ShowBattleReport();
