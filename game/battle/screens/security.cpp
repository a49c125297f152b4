#include "battle/screens/security.h"

#include "battle/rules/battleend.h"
#include "battle/screens/battlemenupage.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/shellscreens.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

enum : int16_t { kContinueId = 2, kModeId = 3, kPasswordId = 4, kExitId = 5 };
constexpr int kPanelFrame = 253; // of "battle.shp"
constexpr int kPbemCampaign = 5; // gCampNum of a PBEM campaign
constexpr int kEntryLimit = kPbemPasswordMaxLength + 1;
constexpr const char* kPasswordHelp =
    "Enter a Security Password (+ENTER) THEN press Continue for a SECURE PBEM game\n";

// The prompts and the entry line under them stand in the strip at the
// page's foot, over the password line, so the page's title and the side's
// name above stay in sight while the player types.
constexpr int16_t kPromptX0 = 170, kPromptY0 = 398, kPromptX1 = 470, kPromptY1 = 412;
constexpr int16_t kLineY0 = 416, kLineY1 = 430;

int gTypedLength[2] = {};

// Takes a password in the message line under the prompt pane, each
// character shown as an asterisk; false when the player pressed Esc. A
// `firstKey` typed before the line opened starts the password.
bool TypePassword(char (&typed)[kPromptBufferSize], int firstKey = 0) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    const int line = OpenTempPane(int16_t(ox + kPromptX0), int16_t(oy + kLineY0),
                                  int16_t(ox + kPromptX1), int16_t(oy + kLineY1));
    if (line < 0) return false;
    const int32_t savedPane = gCurrentPane;
    const int16_t savedBackground = gTextBackground;
    gCurrentPane = line;
    gTextBackground = -1;
    GfxFill(gPaneTable[line], 15);
    SetTextInk(0);
    typed[0] = char(firstKey);
    typed[1] = '\0';
    const bool entered = EditMaskedLineAt(line, typed, 0, kEntryLimit, 4, 1);
    SetTextInk(10);
    gCurrentPane = savedPane;
    gTextBackground = savedBackground;
    CloseTempPane(line);
    return entered;
}

enum class Proof { Right, Wrong, Escaped };

// The prompt of a side's password: its stored digest against what is typed.
Proof AskPassword(int side) {
    char text[80];
    std::snprintf(text, sizeof text, "%s player enter your password", SideNationName(side));
    const int pane = OpenTextPane(kPromptX0, kPromptY0, kPromptX1, kPromptY1, text);
    char typed[kPromptBufferSize] = {};
    const bool entered = TypePassword(typed);
    Proof proof = Proof::Wrong;
    if (!entered)
        proof = Proof::Escaped;
    else if (CheckPbemPassword(side, typed))
        proof = Proof::Right;
    if (proof == Proof::Right) gTypedLength[side & 1] = int(std::strlen(typed));
    WipeText(typed, sizeof typed);
    CloseTempPane(pane);
    if (proof != Proof::Right) {
        // In the prompt's place for 2 s, which the Enter of the entry or a key
        // typed after it does not cut short: the player reads why he is asked
        // again, and what he types meanwhile goes to the next prompt.
        std::snprintf(text, sizeof text, "%s player wrong password", SideNationName(side));
        ShowMessagePaneFor(kPromptX0, kPromptY0, kPromptX1, kPromptY1, text, true, 2000);
    }
    PresentBackBuffer();
    return proof;
}

// A side sets its password: the prompt, then the entry (starting with
// `firstKey` when the player began typing before he pressed Password); an
// entry left with Esc leaves the side without a password.
void SetPasswordOf(int side, const char* prompt, int firstKey = 0) {
    const int pane = OpenTextPane(kPromptX0, kPromptY0, kPromptX1, kPromptY1, prompt);
    char typed[kPromptBufferSize] = {};
    TypePassword(typed, firstKey);
    SetPbemPassword(side, typed);
    gTypedLength[side & 1] = PbemPasswordSet(side) ? int(std::strlen(typed)) : 0;
    WipeText(typed, sizeof typed);
    CloseTempPane(pane);
}

// The "PASSWORD: ***" line of the side in its pane at (170, 400)-(470, 414).
int ShowPasswordPane(int side) {
    const int pane = OpenTextPane(170, 400, 470, 414, "");
    if (pane < 0) return pane;
    const int32_t savedPane = gCurrentPane;
    gCurrentPane = pane;
    SetTextInk(0);
    PrintMaskedPassword(4, 1, PbemPasswordSet(side) ? gTypedLength[side & 1] : 0);
    SetTextInk(10);
    gCurrentPane = savedPane;
    return pane;
}

// The page of the security menu and of the initial-password screen.
void DrawPasswordPage(int side, const char* title, const MenuPictureSets& sets) {
    BeginMenuPage(240, 90);
    SetTextInk(13);
    PrintCentred(250, 70, 390, 80, "%s", title);
    PrintSideTitle(side, 250, 82, 390, 92);
    SetTextInk(10);
    DrawMenuPictureSet(sets.first, 50);
    DrawMenuPictureSet(sets.second, 430);
}

void AddPanelButton(int16_t id, int16_t y, const char* caption, const char* help) {
    AddShapeButton(&gMenu, id, 270, y, gButtonSheet, kPanelFrame, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

int DrawSecurityMenu(int side, const MenuPictureSets& sets) {
    DrawPasswordPage(side, "SECURITY MENU", sets);
    AddPanelButton(kContinueId, 288, "Continue",
                   side == 1 ? "Go to the Deployment Menu\n"
                             : "Press Continue then select one of the email save slots IF a "
                               "SECURE PBEM game\n");
    AddPanelButton(kPasswordId, 178, "Password", kPasswordHelp);
    AddPanelButton(kExitId, 336, "EXIT GAME", "Exit the Game and go to the Start Menu\n");
    const bool basic = gPBEMMode == kPbemModeBasic;
    if (PbemPasswordSet(0) && !TournamentMarkSet()) {
        if (side == 0) {
            const char* help = gCampNum == kPbemCampaign
                                   ? "PBEM Security Mode is BASIC in PBEM Campaigns\n"
                               : basic ? "PBEM Security Mode is BASIC - press to change\n"
                                       : "PBEM Security Mode is FULL - press to change\n";
            AddPanelButton(kModeId, 220, basic ? "Basic Security\n" : "Full Security\n", help);
        } else {
            SetTextInk(13);
            PrintAt(260, 220, basic ? "Basic PBEM Security" : "Full  PBEM Security");
            SetTextInk(10);
        }
    }
    const int pane = ShowPasswordPane(side);
    RefreshDisplay();
    return pane;
}

// A notice for `ms` milliseconds, or until a key or click.
void ShowBriefly(const char* text, int32_t ms) {
    ShowMessagePane(kPromptX0, kPromptY0, kPromptX1, kPromptY1, text, true, ms);
    gLastKey = 0;
}

// Asks the question in the prompt pane; true on y.
bool Confirm(const char* question) {
    const int16_t key = ShowMessagePane(kPromptX0, kPromptY0, kPromptX1, kPromptY1, question, true);
    gLastKey = 0;
    return std::tolower(key & 0xff) == 'y';
}

// A character key the menu's buttons did not take: the player started
// typing his password without pressing Password first. 0 for any other key
// (a blank, Enter, Esc, a control key), which stays unused.
int TypedAhead() {
    const int key = gLastKey;
    if (key <= 32 || key > 122) return 0;
    gLastKey = 0;
    return key;
}

bool ProveInitialPassword() {
    for (;;) {
        const Proof proof = AskPassword(1);
        if (proof == Proof::Right) return true;
        if (proof == Proof::Escaped || !SalIsStarted()) return false;
    }
}

int DrawInitialPasswordScreen(const MenuPictureSets& sets) {
    DrawPasswordPage(1, "SETTING P2 INITIAL PASSWORD", sets);
    AddPanelButton(kContinueId, 288, "Continue", "continue to next stage");
    AddPanelButton(kPasswordId, 178, "Password", kPasswordHelp);
    const int pane = ShowPasswordPane(1);
    RefreshDisplay();
    return pane;
}

} // namespace

int TypedPasswordLength(int side) {
    return PbemPasswordSet(side) ? gTypedLength[side & 1] : 0;
}

bool CheckPlayerPassword(int side) {
    if (AskPassword(side & 1) != Proof::Right) return false;
    MarkPbemPasswordProven(side & 1);
    return true;
}

bool SecurityMenu(int side) {
    side &= 1;
    if (TournamentMarkSet() && side == 1) {
        if (!InitialPasswordScreen(1)) return false;
    } else {
        ClearPbemPassword(side);
        gEmail.passwordEntered[side] = 0;
        gTypedLength[side] = 0;
    }
    if (gCompSide != 2) return true;
    ClearActiveMenus();
    ClearMouseClicks();
    const MenuPictureSets sets = PickMenuPictureSets();
    int passwordPane = DrawSecurityMenu(side, sets);
    bool left = false;
    const auto basicInPbemCampaign = [] {
        if (gCampNum == kPbemCampaign) gPBEMMode = kPbemModeBasic;
    };
    const bool served = RunScreenLoop(basicInPbemCampaign, [&](int16_t id) {
        bool redraw = false;
        if (id == kExitId) {
            if (Confirm("DO YOU REALLY WANT TO END THE GAME?  Y/N ")) {
                left = true;
                return false;
            }
            redraw = true;
        } else if (id == kContinueId) {
            if (side == 1 && PbemPasswordSet(0) && !PbemPasswordSet(1))
                ShowBriefly(" A Password is Required! ", 1500);
            else
                return false;
        } else if (const int key = id < 0 ? TypedAhead() : 0; id == kPasswordId || key) {
            SetPasswordOf(side, "Enter Password Now", key);
            gEmail.passwordEntered[side] = 1;
            redraw = true;
        } else if (id == kModeId) {
            if (gCampNum != kPbemCampaign)
                gPBEMMode = gPBEMMode == kPbemModeBasic ? 0 : kPbemModeBasic;
            redraw = true;
        }
        if (redraw) {
            CloseTempPane(passwordPane);
            passwordPane = DrawSecurityMenu(side, sets);
        }
        ShowScreenPass();
        return true;
    });
    CloseTempPane(passwordPane);
    SetPageStatusPane();
    EndMenuPage();
    // Leaving, or the program closing, ends the game where it stands: the
    // caller saves nothing.
    return served && !left;
}

bool InitialPasswordScreen(int mode) {
    gCompSide = 2;
    gGameAbandoned = 0;
    if (mode == 0) {
        ClearPbemPassword(1);
        gEmail.passwordEntered[1] = 0;
        gTypedLength[1] = 0;
        SetTournamentPasswordMark();
    } else {
        DrawTournamentMarksAway();
    }
    ClearActiveMenus();
    ClearMouseClicks();
    const MenuPictureSets sets = PickMenuPictureSets();
    if (mode != 0) {
        DrawPasswordPage(1, "PLAYER 2 INITIAL PASSWORD", sets);
        RefreshDisplay();
        const bool proven = ProveInitialPassword();
        EndMenuPage();
        if (!proven) {
            // Giving up ends the game where it stands: the driver saves nothing.
            AbandonBattle();
            return false;
        }
        ClearPbemPassword(1);
        gEmail.passwordEntered[1] = 0;
        gTypedLength[1] = 0;
        return true;
    }
    int passwordPane = DrawInitialPasswordScreen(sets);
    RunScreenLoop([&](int16_t id) {
        bool redraw = false;
        const int key = id < 0 && gEmail.passwordEntered[1] == 0 ? TypedAhead() : 0;
        if ((id == kPasswordId || key) && gEmail.passwordEntered[1] == 0) {
            SetPasswordOf(1, "Enter Tournament P2 Password Now", key);
            // An entry left with Esc may be typed again.
            if (PbemPasswordSet(1)) gEmail.passwordEntered[1] = 1;
            redraw = true;
        } else if (id == kContinueId && PbemPasswordSet(1)) {
            return false;
        } else if (id == kEscapeId) {
            if (Confirm("Abort setting password ? [Y/N]")) {
                gGameAbandoned = 1;
                return false;
            }
            redraw = true;
        }
        if (redraw) {
            CloseTempPane(passwordPane);
            passwordPane = DrawInitialPasswordScreen(sets);
        }
        ShowScreenPass();
        return true;
    });
    CloseTempPane(passwordPane);
    SetPageStatusPane();
    EndMenuPage();
    if (gGameAbandoned) return false;
    return gEmail.passwordEntered[1] == 1;
}
