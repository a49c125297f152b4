// The course of a single battle, run by the phase byte of the scenario
// header: its set-up through the purchases, the placement and deployment of
// both forces and the alternating turns to its end. Every run resumes at
// the stored phase, so a game saved in any phase goes on where it stopped.
// Where a person acts, the course asks the caller's answers: the screens
// answer on screen, the headless battle by rule.
#pragma once

// What the course asks of whoever plays the battle. Each answer is asked at
// its point of the course and nowhere else; the course keeps the phases,
// the rolls and the records.
class BattleCourseAnswers {
  public:
    virtual ~BattleCourseAnswers() = default;
    // The menus of the last screen closed before the course starts.
    virtual void CloseMenus() = 0;
    // The new battle's choices made (nations, date, map, missions, ...):
    // false when the player cancelled the battle.
    virtual bool ChooseNewBattle() = 0;
    // The stored map picked for the new battle loaded.
    virtual void LoadChosenMap() = 0;
    // A side buys its force: by hand (`byHand`) or by the nation's script,
    // the bought force then shown. False when the player left the purchase
    // without buying.
    virtual bool BuyForce(int side, bool byHand) = 0;
    // A side deploys on its deployment menu. False when the player failed
    // his password.
    virtual bool DeployOnMenu(int side) = 0;
    // A side starts its turn on the start-of-turn menu. False when the
    // player failed his password.
    virtual bool StartTurnOnMenu(int side) = 0;
    // A side sets its password after its purchase. False when the player
    // left the game.
    virtual bool SetPassword(int side) = 0;
    // The game saved for the other player at the machine (pbem 0) or by
    // e-mail (pbem 1).
    virtual void SaveForOtherPlayer(int pbem) = 0;
    // The player told which file of the slot to send to his opponent.
    virtual void TellFileToSend(int slot) = 0;
    // The ended battle scored and its report shown.
    virtual void ScoreAndReport() = 0;
    // The report of a PBEM battle scored before it was loaded.
    virtual void ShowReport() = 0;
};

// Runs the single battle from the stored phase until it ends, the game is
// saved for the other player, or a player leaves. Phases: 0 new battle and
// player 1's purchase, 6 player 2's purchase, 7 placement of both forces, 1
// player 2 deploys, 2 player 1 deploys, 3 player 1's turn, 4 player 2's
// turn, 5 ended, 8 and 9 a finished PBEM battle (its report only), 10
// player 2 deploying in a game of two humans without passwords, 222 a
// tournament scenario to be saved for its first exchange. What an earlier
// battle left behind is cleared first (ResetBattleLeftovers).
void RunBattleCourse(BattleCourseAnswers& answers);
