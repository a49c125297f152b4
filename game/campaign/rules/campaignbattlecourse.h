// The phases of a campaign battle and the pieces of its course the
// campaigns share: the map, the new battle's start, the digging in and
// leaving a battle. Each part of the course starts at the phase the scenario
// header holds, so a saved campaign goes on where it stopped.
#pragma once

// The campaign phases a saved game records.
constexpr int kCampaignNewBattle = 0;
constexpr int kCampaignPlayerDeploys = 1;
constexpr int kCampaignComputerDeploys = 2;
constexpr int kCampaignPlayerTurn = 3;
constexpr int kCampaignComputerTurn = 4;
constexpr int kCampaignBattleScored = 5;

// A turn above it: a player left the battle.
constexpr int kLastCampaignTurn = 98;
// True when a player left the battle (the turn above the last).
bool CampaignBattleLeft();
// Player 1 leaves the battle (a failed password counts as leaving it).
void LeaveCampaignBattle();

// The battle's map from its region, as a new single battle makes it, with
// the objectives shown: the wind, the map sides and the map; with
// `lengthBonus` the battle's length grows by the region's bonus first.
void MakeCampaignMap(bool lengthBonus);

// Phase 0 of a new battle before the campaign decides it: the state a game
// saved here would resume from logged, the last battle's switches reset, a
// fresh length and no place name yet.
void ReadyNewCampaignBattle();
// Both sides dig in before the first turn. In a battle whose forces a
// campaign battle file placed (`prepared`) only a side a human plays digs
// in (the file placed the computer's), and every unit shows its side and
// damage.
void DigInBeforeFirstTurn(bool prepared);
// The computer plays player 1 too when the campaign runs without a player.
bool ComputerPlaysBoth();
