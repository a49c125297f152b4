// One battle of a campaign from its preparation to its last turn: the
// length, the opponent, the circumstances and the rebuild before it, the
// map, both purchases and the placement (phase 0), the deployments of both
// sides (phases 1 and 2) and the alternating turns (phases 3 and 4). Each
// part starts at the phase the scenario header holds, so a saved campaign
// goes on where it stopped.
#pragma once

// The campaign phases a saved game records.
constexpr int kCampaignNewBattle = 0;
constexpr int kCampaignPlayerDeploys = 1;
constexpr int kCampaignComputerDeploys = 2;
constexpr int kCampaignPlayerTurn = 3;
constexpr int kCampaignComputerTurn = 4;
constexpr int kCampaignBattleScored = 5;

// Phase 0: prepares the next battle up to the placement of both forces and
// moves on to phase 1. False when player 1 left the purchase.
bool PrepareCampaignBattle();
// Phases 1 to 4: the deployments, the digging in and the turns until the
// battle ends. False when player 1 left the battle (gQuitBattle set when he
// left during the turns): nothing is scored.
bool FightCampaignBattle();
