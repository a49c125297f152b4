#include "shell/screens/mainmenu.h"

#include "battle/rules/battlesetuprecords.h"
#include "battle/rules/preparebattle.h"
#include "battle/rules/reinforcements.h"
#include "battle/rules/unsavedstate.h"
#include "battle/screens/battledriver.h"
#include "battle/screens/security.h"
#include "battle/screens/turnmenus.h"
#include "campaign/rules/battlescore.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "campaign/screens/generatedcampaign.h"
#include "campaign/screens/longcampaign.h"
#include "campaign/screens/pbemcampaign.h"
#include "campaign/screens/usercampaign.h"
#include "campaign/screens/usercampaigneditor.h"
#include "data/aitables.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/battleworkblock.h"
#include "data/campaigntables.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/oobcache.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/recordertables.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "data/usercampaign.h"
#include "platform/backend.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapview.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/screensize.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/textviewer.h"
#include "platform/toolkit/waits.h"
#include "platform/viewrandom.h"
#include "purchase/rules/unitleaders.h"
#include "shell/core/soundlist.h"
#include "shell/screens/encyclopaedia.h"
#include "shell/screens/helpscreen.h"
#include "shell/screens/mainmenulists.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/scenarioeditor.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int16_t kBattleId = 4;
constexpr int16_t kEditorId = 6;
constexpr int16_t kPreferencesId = 100;
constexpr int16_t kStartId = 101;
constexpr int16_t kEditCampaignId = 203;
constexpr int16_t kEncyclopaediaId = 204;
constexpr int16_t kBeginningId = 700;
constexpr int16_t kMoreId = 701;
constexpr int16_t kGenerateId = 801;
constexpr int16_t kLongCampaignId = 802;
constexpr int16_t kPbemCampaignId = 803;
constexpr int16_t kDeletePbemId = 995;
constexpr int16_t kDeleteSavedId = 997;
constexpr int16_t kHelpId = 998;
constexpr int16_t kExitId = 999;

// The centred page's origin and the status pane of the menu.
void PlaceMenuPanes() {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    SetPageStatusPane();
}

// The status pane back on the top line (the battle screens' place).
void StatusPaneToTopLine() {
    const GfxPane* top = gPaneTable[4];
    if (top)
        SetStatusPane(int16_t(top->x0), int16_t(top->y0), int16_t(top->x1 + 1),
                      int16_t(top->y1 + 1));
}

// Whatever ran before leaves nothing behind: the battle state goes back to
// idle on every redraw.
void ResetMenuBattleState() {
    std::memset(gExtraBlock, 0, sizeof gExtraBlock);
    ClearMenuScenarioFields();
    gTimedObjectiveValue = 0;
    // Every op-fire filter fresh again (no overwatch hex), every rally point
    // forgotten.
    ResetBattleState();
    PlaceMenuPanes();
    gPbemState = PbemState{};
    gPlanEntryTurn = 1;
    gPlanBombardTurn = 0;
    gSidesLocked = 0;
    gCampNum = 0;
    gCamp = 0;
    // Units placed in the next battle take the icons of its own season.
    gDesertLook = 0;
    gSpecialBattle = 0;
    gWaterCondition = 0;
    gTournamentGame = 0;
    // Both sides' units gone and every object off the map.
    ClearUnitRecords();
    ResetMapView();
    ClearUserCampaign();
    gUsrCampNum = 0;
    gMiniOriginX = gMiniOriginY = 0;
    for (int channel = 0; channel < 2; ++channel)
        CloseRecorderChannel(channel);
    StopPaletteCycling();
    ClearButtonHelp();
    gEmail = EmailBlock{};
    // A new game may give the last game's leader names again.
    ResetUsedLeaderNames();
}

struct MenuScreen {
    MainMenuLists lists;
    int32_t nextOffset = -1; // where the shown description continues
    // Who answers a PBEM campaign session's needs (null: the screens).
    PbemAnswerer pbemAnswer = nullptr;
};

// Where every description starts, inside the right panel: a campaign's text
// further left would lie on the frame between the panels.
constexpr int16_t kDescriptionLeft = 345;

// A saved or PBEM game's description: the title it was saved under, in full
// (its row cuts it at the list's edge), word-wrapped in the description's
// box under the file's kind and slot. An empty slot has none.
void DrawSavedGameDescription(int listKind, int slot) {
    const bool pbem = listKind == kListPbemGames;
    char title[kCommentFileSize];
    ReadSlotTitle(pbem ? kSaveKindPbemGame : kSaveKindSavedGame, slot, title);
    if (!title[0]) return;
    SetCurrentFont(gFontValue);
    MakeTitleShowable(title);
    SetTextInk(13);
    constexpr int16_t kLeft = kDescriptionLeft, kWidth = 580 - kDescriptionLeft;
    PrintAt(kLeft, 55, "%s %3.3d", pbem ? "PBEM GAME" : "SAVED GAME", slot);
    const int32_t lineHeight = GfxFontLineHeight(gCurrentFont) + 2;
    int32_t y = 55 + 2 * lineHeight;
    // Whole words to a line; a word wider than the box is cut by the pane.
    std::string line;
    for (const char* word = std::strtok(title, " "); word; word = std::strtok(nullptr, " ")) {
        const std::string wider = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(wider.c_str()) > kWidth) {
            PrintAt(kLeft, y, "%s", line.c_str());
            y += lineHeight;
            line = word;
        } else {
            line = wider;
        }
    }
    if (!line.empty()) PrintAt(kLeft, y, "%s", line.c_str());
    SetCurrentFont(gFontButton);
}

// The description of the selection: a scenario's briefing, a user
// campaign's text (with BEGINNING and MORE), or a saved game's title.
void DrawDescription(MenuScreen& m) {
    m.nextOffset = -1;
    const int slot = m.lists.SelectedSlot();
    if (slot < 0) return;
    if (!m.lists.campaignMode &&
        (m.lists.listKind == kListSavedGames || m.lists.listKind == kListPbemGames)) {
        DrawSavedGameDescription(m.lists.listKind, slot);
        return;
    }
    const int16_t left = kDescriptionLeft;
    char path[64];
    if (m.lists.campaignMode)
        std::snprintf(path, sizeof path, "campaigns/Ucamp%.3d.txt", slot);
    else if (m.lists.listKind == kListScenarios)
        std::snprintf(path, sizeof path, "scenarios/zrscn%3.3d.txt", slot);
    else
        return;
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    SetTextInk(13);
    SetCurrentFont(gFontValue);
    // The text stops above the page buttons at the panel's foot.
    m.nextOffset = ShowTextFile(path, int16_t(ox + left), int16_t(oy + 55), int16_t(ox + 580),
                                int16_t(oy + 326), 0, m.lists.descriptionOffset);
    SetCurrentFont(gFontButton);
    gCurrentPane = 5;
    gButtonStyleTemplate = {1, 0, 0, 0, 0, 0, SetPageColours};
    if (m.lists.descriptionOffset > 0 && m.nextOffset == kTextEnded) {
        AddTextButtonAt(kBeginningId, 420, kMenuPageWordsY, &gMenu, "BEGINNING");
        SetButtonHelp(kBeginningId, "Show text from the start");
    }
    if (m.nextOffset >= 0 && m.nextOffset < kTextEnded) {
        AddTextButtonAt(kMoreId, 380, kMenuPageWordsY, &gMenu, "MORE");
        SetButtonHelp(kMoreId, "Show more text");
    }
    gButtonStyleTemplate = {};
}

// The captions of the menu's command buttons: dark on the khaki face.
void SetCommandInks(MenuButton*) {
    gButtonStateColours[kButtonNormal][9] = 0;
    gButtonStateColours[kButtonHovered][9] = 1;
    gButtonStateColours[kButtonSelected][9] = 10;
    gButtonStateColours[kButtonSelected | kButtonHovered][9] = 10;
}

void DrawMainMenu(MenuScreen& m) {
    m.lists.BeginRedraw();
    ResetMenuBattleState();
    ShowSoleMenu(&gMenu);
    UseButtonSheet("vexopen.shp");
    DrawBackground(0);
    ShowGraphicsPicture("BIGLCD6.SHP");
    PlaceMenuPanes();
    gCurrentPane = 5;
    gLeftMargin = 110;
    gMinButtonWidth = 120;
    CreateButtonMenu(&gMenu, 210, 330, -1, "");
    gMinButtonWidth = 0;
    gLeftMargin = 0;

    SetCurrentFont(gFontValue);
    gTextBackground = -1;
    SetTextInk(58);
    PrintAt(250, 442, "WinZrTevor ");
    SetTextInk(14);
    // The version follows the name whatever the width of a blank.
    const int32_t versionX = 250 + TextWidth("WinZrTevor ") - TextWidth("            ");
    PrintAt(versionX > 257 ? versionX : 257, 442, "            v9.0-CD");
    SetCurrentFont(gFontButton);
    SetTextInk(13);

    for (const MenuButtonSpec& b : m.lists.Buttons()) {
        AddShapeButton(&gMenu, int16_t(b.id), b.x, b.y, gButtonSheet, 0, "%s", b.caption);
        SetButtonCallback(&gMenu, int16_t(b.id), SetCommandInks);
        SetButtonHelp(int16_t(b.id), "%s", b.help);
    }
    SlotListScreen(m.lists.listKind, m.lists.page);
    DrawDescription(m);
    if (m.lists.selection >= 0) {
        SetButtonStyle(&gMenu, int16_t(m.lists.selection), kButtonSelected);
        RedrawButton(&gMenu, int16_t(m.lists.selection), 0);
    }
    // Shown at once; the loop serves the queue, so whatever it brings next
    // meets the new menu.
    PresentBackBuffer();
    SetTextInk(10);
}

// The PBEM integrity check of a loaded PBEM game; true when the game may
// go on.
bool PbemGameMayStart(int slot) {
    if (gEmail.password[0][0] == 0 && gEmail.password[1][0] == 0) return true;
    const int result = CheckPbemSecurity(slot);
    if (gPBEMMode == 333) {
        if (const char* warning = PbemBasicWarning(result))
            ShowMessagePane(100, 41, 500, 65, warning, false);
        return true;
    }
    if (result >= 1) {
        const char* message = PbemCheckMessage(result);
        ShowMessagePane(190, 41, 450, 55, message ? message : "Security - Cause unknown\n", true);
    }
    return result == kPbemOk || result == kPbemCountersDisagree ||
           result == kPbemOpponentReloaded || result == kPbemBasicOk;
}

// A loaded saved or PBEM game goes on at its saved phase: a generated,
// long, user or PBEM campaign through its driver, or a single battle through
// the battle driver. A file marked as a campaign of any other kind was not
// written by this game: it is refused with a message, not played.
void StartLoadedGame(int slot, PbemAnswerer pbemAnswer) {
    if (gScenario.campaignRunning) {
        StatusPaneToTopLine();
        gCompSide = 1;
        if (gCampNum != kGeneratedCampaign && gCampNum != kLongCampaign &&
            gCampNum != kUserCampaign && gCampNum != kPbemCampaignKind) {
            ShowMessagePane(150, 41, 490, 57,
                            "This saved game belongs to no campaign this game plays.", true);
            return;
        }
        // A battle saved in its deployment or its turns is set up as any
        // loaded battle (a PBEM campaign's also when it is to be scored);
        // between battles there is none on the map.
        if ((gScenario.phase >= kCampaignPlayerDeploys &&
             gScenario.phase <= kCampaignComputerTurn) ||
            (gCampNum == kPbemCampaignKind && gScenario.phase == kPbemBattleOver)) {
            gViewSide = 0;
            PrepareBattleUnits();
        }
        if (gCampNum == kPbemCampaignKind) {
            RunPbemCampaignSession(pbemAnswer);
        } else if (gCampNum == kLongCampaign) {
            RunLongCampaign();
        } else if (gCampNum == kUserCampaign) {
            gUsrCampNum = gScenario.userCampaignNumber;
            RunUserCampaign(gUsrCampNum);
        } else {
            RunGeneratedCampaign();
        }
        return;
    }
    gGameSlot = int16_t(slot);
    // Who plays each side is not saved as such: the load took it from the
    // copy in the PBEM block; a PBEM game or one the computer deploys for
    // neither side is two humans', and otherwise the player-control menu
    // asks. The view side follows the choice.
    if (gEmail.password[0][0] || gEmail.password[1][0] || (!gCompDeploy[0] && !gCompDeploy[1]))
        gCompSide = 2;
    else
        PlayerControlMenu(-1);
    gViewSide = LoadedViewSide();
    PrepareBattleUnits();
    StatusPaneToTopLine();
    BattleDriver();
}

// A loaded tournament scenario: two humans by e-mail; player 1 sets his
// password, the game is saved for the first exchange and the driver takes
// it from there.
void StartTournament(int slot) {
    PrepareTournamentStart();
    // Until player 1 has a password; EXIT GAME goes back to the main menu
    // with nothing saved.
    do {
        if (!SecurityMenu(0)) return;
    } while (!PbemPasswordSet(0) && gGameAbandoned == 0);
    if (!PbemPasswordSet(0)) return;
    gGameSlot = int16_t(slot);
    // The save counts the exchange in the store once its file is written.
    SaveGameScreen(1);
    StatusPaneToTopLine();
    BattleDriver();
}

void StartSelection(const MenuScreen& m) {
    const int slot = m.lists.SelectedSlot();
    if (slot < 0) return;
    gBattleMusicOn = 1;
    switch (m.lists.listKind) {
    case kListSavedGames:
        if (LoadSavedGame(slot, 0)) StartLoadedGame(slot, m.pbemAnswer);
        break;
    case kListScenarios:
        if (LoadScenarioFile(slot)) {
            PlayerControlMenu(-11);
            SetPreparedScenario(true);
            PrepareBattleUnits();
            HideReinforcementsAtStart();
            StatusPaneToTopLine();
            BattleDriver();
            SetPreparedScenario(false);
        }
        break;
    case kListCampaigns:
        ClearCampaignCourse();
        StartUserCampaign(slot);
        gCamp = 0;
        break;
    case kListPbemGames:
        if (LoadSavedGame(slot, 1)) {
            gGameSlot = int16_t(slot);
            if (PbemGameMayStart(slot)) StartLoadedGame(slot, m.pbemAnswer);
        }
        break;
    case kListTournaments:
        if (LoadTournamentScenario(slot)) {
            StartTournament(slot);
            SetPreparedScenario(false);
        }
        break;
    default:
        break;
    }
    gBattleMusicOn = 0;
}

// Acts on a chosen id; false for EXIT.
bool ActOnId(MenuScreen& m, int16_t id) {
    if (m.lists.Apply(id)) return true;
    switch (id) {
    case kBattleId:
        gBattleMusicOn = 1;
        gMech[0] = gMech[1] = 0;
        RollRoadAvoidance();
        gPbemState = PbemState{};
        ClearScenarioPhase();
        StatusPaneToTopLine();
        BattleDriver();
        gBattleMusicOn = 0;
        break;
    case kEditorId:
        gEditorMode = 1;
        StatusPaneToTopLine();
        ScenarioEditorScreen();
        DrawBackground(0);
        gEditorMode = 0;
        break;
    case kPreferencesId:
        PreferencesScreen(1, 1);
        break;
    case kStartId:
        StartSelection(m);
        break;
    case kEditCampaignId:
        // Without a selection the player is told what to choose first.
        if (m.lists.SelectedSlot() >= 0)
            EditUserCampaign(m.lists.SelectedSlot());
        else
            ShowMessagePane(150, 41, 490, 57,
                            "Select a campaign, or an empty slot for a new one, to edit", true);
        break;
    case kEncyclopaediaId:
        EncyclopaediaScreen();
        break;
    case kBeginningId:
        m.lists.descriptionOffset = 0;
        break;
    case kMoreId:
        if (m.nextOffset >= 0 && m.nextOffset < kTextEnded)
            m.lists.descriptionOffset = m.nextOffset;
        break;
    case kGenerateId:
        gBattleMusicOn = 1;
        StatusPaneToTopLine();
        StartGeneratedCampaign();
        gBattleMusicOn = 0;
        break;
    case kLongCampaignId:
        gBattleMusicOn = 1;
        StatusPaneToTopLine();
        StartLongCampaign();
        // Back on the menu the battle music ends, as after every other
        // campaign: left on, the preferences screen would start it there.
        gBattleMusicOn = 0;
        break;
    case kPbemCampaignId:
        gBattleMusicOn = 1;
        StatusPaneToTopLine();
        StartPbemCampaign(m.pbemAnswer);
        gBattleMusicOn = 0;
        break;
    case kDeletePbemId:
    case kDeleteSavedId:
        DeleteSavedGame(m.lists.SelectedSlot(), id == kDeletePbemId ? 2 : 1);
        break;
    case kHelpId:
        ShowHelpScreen(0);
        break;
    case kExitId:
        return false;
    default:
        break;
    }
    return true;
}

// A list entry chosen where the menu does not redraw: only the two entries
// change their look.
void MarkSelection(int previous, int current) {
    if (previous >= 0 && previous != current) {
        SetButtonStyle(&gMenu, int16_t(previous), kButtonNormal);
        RedrawButton(&gMenu, int16_t(previous), 0);
    }
    if (current >= 0) {
        SetButtonStyle(&gMenu, int16_t(current), kButtonSelected);
        RedrawButton(&gMenu, int16_t(current), 0);
    }
    PresentBackBuffer();
}

} // namespace

void PrepareTournamentStart() {
    MarkTournamentScenarioStart();
    gSideIsComputer[0] = gSideIsComputer[1] = 0;
    gTournamentGame = 1;
    gEmail.compSide = 2;
    gEmail.sideIsComputer[0] = gEmail.sideIsComputer[1] = 0;
    gEmail.controlSet = 1;
    gCompSide = 2;
    MarkTournamentStart();
    CountUnits(-1);
    PrepareBattleUnits();
    // The units that arrive later wait off the map, as in a scenario.
    HideReinforcementsAtStart();
}

std::string DeleteQuestion(int slot, int kind, int32_t width) {
    const char* file = kind == 1 ? "save game" : "PBEM game";
    char title[kCommentFileSize];
    ReadCommentFile(kind == 1 ? kSaveKindSavedGame : kSaveKindPbemGame, slot, title);
    MakeTitleShowable(title);
    std::size_t n = std::strlen(title);
    for (;;) {
        char question[kCommentFileSize + 64];
        if (n > 0)
            std::snprintf(question, sizeof question, "Delete this %s file (slot %d, %.*s)? Y/N",
                          file, slot, static_cast<int>(n), title);
        else
            std::snprintf(question, sizeof question, "Delete this %s file (slot %d)? Y/N", file,
                          slot);
        if (n == 0 || TextWidth(question) <= width) return question;
        --n; // a long title is cut until the question fits
    }
}

void DeleteSavedGame(int slot, int kind) {
    if (slot < 1 || (kind != 1 && kind != 2)) return;
    // The pane is wider than a plain question, for the slot and its title.
    constexpr int16_t kLeft = 100, kRight = 540;
    const std::string question = DeleteQuestion(slot, kind, kRight - kLeft - 8);
    const int16_t key = ShowMessagePane(kLeft, 41, kRight, 55, question.c_str(), false);
    if (key == 'y' || key == 'Y') DeleteGameFiles(slot, kind);
    gLastKey = 0;
}

namespace {

// The closing page stands on the backdrop's plates, 64 pixels high, with a
// seam along the foot of each. The quote begins a little below the page's
// corner, so that the first seam runs between its second and third lines
// (18 pixels apart) instead of through the letters of the third.
constexpr int16_t kClosingQuoteTop = 27;

} // namespace

void ShowClosingScreen() {
    SeedViewRandom();
    const int quote = ViewRandom(100) + 1;
    char path[64];
    std::snprintf(path, sizeof path, "game data/text/endquote%d.txt", quote);
    // Five timed frames of the closing page, not a screen loop: nothing is
    // polled.
    for (int i = 0; i < 5; ++i) {
        gCurrentPane = 5;
        ServeScreenPass();
        DrawBackground(0);
        SetCurrentFont(GameFont(kFontZr7));
        gTextBackground = -1;
        SetTextInk(13);
        ShowTextFile(path, 20, kClosingQuoteTop, int16_t(gScreenWidth - 120), 400, 0, 0);
        SetCurrentFont(GameFont(kFontZr8));
        SetTextInk(11);
        char line[32] = "Closing Down ";
        for (int d = 0; d < i; ++d)
            std::strcat(line, ".");
        // The closing line stands at a screen position, whatever the page.
        const int pane = OpenTempPane(0, 0, int16_t(gScreenWidth), int16_t(gScreenHeight));
        if (pane >= 0) {
            gCurrentPane = pane;
            PrintAt(20, gScreenHeight - 100, "%s", line);
            CloseTempPane(pane);
            gCurrentPane = 5;
        }
        PresentBackBuffer();
        WaitMs(500);
    }
    SetTextInk(10);
    WaitMs(2000);
}

void MainMenu(PbemAnswerer pbemAnswer) {
    MenuScreen m;
    m.pbemAnswer = pbemAnswer;
    // Every button of the menu is a frame of this sheet: without it the
    // player would have no way on and no way out.
    RequireButtonSheet("vexopen.shp");
    LoadPalette();
    ResetSecurityFileTime();
    DrawBackground(0);
    PlaceMenuPanes();
    QueryComputerName();
    RollRoadAvoidance();
    bool redraw = true;
    const auto drawIfFlagged = [&] {
        if (!redraw) return false;
        DrawMainMenu(m);
        redraw = false;
        return true;
    };
    // A pass with nothing to draw waits another 5 ms.
    const auto drawOrWait = [&] {
        if (!drawIfFlagged()) zr::Backend().SleepMs(5);
    };
    // Ended by the menu's exit rather than by the window closing.
    const bool exitChosen = RunScreenLoop(drawOrWait, [&](int16_t id) {
        const int previous = m.lists.selection;
        if (!ActOnId(m, id)) return false;
        const bool entry =
            id >= kMenuFirstEntryId && id < kMenuFirstEntryId + 2 * kMenuEntriesPerPage;
        if (m.lists.HandleSelection(id))
            redraw = true;
        else if (entry)
            MarkSelection(previous, m.lists.selection);
        // Redrawn at once, so a click that follows finds the new buttons.
        drawIfFlagged();
        // The status line after the screen acted: a frame shown before the
        // redraw would let the next click reach the old menu.
        UpdateStatusLine(0, 0);
        RefreshDisplay();
        return true;
    });
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    if (exitChosen) ShowClosingScreen();
    ReleaseAllSoundChannels();
}

void MainMenu() {
    MainMenu(nullptr);
}
