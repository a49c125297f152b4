// The score of a battle that has ended: victory objectives held plus the
// value of the enemy's losses, the loss records of the battle and of the
// campaign (in the scenario header), the bonus points added for the report,
// and the victory level of each player.
#pragma once

#include <cstdint>

// Player 1's victory levels: -2 decisive defeat .. 2 decisive victory.
constexpr int kDecisiveVictory = 2;
constexpr int kMarginalVictory = 1;
constexpr int kDraw = 0;
// The generic result text of a level is this code plus the level.
constexpr int kResultTextDraw = 1003;

// Scores the ended battle into the scenario header: the two standard
// scores, the men and units lost in the battle and, added, in the
// campaign. Abandoned units of the side that does not lead on objectives
// are destroyed first. A result forced with the cheat setting replaces the
// scores. Clears nothing on screen.
void ScoreBattleRecords();
// The side that leads on objectives: 0 when player 1's objectives are worth
// more than player 2's, else 1 (a tie favours player 2).
int ObjectiveLeader();

// The totals of the report stored over the standard scores: each player's
// score plus the artillery overload points of the other's force and his own
// timed objective points (cleared first when timed objectives are off).
void AddReportBonuses();
// Player 1's victory level from the two totals: decisive above 7.99 times
// the other's, marginal above twice; a draw otherwise. Player 2's level is
// its negation.
int VictoryLevel(uint32_t total1, uint32_t total2);
// Stores both players' levels from the stored totals; a PBEM campaign in its
// phase 12 keeps the levels it has.
void DecideVictoryLevels();
// The level whose generic result text the report ends with: player 2's when
// the computer plays player 1, and outside campaigns with both sides human
// or both computer, player 2's in the driver's phase 9; else player 1's.
int ResultTextLevel();
// The campaign text class of player 1's level: 1 defeat or draw, 2 marginal
// victory, 3 decisive victory.
int CampaignResultClass();

// Clears the per-battle settings of units and formations before the next
// battle: each unit's fire range comes back to its first weapon's range
// (1 for a slot number of 500 or more, 0 without a weapon), rally points and
// the op-fire filters of all unit slots are cleared.
void ResetBattleState();
// Cancels every unit's pending artillery or air mission.
void CancelPendingMissions();

// What the battle report decides as it opens: the units' battle settings
// reset, the pending missions cancelled, the bonuses added and the victory
// levels stored. The standard scores before the bonuses go into
// `standard`, for the report to show.
void DecideBattleReport(uint32_t standard[2]);
// What the scoring of a battle decided, for the battle report to show.
struct BattleResultReport {
    // The battle was scored (false: the game was abandoned, nothing changed).
    bool scored = false;
    // The report was decided and is shown (false when a player left the
    // battle and the cheat setting is off: nothing is shown).
    bool decided = false;
    // The standard scores before the bonuses.
    uint32_t standard[2] = {0, 0};
};
// The ended battle scored: the records scored and, unless a player left the
// battle (with the cheat setting off), its report decided; nothing for a
// game abandoned.
BattleResultReport ScoreBattleResult();
// The report of a battle scored before (a PBEM battle loaded after its
// scoring, a campaign's final report): decided unless a player left the
// battle with the cheat setting off.
BattleResultReport DecideBattleResult();
