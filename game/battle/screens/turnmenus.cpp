#include "battle/screens/turnmenus.h"

#include "battle/rules/battleend.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/controlchoice.h"
#include "battle/rules/nationicons.h"
#include "battle/screens/battledriver.h"
#include "battle/screens/battlemenupage.h"
#include "battle/screens/security.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "orders/screens/deploymentscreen.h"
#include "orders/screens/ordersphase.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/statusline.h"
#include "purchase/screens/battleinfopanel.h"
#include "shell/core/soundlist.h"
#include "shell/screens/shellscreens.h"

#include <cctype>

namespace {

constexpr int kCommandFrame = 8; // of "battle.shp"
constexpr int kHumanFrame = 6, kComputerFrame = 7;
constexpr int kContinueFrame = 253;
constexpr int kUserCampaign = 3; // gCampNum of a user campaign
constexpr int kPasswordTries = 3;
constexpr int kPreparedScenarioMode = -11;

enum : int16_t {
    kStartTurnId = 2,
    kSaveTurnId = 3,
    kQuitOrdersId = 4,
    kExitTurnId = 5,
};
enum : int16_t {
    kAutoDeployId = 2,
    kHumanDeployId = 3,
    kSaveDeployId = 5,
    kQuitDeployId = 6,
    kExitDeployId = 7,
    kMissionId = 11,
};
enum : int16_t { kPlayer1ControlId = 180, kPlayer2ControlId = 182, kControlContinueId = 199 };

bool AnyPassword() {
    return PbemPasswordSet(0) || PbemPasswordSet(1);
}

struct MenuEntry {
    int16_t id, x, y;
    const char* label;
    bool shown;
    const char* help;
};

// The page both menus share: the side's title and insignia, the buttons,
// the photographs and, once the password was proven, its asterisks.
void DrawSideMenu(int side, const MenuEntry* entries, int count, const MenuPictureSets& sets,
                  bool proven) {
    BeginMenuPage(240, 90);
    SetTextInk(13);
    PrintSideTitle(side, 200, 60, 439, 70);
    SetTextInk(10);
    DrawSideInsignia(side);
    for (int i = 0; i < count; ++i) {
        const MenuEntry& e = entries[i];
        if (!e.shown) continue;
        AddShapeButton(&gMenu, e.id, e.x, e.y, gButtonSheet, kCommandFrame, "%s", e.label);
        SetButtonHelp(e.id, "%s", e.help);
    }
    DrawMenuPictureSet(sets.first, 50);
    DrawMenuPictureSet(sets.second, 430);
    if (proven) {
        SetTextInk(13);
        PrintMaskedPassword(270, 400, TypedPasswordLength(side));
        SetTextInk(10);
    }
    RefreshDisplay();
}

// The side proves its password, three tries; true at once without one, or
// when the player proved it earlier at this sitting (the PBEM campaign asks
// before the purchase that comes before the deployment).
bool ProvePassword(int side) {
    if (!PbemPasswordSet(side) || PbemPasswordProven(side)) return true;
    ClearActiveMenus();
    for (int i = 0; i < kPasswordTries; ++i) {
        if (CheckPlayerPassword(side)) return true;
        if (!SalIsStarted()) break;
    }
    ClearMouseClicks();
    ClearActiveMenus();
    return false;
}

// Shows the menu; a side with a password proves it first (on the menu's
// page) and then sees the menu with its asterisks. False after three wrong
// tries.
bool OpenSideMenu(int side, const MenuEntry* entries, int count, const MenuPictureSets& sets) {
    DrawSideMenu(side, entries, count, sets, false);
    if (!PbemPasswordSet(side)) return true;
    if (!ProvePassword(side)) return false;
    DrawSideMenu(side, entries, count, sets, true);
    return true;
}

// "Y/N" in the message pane; true on y in either case.
bool ConfirmEnd(const char* question) {
    const int16_t key = ShowMessagePane(190, 41, 450, 55, question, true);
    gLastKey = 0;
    return std::tolower(key & 0xff) == 'y';
}

void EndGame() {
    AbandonBattle();
    gSpecialBattle = 0;
}

void DrawControlPlayer(int player, int16_t y) {
    const int nation = gScenario.nation[player];
    const char* name = SideNationName(player);
    PrintAt(115, y - 16, "PLAYER %d", player + 1);
    DrawShapeFrame(gPaneTable[gCurrentPane], gButtonSheet, NationIconIndex(nation, 1), 75, y);
    PrintAt(205, y + 8, "%s", name);
    DrawShapeFrame(gPaneTable[gCurrentPane], gButtonSheet,
                   gSideIsComputer[player] ? kComputerFrame : kHumanFrame, 130, y);
    const int16_t id = player == 0 ? kPlayer1ControlId : kPlayer2ControlId;
    AddHotArea(&gMenu, id, 130, y, 200, int16_t(y + 28));
    if (player == 1 && gSideIsComputer[1] && gCamp != 0)
        SetButtonHelp(id, "This Option is NOT AVAILABLE in Campaign Games");
    else
        SetButtonHelp(id, "%s %s", gSideIsComputer[player] ? "Computer" : "Human", name);
}

void DrawPlayerControl(const MenuPictureSets& sets) {
    // Who the computer plays follows the two choices on every drawing.
    const bool c0 = gSideIsComputer[0], c1 = gSideIsComputer[1];
    gCompSide = c0 && c1 ? 3 : c0 ? 0 : c1 ? 1 : 2;
    BeginMenuPage(230, 90);
    SetTextInk(13);
    PrintAt(67, 110, "SET PLAYER CONTROL");
    SetTextInk(10);
    DrawControlPlayer(0, 186);
    DrawControlPlayer(1, 286);
    DrawMenuPictureSet(sets.first, 265, true);
    DrawMenuPictureSet(sets.second, 430);
    AddShapeButton(&gMenu, kControlContinueId, 447, 396, gButtonSheet, kContinueFrame, "Continue");
    SetButtonHelp(kControlContinueId, "Continue with this Set Up");
    RefreshDisplay();
}

} // namespace

bool StartTurnMenu(int side) {
    side &= 1;
    gViewSide = uint8_t(side);
    ClearActiveMenus();
    UpdateMusic();
    if ((gCompSide == 0 || gCompSide == 1) && gScenario.turn >= 2) {
        OrdersPhaseScreen(side);
        return true;
    }
    ClearMouseClicks();
    const bool open = !AnyPassword();
    const MenuEntry entries[] = {
        {kStartTurnId, 256, 144, "START TURN", true, "Go to Map - Give Orders to Units\n"},
        {kSaveTurnId, 256, 186, "SAVE GAME", open, "Save the Game in Progress\n"},
        {kQuitOrdersId, 256, 228, "QUIT ORDERS", open,
         "End the Orders Phase - Go to the Execution Phase\n"},
        {kExitTurnId, 256, 336, "EXIT GAME", open, "Exit the Game and go to the Start Menu\n"},
    };
    const MenuPictureSets sets = PickMenuPictureSets();
    if (!OpenSideMenu(side, entries, 4, sets)) return false;
    const bool proven = PbemPasswordSet(side);
    RunScreenLoop([&](int16_t id) {
        bool done = false, redraw = false;
        switch (id) {
        case kStartTurnId:
            if (AnyPassword()) {
                // The turn counts as started on this machine before the map
                // opens: a player who leaves the map without ending his turn
                // leaves a file whose loads exceed its quits.
                StorePbemSecurityBlock(gGameSlot);
                UpdatePbemCounters(gGameSlot, side, 1, 0);
                SaveAtPhase(side, false);
            }
            gOrdersPhaseOver = 0;
            OrdersPhaseScreen(side);
            done = gOrdersPhaseOver == 1;
            redraw = !done;
            break;
        case kSaveTurnId:
            SaveGameScreen(0);
            redraw = true;
            break;
        case kQuitOrdersId:
            done = true;
            break;
        case kExitTurnId:
            gGameAbandoned = 0;
            if (ConfirmEnd("DO YOU REALLY WANT TO END THE GAME?  Y/N ")) {
                EndGame();
                done = true;
            } else {
                redraw = true;
            }
            break;
        default:
            break;
        }
        if (done) return false;
        if (redraw) DrawSideMenu(side, entries, 4, sets, proven);
        ShowScreenPass();
        return true;
    });
    EndMenuPage();
    ClearScreen(0);
    StopMusic();
    return true;
}

bool DeployMenu(int side) {
    side &= 1;
    gViewSide = uint8_t(side);
    ClearActiveMenus();
    ClearMouseClicks();
    // The mission button stands below the others as a command button of the
    // same sheet: the sheet's first frame is the whole set-up page, which
    // would cover the menu as a button.
    const MenuEntry entries[] = {
        {kAutoDeployId, 256, 108, "AUTO DEPLOY", gCampNum != kUserCampaign,
         "Your units will be deployed by the computer\n"},
        {kHumanDeployId, 256, 150, "HUMAN DEPLOY", true, "Go to Map - Deploy Your Units\n"},
        {kQuitDeployId, 256, 192, "QUIT DEPLOY", true, "Quit the Deploy Phase - Start the Game\n"},
        {kSaveDeployId, 256, 234, "SAVE GAME", !AnyPassword(), "Save the Game in Progress\n"},
        {kMissionId, 256, 414, "Mission", true, "Show Mission Data"},
        {kExitDeployId, 256, 336, "EXIT GAME", true, "Exit the Game and go to the Start Menu\n"},
    };
    const MenuPictureSets sets = PickMenuPictureSets();
    if (!OpenSideMenu(side, entries, 6, sets)) return false;
    const bool proven = PbemPasswordSet(side);
    RunScreenLoop([&](int16_t id) {
        bool done = false, redraw = true;
        switch (id) {
        case kAutoDeployId:
            AiDeploySide(side);
            DeploymentScreen(side);
            break;
        case kHumanDeployId:
            DeploymentScreen(side);
            break;
        case kQuitDeployId:
            done = true;
            break;
        case kSaveDeployId:
            SaveGameScreen(0);
            break;
        case kMissionId:
            ShowBattleInfoPanel(side);
            break;
        case kExitDeployId:
            gGameAbandoned = 0;
            if (ConfirmEnd("DO YOU REALLY WANT TO END THE GAME ? Y/N ")) {
                EndGame();
                done = true;
            }
            break;
        default:
            redraw = false;
            break;
        }
        if (done) return false;
        if (redraw) DrawSideMenu(side, entries, 6, sets, proven);
        ShowScreenPass();
        return true;
    });
    EndMenuPage();
    return true;
}

void PlayerControlMenu(int mode) {
    BeginControlChoice();
    ClearActiveMenus();
    ClearMouseClicks();
    const MenuPictureSets sets = PickMenuPictureSets();
    DrawPlayerControl(sets);
    RunScreenLoop([&](int16_t id) {
        if (id == kControlContinueId) return false;
        if (id == kPlayer1ControlId) {
            gSideIsComputer[0] ^= 1;
            DrawPlayerControl(sets);
        } else if (id == kPlayer2ControlId) {
            if (gCamp == 0) gSideIsComputer[1] ^= 1;
            DrawPlayerControl(sets);
        }
        ShowScreenPass();
        return true;
    });
    // The choice travels with the game: it is stored before any save below.
    gEmail.compSide = gCompSide;
    gEmail.sideIsComputer[0] = gSideIsComputer[0];
    gEmail.sideIsComputer[1] = gSideIsComputer[1];
    gEmail.controlSet = 1;
    EndMenuPage();
    const bool twoHumans = gCompSide == 2 && gScenario.turn == 0;
    if (twoHumans && mode == kPreparedScenarioMode) {
        StartTournamentExchange();
        SecurityMenu(0);
        if (PbemPasswordSet(0)) {
            // The save counts the exchange in the store once its file is written.
            SaveGameScreen(1);
        } else {
            StartTournamentAtThisMachine();
        }
    } else if (twoHumans) {
        StartTwoHumanBattle();
    } else {
        gTournamentGame = 0;
    }
    DrawBackground(0);
}

void AutoSaveGame(int) {
    if (AnyPassword()) return;
    const SaveChunkList list = SavedGameChunkList();
    // Without its comment file the slot is not written at all.
    if (!WriteAutoSaveComment()) return;
    WriteGameFile(kSaveKindSavedGame, 0, 0, &list);
}
