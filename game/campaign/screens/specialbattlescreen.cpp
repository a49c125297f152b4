/*
 * Shows a one-page briefing and turns the button pressed into the return value. ShowSpecialBattle
 * filters the code first, so Draw is given only the three codes that have a page; the code then
 * picks the text file and the set of buttons. Button ids double as answers: 1 goes on or attacks,
 * 2 declines, and the loop accepts 2 only on the page that offers it.
 */
#include "campaign/screens/specialbattlescreen.h"

#include "data/campaigntables.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/textviewer.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>
#include <span>

namespace {

constexpr int kStrikeBack = 1;
constexpr int kAttackAtOnce = 2;
constexpr int kHeadquartersLost = 99;

constexpr int16_t kFirstButtonId = 1;
constexpr int16_t kSecondButtonId = 2;
constexpr int16_t kButtonX = 270;
constexpr int16_t kButtonFrame = 5; // of "menubut1.shp": a wide plain button
constexpr uint8_t kTitleInk = 14;
constexpr uint8_t kBriefingInk = 13;

struct BriefingButton {
    int16_t id, y;
    const char* caption;
    const char* help;
};
constexpr BriefingButton kAttackButtons[2] = {
    {kFirstButtonId, 390, "Attack", "Attack now without refit"},
    {kSecondButtonId, 420, "Do not attack", "Refit your forces"},
};
constexpr BriefingButton kContinueButton[1] = {
    {kFirstButtonId, 420, "Continue", "Fight the next battle"},
};

void Draw(int code) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    CloseButtonMenu(&gMenu);
    ShowSoleMenu(&gMenu);
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("BIGLCD2.Shp");
    SetPageStatusPane();
    ClearButtonHelp();

    char path[32];
    // At least two digits, filled with a zero: code 1 opens spec01.txt, code 99 opens spec99.txt.
    std::snprintf(path, sizeof path, "scenarios/spec%.2d.txt", code);
    SetCurrentFont(gFontLabel);
    SetTextInk(kBriefingInk);
    // A missing text leaves the box empty; the buttons still answer.
    ShowTextFile(path, int16_t(ox + 120), int16_t(oy + 90), int16_t(ox + 520), int16_t(oy + 340), 0,
                 0);
    gCurrentPane = kScreenPane;

    UseButtonSheet("menubut1.shp");
    CreateButtonMenu(&gMenu, 124, 378, -1, "");
    SetCurrentFont(gFontButton);
    SetTextInk(kTitleInk);
    PrintAt(260, 50, "SPECIAL BATTLE");
    // Code 2 gets both attack buttons; codes 1 and 99 get Continue alone, so their answer can only
    // be 1.
    const std::span<const BriefingButton> buttons =
        code == kAttackAtOnce ? std::span<const BriefingButton>(kAttackButtons) : kContinueButton;
    for (const BriefingButton& b : buttons) {
        // The caption goes through a format of its own, so a percent sign in it would print as it
        // stands.
        AddShapeButton(&gMenu, b.id, kButtonX, b.y, gButtonSheet, kButtonFrame, "%s", b.caption);
        SetButtonHelp(b.id, "%s", b.help);
    }
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
}

} // namespace

int ShowSpecialBattle(int code) {
    if (code != kStrikeBack && code != kAttackAtOnce && code != kHeadquartersLost) {
        // An unknown code is answered like a press of the first button, and no battle kind stays
        // set.
        gSpecialBattle = 0;
        return 1;
    }
    StopPaletteCycling();
    ClearMouseClicks();
    Draw(code);
    // Stands as the answer should the loop end without a button: that counts as Continue or
    // Attack.
    int pressed = kFirstButtonId;
    // Only a button ends the briefing: Esc does not decline an attack.
    RunScreenLoop([&](int16_t id) {
        if (id == kFirstButtonId || (id == kSecondButtonId && code == kAttackAtOnce)) {
            pressed = id;
            return false;
        }
        ShowScreenPass();
        return true;
    });
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    return pressed;
}
