// The course of a single battle, run by the phase byte of the scenario
// header: its set-up through the purchases, the placement and deployment of
// both forces and the alternating turns to its end. Every run resumes at
// the stored phase, so a game saved in any phase goes on where it stopped.
// The course holds the phases, the rolls and the records; where a person
// acts it stops and returns what it needs, and goes on with the answer. The
// screens answer on screen, the headless battle and the tests by rule.
#pragma once

#include <cstdint>
#include <optional>

// What the course needs before it goes on. The answer is a yes or no where
// the need says so; the other needs are answered by being done.
enum class BattleNeed : uint8_t {
    Nothing,            // the course is over: back to the main menu
    CloseMenus,         // the menus of the last screen closed
    ChooseNewBattle,    // the new battle's choices made (nations, date, map,
                        // missions, ...); no when the player cancelled
    LoadChosenMap,      // the stored map picked for the new battle loaded
    BuyForce,           // the side buys its force: by hand (`byHand`) or by
                        // the nation's script, the bought force then shown;
                        // no when the player left the purchase
    DeployOnMenu,       // the side deploys on its deployment menu; no when
                        // the player failed his password
    StartTurnOnMenu,    // the side starts its turn on the start-of-turn
                        // menu; no when the player failed his password
    SetPassword,        // the side sets its password after its purchase; no
                        // when the player left the game
    SaveForOtherPlayer, // the game saved for the other player at the machine
                        // (`value` 0) or by e-mail (1)
    TellFileToSend,     // the player told which file of slot `value` to send
    ScoreAndReport,     // the ended battle scored and its report shown
    ShowReport,         // the report of a PBEM battle scored before it was
                        // loaded
};

// One stop of the course: what it needs, the side (or PBEM kind, or slot)
// the need is for, and whether a purchase is made by hand.
struct BattleStep {
    BattleNeed need = BattleNeed::Nothing;
    int value = 0;
    bool byHand = false;
};

// The single battle from the stored phase until it ends, the game is saved
// for the other player, or a player leaves. Phases: 0 new battle and player
// 1's purchase, 6 player 2's purchase, 7 placement of both forces, 1 player
// 2 deploys, 2 player 1 deploys, 3 player 1's turn, 4 player 2's turn, 5
// ended, 8 and 9 a finished PBEM battle (its report only), 10 player 2
// deploying in a game of two humans without passwords, 222 a tournament
// scenario to be saved for its first exchange. Start() asks for the menus to
// be closed; Answer() gives the answer to the last need and runs to the
// next, until the need is Nothing. What an earlier battle left behind is
// cleared once the menus are closed (ResetBattleLeftovers).
class BattleCourse {
  public:
    BattleStep Start();
    BattleStep Answer(bool answer);

  private:
    enum class Stage : uint8_t;

    BattleStep Run();
    BattleStep Ask(BattleNeed need, int value, Stage next, bool byHand = false);
    BattleStep Over();
    // The course goes on at `next` without stopping, as if a person had
    // answered `answer`.
    void Go(Stage next, bool answer = true);
    void Enter();
    std::optional<BattleStep> DeploySide(int side, Stage next);
    std::optional<BattleStep> TurnOnMenu(int side, Stage next);

    Stage stage_{};
    bool answer_ = false;
};
