// The rules of a PBEM campaign, two human players on two machines passing
// one campaign back and forth by mail: the phases a saved campaign resumes
// at, the points of each purchase, the length of a battle, the tallies of
// both players after a battle, the end of the campaign and the scores of
// its summary. The session's driver calls them; they draw nothing.
#pragma once

#include <cstdint>

// gCampNum of a PBEM campaign.
constexpr int kPbemCampaignKind = 5;

// The phase a PBEM campaign is saved at (gScenario.phase) names the step the
// next session does, and so which player loads the file.
enum PbemPhase : uint8_t {
    kPbemNewBattle = 0,      // player 1: password, the battle's conditions, map and purchase
    kPbemFirstDeploys = 1,   // player 1 deploys
    kPbemSecondBuys = 2,     // player 2: password, purchase and deployment
    kPbemFirstTurn = 3,      // player 1's part of a turn (turn 0: password and opening)
    kPbemSecondTurn = 4,     // player 2's part of a turn; the turn advances
    kPbemFinished = 8,       // the final summary, for either player
    kPbemSecondCore = 11,    // player 2 sets his password and buys his core force
    kPbemFirstRecovers = 12, // player 1: report, summary and his side's recovery
    kPbemBattleOver = 13,    // player 2: scoring, tallies, date, end tests and recovery
};

// A player who types a wrong password this many times ends the session with
// nothing saved.
constexpr int kPbemPasswordTries = 3;
// The year a PBEM campaign takes when its battles reach the battle limit;
// like every year from 1947 on it marks the campaign as over.
constexpr int kPbemLimitYear = 49;
// The most points a purchase may be given (gAllowed counts in 16 bits).
constexpr int32_t kMostPurchasePoints = 65000;
// Player 2's points when his force already outvalues what the battle gives
// him.
constexpr uint16_t kOutvaluedForcePoints = 100;

// What a new PBEM campaign clears beyond what every new campaign clears
// (the forces, the battles fought, the spent points): player 1's password,
// which he sets after his core purchase; no side for the computer; the
// campaign kind; timed objectives off with their counters; the money of
// both sides; the battles fought on the map; and no forced result waiting.
void ClearPbemCampaignFields();
// Both players are human: no side for the computer (gCompSide 2, neither
// gSideIsComputer flag), and the file's control block says so, so that a
// loaded PBEM campaign takes its players from its file and never from the
// game played before it in the same program.
void SetPbemCampaignPlayers();

// Player 2's battle points in percent of player 1's force value, by player
// 2's mission: assault 278, advance 200, delay 50, defend 36.
extern const uint16_t gMissionPointFactor[4];
// The factor of a mission; a mission outside the table (a damaged file)
// counts as an even fight, 100.
uint16_t MissionPointFactor(int mission);

// Player 2's purchase points for a battle, from the values of both forces
// (`firstValue` player 1's, `secondValue` player 2's) and the missions. A
// meeting battle (both "Advance") gives player 1's value, any other battle
// that value times player 2's mission factor over 100; what his force is
// already worth is taken off, and a force worth more than that gets 100.
// Counted in 32 bits and kept within 0..65000 (a 16-bit product would wrap
// for an assault against a force of about 23,500 and more).
uint16_t PbemBattlePoints(int32_t firstValue, int32_t secondValue, int firstMission,
                          int secondMission);
// Sets player 2's purchase for the battle on the map: gAllowed from both
// forces' values and the missions (PbemBattlePoints), nothing spent, no
// mines bought.
void SetPbemBattlePoints();

// Player 1's points for his core force at the start: the campaign's first
// purchase points for the start year (kept within 0..65000, also for the
// start years before 1937 the set-up allows), or preference slot 80 when it
// is set.
uint16_t PbemFirstCorePoints();
// Player 2's points for his core force: what player 1's core force cost,
// kept within 0..65000.
uint16_t PbemSecondCorePoints();

// The length of a new battle in turns: RollDie(5) + Random(5) + Random(5) +
// 23, 24..36.
int RollPbemGameLength();

// With `flag` not 0, counts player 1's last result (gScenario.resultLevel[0],
// -2..2) into the tallies of both players: his victory is the other's
// defeat of the same kind, and a draw counts for both. Any other result, or
// flag 0, counts nothing.
void TallyCampaignResult(int flag);

// Ends the campaign (year kPbemLimitYear) once its battles reach the battle
// limit, whatever the date.
void EndPbemCampaignAtBattleLimit();
// After a scored battle: the date moves on by the campaign's step (past the
// end date or 1946 the campaign is over), then the battle limit is tested.
void AdvancePbemCampaignDate();
// True once the date or the battle limit has ended the campaign.
bool PbemCampaignOver();

// A player's campaign score: 5 for each decisive victory, 4 for each
// marginal victory, 3 for each draw, 2 for each marginal defeat and 1 for
// each decisive defeat of his tallies (a 16-bit sum).
int16_t PbemCampaignScore(int side);
// The final verdict of the two scores: "- Player 1 Wins!", "- A draw" or
// "- Player 2 Wins!".
const char* PbemCampaignVerdict();

// A player's turn that ended with a forced result (gForcedResult above 0)
// ends the battle: the turn jumps to the game length and the result waits
// in the scenario header across the save, for player 2's session that
// scores the battle.
void HoldForcedResult();
// Before the battle is scored: a result held across the save goes back into
// gForcedResult and leaves the header. True when one was held.
bool TakeHeldForcedResult();
// After the battle was scored: a held result and gForcedResult are cleared.
void ClearForcedResult();
