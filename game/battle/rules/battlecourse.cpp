#include "battle/rules/battlecourse.h"

#include "ai/rules/ordersphase.h"
#include "battle/rules/battleend.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/battlepoints.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/endofturn.h"
#include "battle/rules/newbattlesetup.h"
#include "battle/rules/pbemcheckpoint.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "orders/rules/autodeploy.h"
#include "orders/rules/digin.h"
#include "platform/entry.h"

namespace {

constexpr uint8_t kPhaseNewBattle = 0, kPhasePlayerTwoDeploys = 1, kPhasePlayerOneDeploys = 2,
                  kPhasePlayerOneTurn = 3, kPhasePlayerTwoTurn = 4, kPhaseEnded = 5,
                  kPhasePlayerTwoBuys = 6, kPhasePlacement = 7, kPhasePbemScoring = 8,
                  kPhasePbemScored = 9, kPhaseTwoHumansDeploy = 10;
constexpr uint8_t kTurnBattleOver = 99, kTurnPurchaseLeft = 100;

bool PlayerOneHasPassword() {
    return gEmail.password[0][0] != 0;
}

bool TwoHumansWithoutPasswords() {
    return gCompSide == 2 && !PlayerOneHasPassword();
}

bool BattleLeft() {
    return gScenario.turn >= kTurnBattleOver;
}

bool EndTest() {
    const bool goesOn = BattleContinues();
    LogBattleCourse("continues", goesOn ? 1 : 0);
    return goesOn;
}

void PlaceBothForces() {
    SetMouseCursor(kCursorHourglass);
    AutoDeployBothSides(-1);
    SetMouseCursor(kCursorArrow);
}

enum class TurnOutcome { GoOn, Return, EndBattle };

// One run of the course over the answers of its caller.
class Course {
  public:
    explicit Course(BattleCourseAnswers& answers) : answers_(answers) {}
    void Run();

  private:
    bool DeploySide(int side);
    bool RunNewBattle();
    bool DeployThenDigIn(int side, int next);
    bool RunPlayerTwoPurchase();
    bool RunPlayerTwoDeployment();
    bool RunPlayerOneDeployment();
    bool RunPurchaseAndDeployment();
    TurnOutcome PlayerOneTurn();
    TurnOutcome PlayerTwoTurn(bool endTestOnly);
    void RunTurns();

    BattleCourseAnswers& answers_;
};

// The side's deployment, by the computer or on the player's menu (none in a
// tournament game). False when the player failed his password or left the
// game.
bool Course::DeploySide(int side) {
    if (!gTournamentGame) {
        if (gCompDeploy[side] == 1)
            AiDeploySide(side);
        else if (!answers_.DeployOnMenu(side))
            return false;
    }
    return !BattleLeft();
}

// Phase 0 up to the exchange after player 1's purchase; true when the
// course goes on to player 2's purchase here.
bool Course::RunNewBattle() {
    if (!StartNewBattle(answers_)) return false;
    // A tournament game moves on to phase 6 too: left at phase 0 it would
    // run turn after turn with no forces bought until its length ran out.
    SetBattlePhase(kPhasePlayerTwoBuys);
    if (gTournamentGame) return true;
    if (!answers_.SetPassword(0)) return false;
    if (PlayerOneHasPassword()) {
        answers_.SaveForOtherPlayer(1);
        return false;
    }
    if (gCompSide == 2) {
        answers_.SaveForOtherPlayer(0);
        return false;
    }
    return true;
}

// The side deploys; then the course moves on to `next` and both sides dig
// in. False when the course returns.
bool Course::DeployThenDigIn(int side, int next) {
    gScenario.turn = 0;
    if (!DeploySide(side)) return false;
    SetBattlePhase(next);
    DigInAtSetup(0);
    DigInAtSetup(1);
    return true;
}

// Phase 6: player 2's points and purchase. False when the course returns.
bool Course::RunPlayerTwoPurchase() {
    PlayerTwoPoints();
    if (!gTournamentGame) {
        if (TwoHumansWithoutPasswords()) {
            if (!answers_.BuyForce(1, true)) {
                gScenario.turn = kTurnPurchaseLeft;
                return false;
            }
            SetBattlePhase(kPhaseTwoHumansDeploy);
            PlaceBothForces();
            if (answers_.DeployOnMenu(1) && !BattleLeft()) {
                SetBattlePhase(kPhasePlacement);
                answers_.SaveForOtherPlayer(0);
            }
            return false;
        }
        if (!answers_.BuyForce(1, gCompBuy[1] == 0)) {
            gScenario.turn = kTurnPurchaseLeft;
            return false;
        }
    }
    SetBattlePhase(kPhasePlacement);
    if (!answers_.SetPassword(1)) return false;
    return !BattleLeft();
}

// Phase 1: player 2 deploys (player 1 in a game of two humans without
// passwords, who then starts at once). False when the course returns.
bool Course::RunPlayerTwoDeployment() {
    gScenario.turn = 0;
    if (TwoHumansWithoutPasswords()) {
        PlaceBothForces();
        if (!answers_.DeployOnMenu(0) || BattleLeft()) return false;
        SetBattlePhase(kPhasePlayerOneTurn);
        return true;
    }
    if (!DeploySide(1)) return false;
    SetBattlePhase(kPhasePlayerOneDeploys);
    if (PlayerOneHasPassword()) {
        SaveAtPhase(0, false);
        return false;
    }
    return true;
}

// Phase 2: player 1 deploys, then both sides dig in.
bool Course::RunPlayerOneDeployment() {
    if (!DeployThenDigIn(0, kPhasePlayerOneTurn)) return false;
    if (PbemGame()) SaveAtPhase(1, true);
    return true;
}

// Phases 6, 7, 1 and 2 in this order, each falling into the next; true
// when the turns begin.
bool Course::RunPurchaseAndDeployment() {
    if (gScenario.phase == kPhasePlayerTwoBuys && !RunPlayerTwoPurchase()) return false;
    if (gScenario.phase == kPhasePlacement) {
        PlaceBothForces();
        SetBattlePhase(kPhasePlayerTwoDeploys);
        if (PbemGame()) SaveAtPhase(1, false);
    }
    if (gScenario.phase == kPhasePlayerTwoDeploys && !RunPlayerTwoDeployment()) return false;
    if (gScenario.phase == kPhasePlayerOneDeploys && !RunPlayerOneDeployment()) return false;
    return gScenario.phase == kPhasePlayerOneTurn;
}

// Player 1's turn (phase 3).
TurnOutcome Course::PlayerOneTurn() {
    if (gScenario.turn == 0) OpenBattle();
    if (SideStartsTurnOnMenu(0) && !answers_.StartTurnOnMenu(0)) return TurnOutcome::Return;
    if (BattleLeft()) return TurnOutcome::EndBattle;
    if (!PbemGame() || gTurnEnded == 1) AiOrdersPhase(0);
    const bool goesOn = EndTest();
    if (PbemGame()) {
        if (goesOn) {
            if (gTurnEnded == 1) {
                EndOfTurn(0);
                SetBattlePhase(kPhasePlayerTwoTurn);
            }
            SaveTurnFile(0);
            return TurnOutcome::Return;
        }
        EndOfTurn(0);
        if (BattleLeft()) {
            SetBattlePhase(kPhasePbemScoring);
            answers_.ScoreAndReport();
            SetBattlePhase(kPhasePbemScored);
        } else {
            // Player 2 meets the end in his own turn.
            SetBattlePhase(kPhasePlayerTwoTurn);
        }
        SaveTurnFile(0);
        return PlayerOneHasPassword() ? TurnOutcome::Return : TurnOutcome::GoOn;
    }
    if (goesOn) {
        EndOfTurn(0);
        SetBattlePhase(kPhasePlayerTwoTurn);
    }
    return PlayerOneHasPassword() ? TurnOutcome::Return : TurnOutcome::GoOn;
}

// Player 2's turn (phase 4); `endTestOnly` when a PBEM battle already left
// is only tested and scored.
TurnOutcome Course::PlayerTwoTurn(bool endTestOnly) {
    if (!endTestOnly) {
        if (SideStartsTurnOnMenu(1) && !answers_.StartTurnOnMenu(1)) return TurnOutcome::Return;
        if (!PbemGame() || gTurnEnded == 1) AiOrdersPhase(1);
    }
    const bool goesOn = EndTest();
    if (PbemGame()) {
        if (goesOn) {
            if (gTurnEnded == 1) {
                EndOfTurn(1);
                SetBattlePhase(kPhasePlayerOneTurn);
                gScenario.turn = uint8_t(gScenario.turn + 1);
            }
        } else {
            SetBattlePhase(kPhasePbemScored);
            answers_.ScoreAndReport();
            SetBattlePhase(kPhasePbemScoring);
            gScenario.turn = kTurnBattleOver;
        }
        SaveTurnFile(1);
        return TurnOutcome::Return;
    }
    if (goesOn) {
        EndOfTurn(1);
        SetBattlePhase(kPhasePlayerOneTurn);
    }
    return TurnOutcome::GoOn;
}

// The alternating turns until the battle ends or is saved for the other
// player.
void Course::RunTurns() {
    for (;;) {
        if (gScenario.phase == kPhasePlayerOneTurn) {
            const TurnOutcome o = PlayerOneTurn();
            if (o == TurnOutcome::Return) return;
            if (o == TurnOutcome::EndBattle) {
                EndTest();
                break;
            }
        }
        const bool pbemEndOnly = BattleLeft() && PbemGame();
        if (BattleLeft() && !pbemEndOnly) break;
        if (gScenario.phase == kPhasePlayerTwoTurn || pbemEndOnly) {
            if (PlayerTwoTurn(pbemEndOnly) == TurnOutcome::Return) return;
        }
        const bool goesOn = EndTest();
        if (gScenario.turn < kTurnBattleOver) gScenario.turn = uint8_t(gScenario.turn + 1);
        if (!goesOn || BattleLeft()) break;
    }
    SetBattlePhase(kPhaseEnded);
    answers_.ScoreAndReport();
}

void Course::Run() {
    answers_.CloseMenus();
    ResetBattleLeftovers();
    // A new sitting: whoever plays now proves his password afresh.
    ForgetPbemPasswordProof();
    gCamp = 0;
    gEditorMode = 0;
    gScenario.campaignRunning = 0;
    gScenario.campaignMenLost[0] = gScenario.campaignMenLost[1] = 0;
    for (int side = 0; side < 2; ++side)
        for (int category = 0; category < 10; ++category)
            gScenario.campaignLosses[side][category] = 0;
    const uint8_t entry = gScenario.phase;
    // What the tables hold now is new to the searches that keep what they
    // saw of the ground.
    MarkWholeGroundWritten();
    SeedViewFromBattle();
    LogBattleCourse("enters phase", entry);
    if (entry == kPhasePbemScoring || entry == kPhasePbemScored) {
        answers_.ShowReport();
        return;
    }
    if (entry != kPhasePlayerOneTurn) {
        if (entry == kPhaseTwoHumansDeploy && !DeployThenDigIn(1, kPhasePlayerTwoDeploys)) return;
        if (entry == kPhaseNewBattle && !RunNewBattle()) return;
        if (gScenario.phase == kPhaseTournamentStart) {
            // The first exchange: the file player 2 opens, named to the
            // player once it is on disk.
            SetBattlePhase(kPhasePlayerTwoBuys);
            if (SaveAtPhase(0, true)) answers_.TellFileToSend(gGameSlot);
            return;
        }
        // A phase none of the steps serves (5, an ended battle saved before
        // its report) returns here rather than running empty turns.
        if (gScenario.phase != kPhasePlayerTwoTurn && !RunPurchaseAndDeployment()) return;
        gMenuRequested = 0;
    }
    RunTurns();
}

} // namespace

void RunBattleCourse(BattleCourseAnswers& answers) {
    Course(answers).Run();
}
