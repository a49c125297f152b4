// What the course of a generated, long or user campaign asks of whoever
// plays it. The course (the phases, the rolls, the battles decided, the map
// made and the phase set) runs in the rules; at each point where a person
// acts it asks this object, which the caller owns and passes in. The game
// answers on the screens; the headless campaign and the tests answer by
// rule.
#pragma once

class CampaignAnswers {
  public:
    virtual ~CampaignAnswers() = default;

    // The set-up's choices (the campaign's fields of the scenario header);
    // 0 when the player left.
    virtual int setUp() = 0;
    // The long campaign's set-up; 0 when the player left.
    virtual int setUpLong() = 0;
    // CHOOSE FRONT before a long campaign's battle: the front (front and
    // zone stored in the scenario header).
    virtual int chooseFront() = 0;
    // Player 1's core force: its headquarters and the rest of the first
    // purchase, with gAllowed points; from the core units only, unless
    // `wholeList` (a user campaign's OPEN core); false when the player left.
    virtual bool corePurchase(bool wholeList) = 0;
    // The purchases before a battle of both sides; false when player 1 left.
    virtual bool battlePurchase() = 0;
    // Player 1's deployment of phase 1 (the turn above 98 when he left).
    virtual void deployPlayerOne() = 0;
    // The rebuild menu between two battles.
    virtual void rebuild() = 0;
    // The scoring and the battle report.
    virtual void scoreBattle() = 0;
    // 1 when player 1's force headquarters is lost after the battle.
    virtual int headquartersLost(int side) = 0;
    // The news that the headquarters is lost and the campaign over.
    virtual void showHeadquartersLost() = 0;
    // The save offered after the battle's scoring (phase 5).
    virtual void saveAfterBattle() = 0;
    // 1 when a special battle follows the battle just fought.
    virtual int rollSpecialBattle() = 0;
    // The summary between battles (0) and at the end (1).
    virtual void summary(int final) = 0;
    // The long campaign's BATTLE REPORT shown once more at its end.
    virtual void finalReport() = 0;
    // Who plays a campaign fought against the computer, player 1 the human,
    // also in the control block that a battle file loaded brings its own of.
    virtual void takeSides() = 0;
    // A user campaign's briefing of a node; 0 when the player chose Exit.
    virtual int briefing(int slot, int node, int kind, const char* caption, int withExit) = 0;
    // Player 1's support purchase before a user campaign's battle (player
    // 2's force comes from the battle file); false when the player left.
    virtual bool supportPurchase() = 0;
    // Player 1's start-of-turn menu with the orders phase behind it (the
    // turn above 98 when he left the battle or ended it there); false when
    // he failed his password.
    virtual bool turnMenu(int side) = 0;
    // A user campaign's file that cannot be read, named by its path.
    virtual void campaignUnreadable(const char* path) = 0;

    // What the screen does around the course: the menus and the pointer's
    // clicks of the last screen dropped as a campaign is entered, the
    // mini-map marked for redrawing as a battle starts, the battle's menu
    // closed once it is scored, the screen laid out afresh around the core
    // force's refit, the unit pane blanked after a long campaign's battle.
    virtual void enterCampaign() = 0;
    virtual void startBattle() = 0;
    virtual void closeBattleMenu() = 0;
    virtual void layOutBeforeRefit() = 0;
    virtual void drawAfterRefit() = 0;
    virtual void blankUnitPane() = 0;
};
