#include "campaign/rules/pbemcampaigncourse.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battleend.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/endofturn.h"
#include "battle/rules/turnhousekeeping.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaignstart.h"
#include "campaign/rules/pbemcampaignrules.h"
#include "campaign/rules/pickdraws.h"
#include "data/aitables.h"
#include "data/battlecursor.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/usercampaign.h"
#include "orders/rules/autodeploy.h"
#include "orders/rules/digin.h"
#include "platform/entry.h"
#include "purchase/rules/purchasestate.h"

#include <cstring>

namespace {

constexpr int kFirstPlayer = 0, kSecondPlayer = 1;

// The players' nations as set up; the purchase scripts and the service
// dates follow them.
void TakePlayerNations() {
    for (int side = 0; side < 2; ++side) {
        gScenario.nation[side] = uint8_t(gScenario.campaignChoice[side]);
        gOwnNation[side] = gHomeNation[side] = gScenario.nation[side];
    }
    SetSideAlignment();
}

} // namespace

// Where the course goes on when the answer to its last need comes: named
// for what was just done, or for the step that follows.
enum class PbemCampaignCourse::Stage : uint8_t {
    Over,
    SetUp,
    FirstCoreBought,
    FirstSecurityLeft,
    SlotMessageRead,
    SlotChosen,
    SecondSecurityLeft,
    SecondCoreBought,
    Sent,
    ReportRead,
    FirstSummaryRead,
    FirstRecovered,
    NewBattle,
    FirstGatePassed,
    FirstRebuilt,
    FirstBought,
    FirstDeploys,
    Deployed,
    SecondGatePassed,
    SecondBought,
    OpeningGatePassed,
    TurnPlayed,
    Ordered,
    TurnSaved,
    CloseBattle,
    Scored,
    SecondSummaryRead,
    SecondRecovered,
    SecondRebuilt,
    FinalSummaryRead,
};

void ReadyNewPbemCampaign() {
    gScenario.campaignRunning = 0;
    gScenario.phase = kPbemNewBattle;
    gCamp = 1;
    gCampNum = kPbemCampaignKind;
    ClearUserCampaign();
    gUsrCampNum = 0;
    LoadPreferences();
}

PbemStep PbemCampaignCourse::Ask(PbemNeed need, int value, Stage next) {
    stage_ = next;
    return PbemStep{need, value};
}

PbemStep PbemCampaignCourse::Over() {
    stage_ = Stage::Over;
    return PbemStep{};
}

void PbemCampaignCourse::SetPhase(int phase) {
    gScenario.phase = uint8_t(phase);
    LogBattleCourse("phase", phase);
}

// The file goes to the other player: saved into the campaign's PBEM slot,
// then the player is told to send it. A file that could not be written
// (the player was told why) is not announced.
PbemStep PbemCampaignCourse::Send(int side) {
    return Ask(PbemNeed::SaveHere, side, Stage::Sent);
}

PbemStep PbemCampaignCourse::Start() {
    ResetBattleLeftovers();
    // A new sitting: the gate of the step asks the password afresh.
    ForgetPbemPasswordProof();
    gEditorMode = 0;
    gMech[0] = gMech[1] = 0;
    SetPbemCampaignPlayers();
    LogBattleCourse("enters phase", gScenario.phase);
    if (gScenario.campaignRunning == 0) return StartNewCampaign();
    return RunCampaignPhase();
}

PbemStep PbemCampaignCourse::Answer(bool answer) {
    answer_ = answer;
    return Run();
}

// Steps 5 to 15 of a new campaign: set-up, player 1's core force and
// password, and the PBEM slot the campaign travels in. The file goes to
// player 2 at phase 11.
PbemStep PbemCampaignCourse::StartNewCampaign() {
    ClearCampaignState(kPbemCampaignKind);
    ClearPbemCampaignFields();
    gScenario.header472 = 0;
    gScenario.agreedEnd = 0;
    std::memcpy(keptAir_, gAirControl, sizeof keptAir_);
    gAirControl[0] = gAirControl[1] = 0;
    return Ask(PbemNeed::SetUp, 0, Stage::SetUp);
}

// The battle's steps by the stored phase, running on into the next where
// the same player goes on.
PbemStep PbemCampaignCourse::RunCampaignPhase() {
    // Points preset in the preferences go to the first purchases only.
    gPref[kPrefPoint0] = gPref[kPrefPoint0 + 1] = 0;
    gSpecialBattle = 0;
    switch (gScenario.phase) {
    case kPbemFirstRecovers:
        // Player 1 sees the report and the summary and his force recovers;
        // the next battle follows in the same session.
        return Ask(PbemNeed::BattleReport, 0, Stage::ReportRead);
    case kPbemNewBattle:
        return NewBattle();
    case kPbemFirstDeploys:
        return DeploySide(kFirstPlayer);
    case kPbemSecondCore:
        // Player 2 sets his password and buys his core force, worth what
        // player 1's cost.
        return Ask(PbemNeed::SecurityMenu, kSecondPlayer, Stage::SecondSecurityLeft);
    case kPbemSecondBuys:
        // Player 2's password, purchase and deployment.
        return Ask(PbemNeed::PasswordGate, kSecondPlayer, Stage::SecondGatePassed);
    case kPbemFirstTurn:
        return FirstPlayerTurn();
    case kPbemSecondTurn:
        return SecondPlayerTurn();
    case kPbemBattleOver:
        return CloseBattle();
    case kPbemFinished:
        return Ask(PbemNeed::Summary, 1, Stage::Over);
    default:
        // A phase no session writes (a damaged file): nothing is done and
        // nothing saved.
        return Over();
    }
}

// Phase 0: the new battle's conditions, map and player 1's purchase.
PbemStep PbemCampaignCourse::NewBattle() {
    return Ask(PbemNeed::PasswordGate, kFirstPlayer, Stage::FirstGatePassed);
}

// The side deploys on its menu after the computer's first placement.
PbemStep PbemCampaignCourse::DeploySide(int side) {
    gScenario.turn = 0;
    gScenario.header472 = 0;
    SetMouseCursor(kCursorArrow);
    AutoDeploySide(side);
    side_ = side;
    return Ask(PbemNeed::Deploy, side, Stage::Deployed);
}

// Phase 3: player 1's part of a turn, the battle's opening first.
PbemStep PbemCampaignCourse::FirstPlayerTurn() {
    if (gScenario.turn == 0)
        return Ask(PbemNeed::PasswordGate, kFirstPlayer, Stage::OpeningGatePassed);
    return PlaySideTurn(kFirstPlayer);
}

// The side's part of a turn on its menu.
PbemStep PbemCampaignCourse::PlaySideTurn(int side) {
    side_ = side;
    return Ask(PbemNeed::Turn, side, Stage::TurnPlayed);
}

// A turn that ended above the last turn: a result forced with the cheat
// setting ends the battle (it waits in the file for the scoring, or is
// scored at once in player 2's session); without one the battle is left,
// with nothing saved.
PbemStep PbemCampaignCourse::TurnLeft(int side) {
    if (gCheatMode && gForcedResult > 0) {
        HoldForcedResult();
        SetPhase(kPbemBattleOver);
        if (side == kFirstPlayer) return Send(kFirstPlayer);
        return Ask(PbemNeed::SaveHere, kSecondPlayer, Stage::CloseBattle);
    }
    if (!gCheatMode) gQuitBattle = 1;
    return Over();
}

// Phase 4: player 2's part of a turn; the turn moves on, and a battle over
// is scored in this session.
PbemStep PbemCampaignCourse::SecondPlayerTurn() {
    if (CampaignBattleLeft()) {
        // A battle player 1 left: dropped unscored, and the next session
        // starts a new one. That session is player 1's, so player 2 is told
        // to send him the file, as after every step that hands it over.
        gQuitBattle = 1;
        SetPhase(kPbemNewBattle);
        return Send(kSecondPlayer);
    }
    return PlaySideTurn(kSecondPlayer);
}

// Phase 13: the battle scored, both players' tallies, the date and the end
// tests, then player 2's care of his force; the file goes to player 1.
PbemStep PbemCampaignCourse::CloseBattle() {
    // A result forced before the save goes back into the scoring; it stays
    // in the file until the scored battle is saved, so a session that ends
    // here loses nothing.
    TakeHeldForcedResult();
    gScenario.battlesFought = int16_t(gScenario.battlesFought + 1);
    return Ask(PbemNeed::ScoreBattle, 0, Stage::Scored);
}

PbemStep PbemCampaignCourse::Run() {
    for (;;) {
        switch (stage_) {
        case Stage::Over:
            return Over();

        // A new campaign.
        case Stage::SetUp:
            if (!answer_) {
                std::memcpy(gAirControl, keptAir_, sizeof keptAir_);
                return Over();
            }
            TakeOverCampaignChoices();
            TakePlayerNations();
            gUrbanisation = 0;
            RollCampaignMissions();
            gSpecialBattle = 0;
            SetBattleConditions();
            gAllowed = PbemFirstCorePoints();
            return Ask(PbemNeed::CorePurchase, kFirstPlayer, Stage::FirstCoreBought);
        case Stage::FirstCoreBought:
            std::memcpy(gAirControl, keptAir_, sizeof keptAir_);
            if (!answer_) return Over();
            gScenario.campaignRunning = 1;
            gSpecialBattle = 0;
            SetPhase(kPbemSecondCore);
            SetMouseCursor(kCursorArrow);
            // Player 1 must have a password to go on; EXIT GAME on the
            // security menu goes back to the main menu with nothing saved.
            gPBEMMode = kPbemModeBasic;
            return Ask(PbemNeed::SecurityMenu, kFirstPlayer, Stage::FirstSecurityLeft);
        case Stage::FirstSecurityLeft:
            if (!answer_) return Over();
            if (!PbemPasswordSet(kFirstPlayer))
                return Ask(PbemNeed::SecurityMenu, kFirstPlayer, Stage::FirstSecurityLeft);
            gPBEMMode = kPbemModeBasic;
            return Ask(PbemNeed::Message, kPbemChooseSlot, Stage::SlotMessageRead);
        case Stage::SlotMessageRead:
            gGameSlot = -1;
            // The save list writes the file (and counts the store only once
            // it is written) and tells the player which file to send.
            return Ask(PbemNeed::ChooseSlot, 0, Stage::SlotChosen);
        case Stage::SlotChosen:
            if (gGameSlot >= 0) return Ask(PbemNeed::Message, kPbemSavedInSlot, Stage::Over);
            return Over();

        // Phase 11: player 2's core force.
        case Stage::SecondSecurityLeft:
            if (!answer_) return Over();
            gAirControl[0] = gAirControl[1] = 0;
            gAllowed = PbemSecondCorePoints();
            gSpent = 0;
            return Ask(PbemNeed::CorePurchase, kSecondPlayer, Stage::SecondCoreBought);
        case Stage::SecondCoreBought:
            if (!answer_) return Over();
            SetPhase(kPbemNewBattle);
            return Send(kSecondPlayer);

        case Stage::Sent:
            if (answer_) return Ask(PbemNeed::Message, kPbemSavedInSlot, Stage::Over);
            return Over();

        // Phase 12: player 1's recovery.
        case Stage::ReportRead:
            return Ask(PbemNeed::Summary, 0, Stage::FirstSummaryRead);
        case Stage::FirstSummaryRead:
            return Ask(PbemNeed::Recovery, kFirstPlayer, Stage::FirstRecovered);
        case Stage::FirstRecovered:
            RebuildCoreUnits();
            SetPhase(kPbemNewBattle);
            return Ask(PbemNeed::SaveHere, kFirstPlayer, Stage::NewBattle);
        case Stage::NewBattle:
            return NewBattle();

        // Phase 0: a new battle.
        case Stage::FirstGatePassed:
            if (!answer_) {
                SetMouseCursor(kCursorArrow);
                return Over();
            }
            ResetBattleSetupSwitches();
            TurnHousekeeping();
            ResetUnitsAfterBattle();
            gScenario.gameLength = uint8_t(RollPbemGameLength());
            gUrbanisation = 0;
            gScenario.turn = 0;
            ClearPickedName();
            if (gScenario.battlesFought > 0) {
                TakePlayerNations();
                RollCampaignMissions();
                SetBattleConditions();
                RebuildCoreUnits();
                return Ask(PbemNeed::Rebuild, kFirstPlayer, Stage::FirstRebuilt);
            }
            stage_ = Stage::FirstRebuilt;
            break;
        case Stage::FirstRebuilt:
            // A PBEM campaign has no special battles.
            gSpecialBattle = 0;
            SetAirSupport();
            // No battle length bonus: both players know the length from the
            // start.
            MakeCampaignMap(false);
            gMineBuy = 0;
            return Ask(PbemNeed::FirstBattlePurchase, 0, Stage::FirstBought);
        case Stage::FirstBought:
            if (!answer_) return Over();
            SetPhase(kPbemFirstDeploys);
            return Ask(PbemNeed::SaveHere, kFirstPlayer, Stage::FirstDeploys);
        case Stage::FirstDeploys:
            return DeploySide(kFirstPlayer);

        // Phases 1 and 2: either player deployed.
        case Stage::Deployed:
            if (!answer_ || CampaignBattleLeft()) return Over();
            if (side_ == kFirstPlayer) {
                SetPhase(kPbemSecondBuys);
                return Send(kFirstPlayer);
            }
            // Both sides dig in, as at the set-up of every campaign battle
            // (once, when both have deployed; digging in acts only before
            // the first turn).
            DigInAtSetup(0);
            DigInAtSetup(1);
            SetPhase(kPbemFirstTurn);
            return Send(kSecondPlayer);

        // Phase 2: player 2 buys.
        case Stage::SecondGatePassed:
            if (!answer_) {
                SetMouseCursor(kCursorArrow);
                return Over();
            }
            return Ask(PbemNeed::SecondBattlePurchase, 0, Stage::SecondBought);
        case Stage::SecondBought:
            if (!answer_) return Over();
            return DeploySide(kSecondPlayer);

        // Phases 3 and 4: the turns.
        case Stage::OpeningGatePassed:
            if (!answer_) {
                SetMouseCursor(kCursorArrow);
                return Over();
            }
            gActiveSide = 0;
            OpenCampaignBattle(false);
            gActiveSide = 0;
            return PlaySideTurn(kFirstPlayer);
        case Stage::TurnPlayed:
            if (!answer_) return Over();
            // The same player finishes the turn later: saved, not sent.
            if (gPbemTurnSuspended) return Ask(PbemNeed::SaveHere, side_, Stage::Over);
            if (CampaignBattleLeft()) return TurnLeft(side_);
            return Ask(PbemNeed::Orders, side_, Stage::Ordered);
        case Stage::Ordered:
            EndOfTurn(side_);
            if (side_ == kFirstPlayer) {
                SetPhase(kPbemSecondTurn);
                return Send(kFirstPlayer);
            }
            SetPhase(kPbemFirstTurn);
            gScenario.turn = uint8_t(gScenario.turn + 1);
            {
                const bool goesOn = BattleContinues();
                LogBattleCourse("continues", goesOn ? 1 : 0);
                if (!goesOn || gScenario.turn > gScenario.gameLength) SetPhase(kPbemBattleOver);
            }
            return Ask(PbemNeed::SaveHere, kSecondPlayer, Stage::TurnSaved);
        case Stage::TurnSaved:
            if (!answer_) return Over();
            if (gScenario.phase == kPbemBattleOver) return CloseBattle();
            return Ask(PbemNeed::Message, kPbemSavedInSlot, Stage::Over);

        // Phase 13: the battle closed.
        case Stage::CloseBattle:
            return CloseBattle();
        case Stage::Scored:
            ClearForcedResult();
            TallyCampaignResult(1);
            AdvancePbemCampaignDate();
            if (PbemCampaignOver()) return Ask(PbemNeed::Summary, 1, Stage::FinalSummaryRead);
            return Ask(PbemNeed::Summary, 0, Stage::SecondSummaryRead);
        case Stage::SecondSummaryRead:
            TurnHousekeeping();
            ResetUnitsAfterBattle();
            return Ask(PbemNeed::Recovery, kSecondPlayer, Stage::SecondRecovered);
        case Stage::SecondRecovered:
            RebuildCoreUnits();
            return Ask(PbemNeed::Rebuild, kSecondPlayer, Stage::SecondRebuilt);
        case Stage::SecondRebuilt:
            SetPhase(kPbemFirstRecovers);
            return Send(kSecondPlayer);
        case Stage::FinalSummaryRead:
            SetPhase(kPbemFinished);
            return Send(kSecondPlayer);
        }
    }
}
