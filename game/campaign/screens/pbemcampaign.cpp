#include "campaign/screens/pbemcampaign.h"

#include "ai/rules/ordersphase.h"
#include "battle/rules/battleconditions.h"
#include "battle/rules/battleend.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/endofturn.h"
#include "battle/rules/turnhousekeeping.h"
#include "battle/screens/battledriver.h"
#include "battle/screens/campaignpurchase.h"
#include "battle/screens/rebuildmenu.h"
#include "battle/screens/security.h"
#include "battle/screens/turnmenus.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/screens/battlereport.h"
#include "campaign/screens/campaignbattleloop.h"
#include "campaign/screens/campaignsetup.h"
#include "campaign/screens/campaignstart.h"
#include "campaign/screens/pbemcampaignscreens.h"
#include "campaign/screens/pbemrecoveryscreen.h"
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
#include "data/screens/saveloadscreens.h"
#include "data/usercampaign.h"
#include "orders/rules/autodeploy.h"
#include "orders/rules/digin.h"
#include "platform/entry.h"
#include "platform/mapview/minimap.h"
#include "platform/toolkit/buttonmenu.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/purchasescreen.h"
#include "shell/core/servicedates.h"

namespace {

constexpr int kFirstPlayer = 0, kSecondPlayer = 1;

void SetPhase(PbemPhase phase) {
    SetBattlePhase(phase);
}

// The file goes to the other player: saved into the campaign's PBEM slot,
// then the player is told to send it. A file that could not be written
// (the player was told why) is not announced.
void Send(int side) {
    if (SaveAtPhase(side, true)) gPbemCampaignSteps.message(kPbemSavedInSlot);
}

// The players' nations as set up; the purchase scripts and the service
// dates follow them.
void TakePlayerNations() {
    for (int side = 0; side < 2; ++side) {
        gScenario.nation[side] = uint8_t(gScenario.campaignChoice[side]);
        gOwnNation[side] = gHomeNation[side] = gScenario.nation[side];
    }
    SetSideAlignment();
}

// Steps 5 to 15 of a new campaign: set-up, player 1's core force and
// password, and the PBEM slot the campaign travels in. The file goes to
// player 2 at phase 11.
void StartNewCampaign() {
    ClearCampaignState(kPbemCampaignKind);
    ClearPbemCampaignFields();
    gScenario.header472 = 0;
    gScenario.agreedEnd = 0;
    bool bought = false;
    {
        // Both sides' air support of single battles is kept aside while
        // the campaign is set up.
        const AirControlKept air;
        if (!gPbemCampaignSteps.setUp()) return;
        TakeOverCampaignChoices();
        TakePlayerNations();
        gUrbanisation = 0;
        RollCampaignMissions();
        gSpecialBattle = 0;
        SetBattleConditions();
        gAllowed = PbemFirstCorePoints();
        bought = gPbemCampaignSteps.corePurchase(kFirstPlayer);
    }
    if (!bought) return;
    gScenario.campaignRunning = 1;
    gSpecialBattle = 0;
    SetPhase(kPbemSecondCore);
    SetMouseCursor(kCursorArrow);
    // Player 1 must have a password to go on; EXIT GAME on the security
    // menu goes back to the main menu with nothing saved.
    gPBEMMode = kPbemModeBasic;
    do {
        if (!gPbemCampaignSteps.securityMenu(kFirstPlayer)) return;
    } while (!PbemPasswordSet(kFirstPlayer));
    gPBEMMode = kPbemModeBasic;
    gPbemCampaignSteps.message(kPbemChooseSlot);
    gGameSlot = -1;
    // The save list writes the file (and counts the store only once it is
    // written) and tells the player which file to send.
    gPbemCampaignSteps.chooseSlot();
    if (gGameSlot >= 0) gPbemCampaignSteps.message(kPbemSavedInSlot);
}

// Phase 11: player 2 sets his password and buys his core force, worth what
// player 1's cost.
void SecondPlayerCore() {
    if (!gPbemCampaignSteps.securityMenu(kSecondPlayer)) return;
    gAirControl[0] = gAirControl[1] = 0;
    gAllowed = PbemSecondCorePoints();
    gSpent = 0;
    if (!gPbemCampaignSteps.corePurchase(kSecondPlayer)) return;
    SetPhase(kPbemNewBattle);
    Send(kSecondPlayer);
}

// Phase 0: the new battle's conditions, map and player 1's purchase; false
// when the session ends here (a password failed, the purchase left).
bool NewBattle() {
    if (!gPbemCampaignSteps.passwordGate(kFirstPlayer)) {
        SetMouseCursor(kCursorArrow);
        return false;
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
        gPbemCampaignSteps.rebuild(kFirstPlayer);
    }
    // A PBEM campaign has no special battles.
    gSpecialBattle = 0;
    SetAirSupport();
    // No battle length bonus: both players know the length from the start.
    MakeCampaignMap(false);
    gMineBuy = 0;
    if (!gPbemCampaignSteps.firstBattlePurchase()) return false;
    SetPhase(kPbemFirstDeploys);
    SaveAtPhase(kFirstPlayer, true);
    return true;
}

// The side deploys on its menu after the computer's first placement; false
// when the session ends here.
bool DeploySide(int side) {
    gScenario.turn = 0;
    gScenario.header472 = 0;
    SetMouseCursor(kCursorArrow);
    AutoDeploySide(side);
    if (!gPbemCampaignSteps.deploy(side)) return false;
    return !CampaignBattleLeft();
}

// Phase 1: player 1 deploys.
void FirstPlayerDeploys() {
    if (!DeploySide(kFirstPlayer)) return;
    SetPhase(kPbemSecondBuys);
    Send(kFirstPlayer);
}

// Phase 2: player 2's password, purchase and deployment; then both sides
// dig in, as at the set-up of every campaign battle (once, when both have
// deployed; digging in acts only before the first turn).
void SecondPlayerBuysAndDeploys() {
    if (!gPbemCampaignSteps.passwordGate(kSecondPlayer)) {
        SetMouseCursor(kCursorArrow);
        return;
    }
    if (!gPbemCampaignSteps.secondBattlePurchase()) return;
    if (!DeploySide(kSecondPlayer)) return;
    DigInAtSetup(0);
    DigInAtSetup(1);
    SetPhase(kPbemFirstTurn);
    Send(kSecondPlayer);
}

enum class TurnEnd { Return, Scored, Played };

// A turn that ended above the last turn: a result forced with the cheat
// setting ends the battle (it waits in the file for the scoring); without
// one the battle is left, with nothing saved.
TurnEnd TurnLeft(int side) {
    if (gCheatMode && gForcedResult > 0) {
        HoldForcedResult();
        SetPhase(kPbemBattleOver);
        if (side == kFirstPlayer) {
            Send(kFirstPlayer);
            return TurnEnd::Return;
        }
        SaveAtPhase(kSecondPlayer, true);
        return TurnEnd::Scored;
    }
    if (!gCheatMode) gQuitBattle = 1;
    return TurnEnd::Return;
}

// The side's part of a turn on its menu; Played when the orders were given
// and the turn ended.
TurnEnd PlaySideTurn(int side) {
    if (!gPbemCampaignSteps.turn(side)) return TurnEnd::Return;
    if (gPbemTurnSuspended) {
        // The same player finishes the turn later: saved, not sent.
        SaveAtPhase(side, true);
        return TurnEnd::Return;
    }
    if (CampaignBattleLeft()) return TurnLeft(side);
    return TurnEnd::Played;
}

// Phase 3: player 1's part of a turn, the battle's opening first.
void FirstPlayerTurn() {
    if (gScenario.turn == 0) {
        if (!gPbemCampaignSteps.passwordGate(kFirstPlayer)) {
            SetMouseCursor(kCursorArrow);
            return;
        }
        gActiveSide = 0;
        OpenCampaignBattle(false);
        gActiveSide = 0;
    }
    if (PlaySideTurn(kFirstPlayer) != TurnEnd::Played) return;
    gPbemCampaignSteps.orders(kFirstPlayer);
    EndOfTurn(kFirstPlayer);
    SetPhase(kPbemSecondTurn);
    Send(kFirstPlayer);
}

// Phase 4: player 2's part of a turn; the turn moves on. True when the
// battle is over and is scored in this session.
bool SecondPlayerTurn() {
    if (CampaignBattleLeft()) {
        // A battle player 1 left: dropped unscored, and the next session
        // starts a new one. That session is player 1's, so player 2 is told
        // to send him the file, as after every step that hands it over.
        gQuitBattle = 1;
        SetPhase(kPbemNewBattle);
        Send(kSecondPlayer);
        return false;
    }
    const TurnEnd end = PlaySideTurn(kSecondPlayer);
    if (end == TurnEnd::Scored) return true;
    if (end == TurnEnd::Return) return false;
    gPbemCampaignSteps.orders(kSecondPlayer);
    EndOfTurn(kSecondPlayer);
    SetPhase(kPbemFirstTurn);
    gScenario.turn = uint8_t(gScenario.turn + 1);
    const bool goesOn = BattleContinues();
    LogBattleCourse("continues", goesOn ? 1 : 0);
    if (!goesOn || gScenario.turn > gScenario.gameLength) SetPhase(kPbemBattleOver);
    if (!SaveAtPhase(kSecondPlayer, true)) return false;
    if (gScenario.phase == kPbemBattleOver) return true;
    gPbemCampaignSteps.message(kPbemSavedInSlot);
    return false;
}

// Phase 13: the battle scored, both players' tallies, the date and the end
// tests, then player 2's care of his force; the file goes to player 1.
void CloseBattle() {
    // A result forced before the save goes back into the scoring; it stays
    // in the file until the scored battle is saved, so a session that ends
    // here loses nothing.
    TakeHeldForcedResult();
    gScenario.battlesFought = int16_t(gScenario.battlesFought + 1);
    gPbemCampaignSteps.scoreBattle();
    ClearForcedResult();
    TallyCampaignResult(1);
    AdvancePbemCampaignDate();
    if (!PbemCampaignOver()) {
        gPbemCampaignSteps.summary(0);
        TurnHousekeeping();
        ResetUnitsAfterBattle();
        gPbemCampaignSteps.recovery(kSecondPlayer);
        RebuildCoreUnits();
        gPbemCampaignSteps.rebuild(kSecondPlayer);
        SetPhase(kPbemFirstRecovers);
    } else {
        gPbemCampaignSteps.summary(1);
        SetPhase(kPbemFinished);
    }
    Send(kSecondPlayer);
}

// Phase 12: player 1 sees the report and the summary and his force
// recovers; the next battle follows in the same session.
void FirstPlayerRecovers() {
    gPbemCampaignSteps.battleReport();
    gPbemCampaignSteps.summary(0);
    gPbemCampaignSteps.recovery(kFirstPlayer);
    RebuildCoreUnits();
    SetPhase(kPbemNewBattle);
    SaveAtPhase(kFirstPlayer, true);
}

// The battle's steps by the stored phase, running on into the next where
// the same player goes on.
void RunCampaignPhase() {
    // Points preset in the preferences go to the first purchases only.
    gPref[kPrefPoint0] = gPref[kPrefPoint0 + 1] = 0;
    gSpecialBattle = 0;
    switch (gScenario.phase) {
    case kPbemFirstRecovers:
        FirstPlayerRecovers();
        [[fallthrough]];
    case kPbemNewBattle:
        if (NewBattle()) FirstPlayerDeploys();
        return;
    case kPbemFirstDeploys:
        FirstPlayerDeploys();
        return;
    case kPbemSecondCore:
        SecondPlayerCore();
        return;
    case kPbemSecondBuys:
        SecondPlayerBuysAndDeploys();
        return;
    case kPbemFirstTurn:
        FirstPlayerTurn();
        return;
    case kPbemSecondTurn:
        if (SecondPlayerTurn()) CloseBattle();
        return;
    case kPbemBattleOver:
        CloseBattle();
        return;
    case kPbemFinished:
        gPbemCampaignSteps.summary(1);
        return;
    default:
        // A phase no session writes (a damaged file): nothing is done and
        // nothing saved.
        return;
    }
}

// Either player's core force is bought with the core force's limits: the
// kinds a core force may not carry from battle to battle are withheld from
// player 2's list as from player 1's, so neither side starts the campaign
// with what the other could not buy.
bool BuyCoreForceOnScreen(int side) {
    gBuyingCoreForce = 1;
    BuyHeadquartersFormation(side);
    const bool bought = PurchaseScreen(side) != 0;
    gBuyingCoreForce = 0;
    return bought;
}

bool FirstPurchaseOnScreen() {
    return CampaignBattlePurchase(true);
}

bool SecondPurchaseOnScreen() {
    return ComputePbemBattlePoints() != 0;
}

void ChooseSlotOnScreen() {
    SaveGameScreen(1);
}

void ComputerOrders(int side) {
    AiOrdersPhase(side);
}

} // namespace

PbemCampaignSteps ScreenPbemCampaignSteps() {
    return PbemCampaignSteps{RunPbemCampaignSetup,
                             BuyCoreForceOnScreen,
                             FirstPurchaseOnScreen,
                             SecondPurchaseOnScreen,
                             SecurityMenu,
                             ChooseSlotOnScreen,
                             PassPbemPasswordGate,
                             DeployMenu,
                             StartTurnMenu,
                             ComputerOrders,
                             ShowPbemCampaignMessage,
                             ShowPbemCampaignSummary,
                             ScoreBattle,
                             ShowBattleReport,
                             RunBetweenBattleRecovery,
                             RebuildMenu};
}

PbemCampaignSteps gPbemCampaignSteps = ScreenPbemCampaignSteps();

void RunPbemCampaignSession() {
    ClearActiveMenus();
    ResetBattleLeftovers();
    // A new sitting: the gate of the step asks the password afresh.
    ForgetPbemPasswordProof();
    gEditorMode = 0;
    gMech[0] = gMech[1] = 0;
    SetPbemCampaignPlayers();
    MarkMiniMapDirty();
    SeedViewFromBattle();
    LogBattleCourse("enters phase", gScenario.phase);
    if (gScenario.campaignRunning == 0) {
        StartNewCampaign();
        return;
    }
    RunCampaignPhase();
}

void StartPbemCampaign() {
    gScenario.campaignRunning = 0;
    gScenario.phase = kPbemNewBattle;
    gCamp = 1;
    gCampNum = kPbemCampaignKind;
    ClearUserCampaign();
    gUsrCampNum = 0;
    LoadPreferences();
    RunPbemCampaignSession();
}
