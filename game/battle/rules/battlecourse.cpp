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
#include "combat/rules/combatflags.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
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

} // namespace

// Where the course goes on when the answer to its last need comes: named
// for what was just done, or for the step that follows.
enum class BattleCourse::Stage : uint8_t {
    Over,
    Enter,
    // Phase 10: player 2 of two humans deployed.
    EntryDeployed,
    // Phase 0: the new battle up to player 1's purchase and password.
    NewBattleChosen,
    MapLoaded,
    MapMade,
    FirstBought,
    FirstPasswordSet,
    AfterEntry,
    // Phases 6, 7, 1 and 2 in this order, each falling into the next.
    PlayerTwoBuys,
    TwoHumansBought,
    TwoHumansDeployed,
    SecondBought,
    SecondPasswordSet,
    Placement,
    PlayerTwoDeploys,
    TwoHumansFirstDeployed,
    SecondDeployed,
    PlayerOneDeploys,
    FirstDeployed,
    DeploymentDone,
    // Phases 3 and 4: the alternating turns.
    Turns,
    FirstTurnStarted,
    PbemFirstScored,
    FirstTurnSaved,
    FirstTurnOver,
    SecondTurn,
    SecondTurnStarted,
    SecondTurnTested,
    PbemSecondScored,
    TurnClosed,
    TurnsEnded,
};

BattleStep BattleCourse::Ask(BattleNeed need, int value, Stage next, bool byHand) {
    stage_ = next;
    return BattleStep{need, value, byHand};
}

BattleStep BattleCourse::Over() {
    stage_ = Stage::Over;
    return BattleStep{};
}

void BattleCourse::Go(Stage next, bool answer) {
    stage_ = next;
    answer_ = answer;
}

BattleStep BattleCourse::Start() {
    return Ask(BattleNeed::CloseMenus, 0, Stage::Enter);
}

BattleStep BattleCourse::Answer(bool answer) {
    answer_ = answer;
    return Run();
}

// The battle as it is entered, new or loaded: what an earlier battle or a
// campaign left is cleared, and the view seeded from the battle.
void BattleCourse::Enter() {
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
    // What the tables hold now is new to the searches that keep what they
    // saw of the ground.
    MarkWholeGroundWritten();
    SeedViewFromBattle();
    LogBattleCourse("enters phase", gScenario.phase);
}

// The side's deployment, by the computer or on the player's menu (none in a
// tournament game); the course goes on at `next`, where a failed password
// or a left game stops it.
std::optional<BattleStep> BattleCourse::DeploySide(int side, Stage next) {
    if (!gTournamentGame) {
        if (gCompDeploy[side] != 1) return Ask(BattleNeed::DeployOnMenu, side, next);
        AiDeploySide(side);
    }
    Go(next, true);
    return std::nullopt;
}

// The side's turn starts on its menu when a person plays it; the course
// goes on at `next`.
std::optional<BattleStep> BattleCourse::TurnOnMenu(int side, Stage next) {
    if (SideStartsTurnOnMenu(side)) return Ask(BattleNeed::StartTurnOnMenu, side, next);
    Go(next, true);
    return std::nullopt;
}

BattleStep BattleCourse::Run() {
    for (;;) {
        switch (stage_) {
        case Stage::Over:
            return Over();

        case Stage::Enter: {
            Enter();
            const uint8_t entry = gScenario.phase;
            if (entry == kPhasePbemScoring || entry == kPhasePbemScored)
                return Ask(BattleNeed::ShowReport, 0, Stage::Over);
            if (entry == kPhasePlayerOneTurn) {
                Go(Stage::Turns);
            } else if (entry == kPhaseTwoHumansDeploy) {
                gScenario.turn = 0;
                if (auto step = DeploySide(1, Stage::EntryDeployed)) return *step;
            } else if (entry == kPhaseNewBattle) {
                BeginNewBattle();
                return Ask(BattleNeed::ChooseNewBattle, 0, Stage::NewBattleChosen);
            } else {
                Go(Stage::AfterEntry);
            }
            break;
        }
        case Stage::EntryDeployed:
            if (!answer_ || BattleLeft()) return Over();
            SetBattlePhase(kPhasePlayerTwoDeploys);
            DigInAtSetup(0);
            DigInAtSetup(1);
            Go(Stage::AfterEntry);
            break;

        // Phase 0 up to the exchange after player 1's purchase.
        case Stage::NewBattleChosen:
            SetSideAlignment();
            if (!answer_ || gInterruptFlag == 1) return Over();
            SetNewBattleConditions();
            if (gCustomMap == 1) return Ask(BattleNeed::LoadChosenMap, 0, Stage::MapLoaded);
            MakeGeneratedBattleMap();
            Go(Stage::MapMade);
            break;
        case Stage::MapLoaded:
            PlaceObjectivesOnStoredMap();
            Go(Stage::MapMade);
            break;
        case Stage::MapMade:
            ShowObjectiveFlags();
            PlayerOnePoints();
            // EXIT on the purchase screen cancels the battle back to the
            // main menu.
            return Ask(BattleNeed::BuyForce, 0, Stage::FirstBought, gCompBuy[0] == 0);
        case Stage::FirstBought:
            if (!answer_) {
                gScenario.turn = kTurnPurchaseLeft;
                return Over();
            }
            // A tournament game moves on to phase 6 too: left at phase 0 it
            // would run turn after turn with no forces bought until its
            // length ran out.
            SetBattlePhase(kPhasePlayerTwoBuys);
            if (gTournamentGame) {
                Go(Stage::AfterEntry);
                break;
            }
            return Ask(BattleNeed::SetPassword, 0, Stage::FirstPasswordSet);
        case Stage::FirstPasswordSet:
            if (!answer_) return Over();
            if (PlayerOneHasPassword()) return Ask(BattleNeed::SaveForOtherPlayer, 1, Stage::Over);
            if (gCompSide == 2) return Ask(BattleNeed::SaveForOtherPlayer, 0, Stage::Over);
            Go(Stage::AfterEntry);
            break;

        case Stage::AfterEntry:
            if (gScenario.phase == kPhaseTournamentStart) {
                // The first exchange: the file player 2 opens, named to the
                // player once it is on disk.
                SetBattlePhase(kPhasePlayerTwoBuys);
                if (SaveAtPhase(0, true))
                    return Ask(BattleNeed::TellFileToSend, gGameSlot, Stage::Over);
                return Over();
            }
            if (gScenario.phase == kPhasePlayerTwoTurn) {
                gMenuRequested = 0;
                Go(Stage::Turns);
            } else {
                Go(Stage::PlayerTwoBuys);
            }
            break;

        // Phase 6: player 2's points and purchase.
        case Stage::PlayerTwoBuys:
            if (gScenario.phase != kPhasePlayerTwoBuys) {
                Go(Stage::Placement);
                break;
            }
            PlayerTwoPoints();
            if (gTournamentGame) {
                Go(Stage::SecondBought, true);
                break;
            }
            if (TwoHumansWithoutPasswords())
                return Ask(BattleNeed::BuyForce, 1, Stage::TwoHumansBought, true);
            return Ask(BattleNeed::BuyForce, 1, Stage::SecondBought, gCompBuy[1] == 0);
        case Stage::TwoHumansBought:
            if (!answer_) {
                gScenario.turn = kTurnPurchaseLeft;
                return Over();
            }
            SetBattlePhase(kPhaseTwoHumansDeploy);
            PlaceBothForces();
            return Ask(BattleNeed::DeployOnMenu, 1, Stage::TwoHumansDeployed);
        case Stage::TwoHumansDeployed:
            if (!answer_ || BattleLeft()) return Over();
            SetBattlePhase(kPhasePlacement);
            return Ask(BattleNeed::SaveForOtherPlayer, 0, Stage::Over);
        case Stage::SecondBought:
            if (!answer_) {
                gScenario.turn = kTurnPurchaseLeft;
                return Over();
            }
            SetBattlePhase(kPhasePlacement);
            return Ask(BattleNeed::SetPassword, 1, Stage::SecondPasswordSet);
        case Stage::SecondPasswordSet:
            if (!answer_ || BattleLeft()) return Over();
            Go(Stage::Placement);
            break;

        // Phase 7: both forces placed.
        case Stage::Placement:
            if (gScenario.phase == kPhasePlacement) {
                PlaceBothForces();
                SetBattlePhase(kPhasePlayerTwoDeploys);
                if (PbemGame()) SaveAtPhase(1, false);
            }
            Go(Stage::PlayerTwoDeploys);
            break;

        // Phase 1: player 2 deploys (player 1 in a game of two humans
        // without passwords, who then starts at once).
        case Stage::PlayerTwoDeploys:
            if (gScenario.phase != kPhasePlayerTwoDeploys) {
                Go(Stage::PlayerOneDeploys);
                break;
            }
            gScenario.turn = 0;
            if (TwoHumansWithoutPasswords()) {
                PlaceBothForces();
                return Ask(BattleNeed::DeployOnMenu, 0, Stage::TwoHumansFirstDeployed);
            }
            if (auto step = DeploySide(1, Stage::SecondDeployed)) return *step;
            break;
        case Stage::TwoHumansFirstDeployed:
            if (!answer_ || BattleLeft()) return Over();
            SetBattlePhase(kPhasePlayerOneTurn);
            Go(Stage::PlayerOneDeploys);
            break;
        case Stage::SecondDeployed:
            if (!answer_ || BattleLeft()) return Over();
            SetBattlePhase(kPhasePlayerOneDeploys);
            if (PlayerOneHasPassword()) {
                SaveAtPhase(0, false);
                return Over();
            }
            Go(Stage::PlayerOneDeploys);
            break;

        // Phase 2: player 1 deploys, then both sides dig in.
        case Stage::PlayerOneDeploys:
            if (gScenario.phase != kPhasePlayerOneDeploys) {
                Go(Stage::DeploymentDone);
                break;
            }
            gScenario.turn = 0;
            if (auto step = DeploySide(0, Stage::FirstDeployed)) return *step;
            break;
        case Stage::FirstDeployed:
            if (!answer_ || BattleLeft()) return Over();
            SetBattlePhase(kPhasePlayerOneTurn);
            DigInAtSetup(0);
            DigInAtSetup(1);
            if (PbemGame()) SaveAtPhase(1, true);
            Go(Stage::DeploymentDone);
            break;
        case Stage::DeploymentDone:
            if (gScenario.phase != kPhasePlayerOneTurn) return Over();
            gMenuRequested = 0;
            Go(Stage::Turns);
            break;

        // Player 1's turn (phase 3).
        case Stage::Turns:
            if (gScenario.phase != kPhasePlayerOneTurn) {
                Go(Stage::SecondTurn);
                break;
            }
            if (gScenario.turn == 0) OpenBattle();
            if (auto step = TurnOnMenu(0, Stage::FirstTurnStarted)) return *step;
            break;
        case Stage::FirstTurnStarted: {
            if (!answer_) return Over();
            if (BattleLeft()) {
                EndTest();
                Go(Stage::TurnsEnded);
                break;
            }
            if (!PbemGame() || gTurnEnded == 1) AiOrdersPhase(0);
            const bool goesOn = EndTest();
            if (PbemGame()) {
                if (goesOn) {
                    if (gTurnEnded == 1) {
                        EndOfTurn(0);
                        SetBattlePhase(kPhasePlayerTwoTurn);
                    }
                    SaveTurnFile(0);
                    return Over();
                }
                EndOfTurn(0);
                if (BattleLeft()) {
                    SetBattlePhase(kPhasePbemScoring);
                    return Ask(BattleNeed::ScoreAndReport, 0, Stage::PbemFirstScored);
                }
                // Player 2 meets the end in his own turn.
                SetBattlePhase(kPhasePlayerTwoTurn);
                Go(Stage::FirstTurnSaved);
                break;
            }
            if (goesOn) {
                EndOfTurn(0);
                SetBattlePhase(kPhasePlayerTwoTurn);
            }
            Go(Stage::FirstTurnOver);
            break;
        }
        case Stage::PbemFirstScored:
            SetBattlePhase(kPhasePbemScored);
            Go(Stage::FirstTurnSaved);
            break;
        case Stage::FirstTurnSaved:
            SaveTurnFile(0);
            Go(Stage::FirstTurnOver);
            break;
        case Stage::FirstTurnOver:
            if (PlayerOneHasPassword()) return Over();
            Go(Stage::SecondTurn);
            break;

        // Player 2's turn (phase 4); a PBEM battle already left is only
        // tested and scored.
        case Stage::SecondTurn: {
            const bool pbemEndOnly = BattleLeft() && PbemGame();
            if (BattleLeft() && !pbemEndOnly) {
                Go(Stage::TurnsEnded);
            } else if (pbemEndOnly) {
                Go(Stage::SecondTurnTested);
            } else if (gScenario.phase != kPhasePlayerTwoTurn) {
                Go(Stage::TurnClosed);
            } else if (auto step = TurnOnMenu(1, Stage::SecondTurnStarted)) {
                return *step;
            }
            break;
        }
        case Stage::SecondTurnStarted:
            if (!answer_) return Over();
            if (!PbemGame() || gTurnEnded == 1) AiOrdersPhase(1);
            Go(Stage::SecondTurnTested);
            break;
        case Stage::SecondTurnTested: {
            const bool goesOn = EndTest();
            if (PbemGame()) {
                if (!goesOn) {
                    SetBattlePhase(kPhasePbemScored);
                    return Ask(BattleNeed::ScoreAndReport, 0, Stage::PbemSecondScored);
                }
                if (gTurnEnded == 1) {
                    EndOfTurn(1);
                    SetBattlePhase(kPhasePlayerOneTurn);
                    gScenario.turn = uint8_t(gScenario.turn + 1);
                }
                SaveTurnFile(1);
                return Over();
            }
            if (goesOn) {
                EndOfTurn(1);
                SetBattlePhase(kPhasePlayerOneTurn);
            }
            Go(Stage::TurnClosed);
            break;
        }
        case Stage::PbemSecondScored:
            SetBattlePhase(kPhasePbemScoring);
            gScenario.turn = kTurnBattleOver;
            SaveTurnFile(1);
            return Over();

        // The end of a turn both sides played.
        case Stage::TurnClosed: {
            const bool goesOn = EndTest();
            if (gScenario.turn < kTurnBattleOver) gScenario.turn = uint8_t(gScenario.turn + 1);
            Go(!goesOn || BattleLeft() ? Stage::TurnsEnded : Stage::Turns);
            break;
        }
        case Stage::TurnsEnded:
            SetBattlePhase(kPhaseEnded);
            return Ask(BattleNeed::ScoreAndReport, 0, Stage::Over);
        }
    }
}
