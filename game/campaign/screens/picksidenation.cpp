/*
 * Runs a modal page that edits one side's nation directly in the scenario header. That header byte
 * is both what the page draws and what it returns, so there is no separate selection to keep in
 * step. A flag press changes the byte and draws the whole page again; EXIT puts back the value
 * saved on entry. The two preview switches are turned off for the duration and restored at the
 * end.
 */
#include "campaign/screens/picksidenation.h"

#include "battle/rules/nationicons.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "data/nations.h"
#include "data/scenario.h"
#include "platform/backend.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/nationbuttons.h"
#include "shell/screens/shellscreens.h"

#include <string>

namespace {

// The loop tests the first two ids before the flags, so no entry of kNationButtons may share them.
enum : int16_t {
    kExitId = 198,
    kContinueId = 199,
    kOwnNationId = 1000,
};
constexpr int kCommandFrame = 8; // of "battle.shp"

// The flags are offered only for a battle date of 1930 to 1946.
bool DateHasFlags() {
    return IsDateBetween(1, 30, 12, 46);
}

void Draw(int side) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("BATTLE.SHP");
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("BIGLCD2.SHP");
    ClearButtonHelp();
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    if (DateHasFlags()) AddNationButtons(&gMenu, gButtonSheet);
    const int nation = gScenario.nation[side];
    // This icon only shows the current choice: the loop has no case for its id, so a press changes
    // nothing.
    AddShapeButtonFrames(&gMenu, kOwnNationId, 299, 350, gButtonSheet,
                         int16_t(NationIconIndex(nation, 1)), 0);
    SetButtonHelp(kOwnNationId, "Player %d nationality is %s", side + 1,
                  NationNameOrUnused(nation));
    SetCurrentFont(gFontLabel);
    SetTextInk(14);
    PrintCentred(219, 332, 419, 346, "PLAYER NATIONALITY");
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kExitId, 457, 360, gButtonSheet, kCommandFrame, "EXIT");
    SetButtonHelp(kExitId, "Cancel this selection");
    AddShapeButton(&gMenu, kContinueId, 457, 405, gButtonSheet, kCommandFrame, "CONTINUE");
    SetButtonHelp(kContinueId, "Pick natonality %s", NationNameOrUnused(nation));
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
}

} // namespace

uint16_t PickSideNation(int side) {
    // Folds the number onto the two sides, since it indexes the nation array: 2 becomes 0, 3
    // becomes 1.
    side &= 1;
    const uint8_t atEntry = gScenario.nation[side];
    const uint8_t photoOn = gPreviewPhotoOn, panelOn = gPreviewPanelOn;
    gPreviewPhotoOn = 0;
    gPreviewPanelOn = 0;
    ClearActiveMenus();
    ClearMouseClicks();
    Draw(side);
    RunScreenLoop([&](int16_t id) {
        if (id == kExitId) {
            SetSideNation(side, atEntry);
            return false;
        }
        if (id == kContinueId) return false;
        bool redraw = false;
        // Draw adds the flags under this same date test; the test per button then refuses a flag
        // that is not shown.
        if (DateHasFlags())
            for (const NationButton& b : kNationButtons)
                if (b.id == id && IsNationButtonShown(b)) {
                    SetSideNation(side, b.nation);
                    redraw = true;
                }
        // The icon and the help texts are built from the header byte, so they would be stale
        // without this.
        if (redraw) Draw(side);
        ShowScreenPass();
        return true;
    });
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    gPreviewPhotoOn = photoOn;
    gPreviewPanelOn = panelOn;
    if (zr::HasBackend())
        zr::Backend().LogLine("player " + std::to_string(side + 1) + " nationality " +
                              std::to_string(gScenario.nation[side]));
    return gScenario.nation[side];
}
