/*
 * Lets one side choose the nation it buys from and switch between allied and captured purchase.
 * Picks go into the scenario at once through SetSideNation, and Draw rebuilds the whole menu from
 * gScenario and gCapturedMode, so the click handler only changes state and asks for a redraw.
 * CONTINUE ends the loop with the last pick standing, while EXIT first puts back the nation held
 * at entry.
 */
#include "purchase/screens/alliesscreen.h"

#include "battle/rules/nationicons.h"
#include "campaign/rules/campaignsetuprecords.h" // SetSideNation
#include "data/nations.h"
#include "data/scenario.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "shell/screens/nationbuttons.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/shellscreens.h"

namespace {

// The four command ids must stay consecutive, because Draw sets their caption colours by looping
// from kPreferencesId to kCapturedId.
enum : int16_t {
    kPreferencesId = 197,
    kExitId = 198,
    kContinueId = 199,
    kCapturedId = 200,
    kOwnNationId = 1000,
};
constexpr int kCommandFrame = 8; // of "battle.shp"

// Can be called again after any change, as it starts with a new menu each time. The menu must be
// created before buttons are added to it, and the callbacks come last because they refer to
// buttons by id.
void Draw(int side) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("battle.shp");
    gCurrentPane = 5;
    gTextBackground = -1;
    ShowGraphicsPicture("BIGLCD2.SHP");
    // The backdrop is shared with other screens: the title is lettered here.
    SetCurrentFont(gFontLabel);
    gTextColourTables[0][9] = 13;
    PrintCentred(0, 50, 640, 62, "ALLIED AND CAPTURED FORCES");
    ClearButtonHelp();
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    UpdateStatusLine(0, 0);
    AddNationButtons(&gMenu, gButtonSheet);
    const int nation = gScenario.nation[side];
    AddShapeButtonFrames(&gMenu, kOwnNationId, 297, 325, gButtonSheet,
                         int16_t(NationIconIndex(nation, 1)), 0);
    // Sides count from 0 here but players from 1, so side 0 reads "Player 1".
    SetButtonHelp(kOwnNationId, "Player %d nationality is %s", side + 1,
                  NationNameOrUnused(nation));
    SetCurrentFont(gFontLabel);
    gTextColourTables[0][9] = 14;
    if (gCapturedMode)
        PrintAt(284, 308, "CAPTURED");
    else
        PrintAt(296, 308, "ALLIED");
    SetCurrentFont(gFontButton);
    // The button names what a click will do, the opposite of the word printed above it: in mode 1
    // the screen says CAPTURED and the button offers SET ALLIED.
    if (gCapturedMode == 1) {
        AddShapeButton(&gMenu, kCapturedId, 50, 390, gButtonSheet, kCommandFrame, "SET ALLIED");
        SetButtonHelp(kCapturedId, "Set %s units to allied status", NationNameOrUnused(nation));
    } else {
        AddShapeButton(&gMenu, kCapturedId, 50, 390, gButtonSheet, kCommandFrame, "SET CAPTURED");
        SetButtonHelp(kCapturedId, "Use %s units as captured items", NationNameOrUnused(nation));
    }
    AddShapeButton(&gMenu, kPreferencesId, 185, 390, gButtonSheet, kCommandFrame, "PREFERENCES");
    AddShapeButton(&gMenu, kExitId, 320, 390, gButtonSheet, kCommandFrame, "EXIT");
    AddShapeButton(&gMenu, kContinueId, 455, 390, gButtonSheet, kCommandFrame, "CONTINUE");
    SetButtonHelp(kPreferencesId, "Go to the Preference Menu");
    SetButtonHelp(kExitId, "Cancel this selection");
    if (gCapturedMode == 1)
        SetButtonHelp(kContinueId, "Pick %s as captured units and return to purchase menu",
                      NationNameOrUnused(nation));
    else
        SetButtonHelp(kContinueId, "Pick %s as an ally and return to purchase menu",
                      NationNameOrUnused(nation));
    for (int16_t id = kPreferencesId; id <= kCapturedId; ++id)
        SetButtonCallback(&gMenu, id, SetCaptionColours1);
    SetDefaultTextColours();
    RefreshDisplayFor(5);
}

} // namespace

int AlliesScreen(int side) {
    // Keeps the index within the two sides, so 2 becomes 0 and 3 becomes 1.
    side &= 1;
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ClearActiveMenus();
    gPreviewPhotoOn = 0;
    gPreviewPanelOn = 0;
    // Must be read before the loop, since every pick overwrites the scenario's nation and EXIT
    // needs the earlier one.
    const uint8_t atEntry = gScenario.nation[side];
    ClearMouseClicks();
    Draw(side);
    RunScreenLoop([&](int16_t id) {
        bool done = false, redraw = false;
        // A nation id counts only while its button is shown, so the id of a nation that is not on
        // offer changes nothing.
        for (const NationButton& b : kNationButtons)
            if (b.id == id && IsNationButtonShown(b)) {
                SetSideNation(side, b.nation);
                redraw = true;
            }
        switch (id) {
        case kPreferencesId:
            PreferencesScreen(0, 0);
            redraw = true;
            break;
        case kExitId:
            SetSideNation(side, atEntry);
            done = true;
            break;
        case kContinueId:
            done = true;
            break;
        case kCapturedId:
            // Any nonzero mode turns to 0 and 0 turns to exactly 1, the value Draw compares
            // against.
            gCapturedMode = gCapturedMode ? 0 : 1;
            redraw = true;
            break;
        default:
            break;
        }
        // Leaving comes before the redraw, so a closing screen is not drawn once more.
        if (done) return false;
        if (redraw) Draw(side);
        ShowScreenPass();
        return true;
    });
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    return gScenario.nation[side];
}
