// One battle of a campaign from its preparation to its last turn: the
// length, the opponent, the circumstances and the rebuild before it, the
// map, both purchases and the placement (phase 0), the deployments of both
// sides (phases 1 and 2) and the alternating turns (phases 3 and 4). Each
// part starts at the phase the scenario header holds, so a saved campaign
// goes on where it stopped. Where a person acts the course asks the
// campaign's answers.
#pragma once

class CampaignAnswers;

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

// What each kind of campaign does its own way in the battle loop.
struct CampaignKind {
    // The year that marks the campaign as over.
    int overYear;
    // A new battle before its map, once its length is drawn: as the
    // campaign decides them, the opponent, the missions, the circumstances,
    // the rebuild menu and the air support.
    void (*decideBattle)(CampaignAnswers& answers);
    // Between two battles when no special battle follows: the date moved
    // on and the campaign's end tested.
    void (*advanceDate)();
    // After the scoring, also of a battle scored before a save (may be
    // null).
    void (*afterScoring)(CampaignAnswers& answers);
    // The battle's opening rolls each side's road-avoidance option.
    bool rollsRoadAvoidance = false;
    // Only EXIT in the orders phase leaves a battle: one that player 1's
    // start-of-turn menu ended otherwise (END GAME, a forced result) goes to
    // its end and its scoring, and the campaign goes on.
    bool onlyExitLeaves = false;
};

// One pass of the loop: a battle from its stored phase to the summary after
// it. False when the player left (back to the main menu).
bool RunCampaignBattle(CampaignAnswers& answers, const CampaignKind& kind);

// The battle's map from its region, as a new single battle makes it, with
// the objectives shown: the wind, the map sides and the map; with
// `lengthBonus` the battle's length grows by the region's bonus first.
void MakeCampaignMap(bool lengthBonus);

// Phase 0: prepares the next battle up to the placement of both forces and
// moves on to phase 1. False when player 1 left the purchase.
bool PrepareCampaignBattle(CampaignAnswers& answers, const CampaignKind& kind);
// A battle whose forces a campaign battle file placed (a user campaign's
// node): player 1 deploys after the general placement of what is not on
// the map yet, player 2 stays where the file placed him, only a side a
// human plays digs in, the opening rolls no road choice, and the battle's
// river and beach are set again before the deployment and every turn.
struct PreparedBattle {
    void (*setCircumstances)();
};

// Phases 1 to 4: the deployments, the digging in and the turns until the
// battle ends, the campaign's opening (which rolls the road-avoidance
// options when `rollRoadAvoidance`) before turn 1. False when player 1 left
// the battle (gQuitBattle set when he left during the turns): nothing is
// scored. With `onlyExitLeaves` a turn above 98 on player 1's menu leaves
// only when the orders phase's EXIT marked it (gQuitBattle); else the battle
// is over.
bool FightCampaignBattle(CampaignAnswers& answers, const PreparedBattle* prepared = nullptr,
                         bool rollRoadAvoidance = false, bool onlyExitLeaves = false);
