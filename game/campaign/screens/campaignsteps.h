// The steps of a campaign battle that ask the player something or show him
// something, called by the generated campaign's driver through this table.
// The game installs the screens; a campaign the computer plays on both
// sides (the headless campaign) installs choices made by rules, and tests
// install their own to force a special battle or a lost headquarters.
#pragma once

struct CampaignSteps {
    // The set-up's choices (the campaign's fields of the scenario header);
    // 0 when the player left.
    int (*setUp)();
    // The long campaign's set-up; 0 when the player left.
    int (*setUpLong)();
    // CHOOSE FRONT before a long campaign's battle: the front (front and
    // zone stored in the scenario header).
    int (*chooseFront)();
    // Player 1's core force: its headquarters and the rest of the first
    // purchase, with gAllowed points; false when the player left.
    bool (*corePurchase)();
    // The purchases before a battle of both sides; false when player 1 left.
    bool (*battlePurchase)();
    // Player 1's deployment of phase 1 (the turn above 98 when he left).
    void (*deployPlayerOne)();
    // The rebuild menu between two battles.
    void (*rebuild)();
    // The scoring and the battle report.
    void (*scoreBattle)();
    // 1 when player 1's force headquarters is lost after the battle.
    int (*headquartersLost)(int side);
    // The news that the headquarters is lost and the campaign over.
    void (*showHeadquartersLost)();
    // The save offered after the battle's scoring (phase 5).
    void (*saveAfterBattle)();
    // 1 when a special battle follows the battle just fought.
    int (*rollSpecialBattle)();
    // The summary between battles (0) and at the end (1).
    void (*summary)(int final);
    // The long campaign's BATTLE REPORT shown once more at its end.
    void (*finalReport)();
    // Who plays a campaign fought against the computer, player 1 the human,
    // also in the control block that a battle file loaded brings its own of.
    void (*takeSides)();
    // A user campaign's briefing of a node (ShowCampaignBriefing); 0 when
    // the player chose Exit.
    int (*briefing)(int slot, int node, int kind, const char* caption, int withExit);
    // Player 1's support purchase before a user campaign's battle (player
    // 2's force comes from the battle file); false when the player left.
    bool (*supportPurchase)();
    // Player 1's start-of-turn menu with the orders phase behind it (the
    // turn above 98 when he left the battle or ended it there); false when
    // he failed his password.
    bool (*turnMenu)(int side);
};

// The steps as the game plays them, on the screens.
CampaignSteps ScreenCampaignSteps();
// The steps in use (the screens' unless replaced).
extern CampaignSteps gCampaignSteps;
