/*
 * Builds the photograph pages that end in a single button. A page draws its columns and text, adds
 * the button to the shared gMenu, then hands control to the wait, which presents the back buffer
 * and closes that menu. The button must therefore be added before the wait begins.
 */
#include "campaign/screens/continuepage.h"

#include "battle/screens/battlemenupage.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>

namespace {

constexpr int16_t kContinueId = 1;
constexpr int kContinueFrame = 5; // of "menubut1.shp": a plain command button
// The etched frame's outer line left of the right column's photographs.
constexpr int kRightColumnEdge = kRightPhotoColumn - 4;

} // namespace

void DrawPhotoColumns() {
    const MenuPictureSets photos = PickMenuPictureSets();
    DrawMenuPictureSet(photos.first, kLeftPhotoColumn);
    DrawMenuPictureSet(photos.second, kRightPhotoColumn);
}

void AddContinueButton() {
    ShowSoleMenu(&gMenu);
    SetCurrentFont(gFontButton);
    UseButtonSheet("menubut1.shp");
    ClearButtonHelp();
    CreateButtonMenu(&gMenu, 124, 378, -1, "");
    SetPageStatusPane();
    AddShapeButton(&gMenu, kContinueId, 270, 400, gButtonSheet, kContinueFrame, "CONTINUE");
    SetButtonHelp(kContinueId, "Press this button to continue");
}

void WaitForContinue() {
    UpdateStatusLine(15, 1);
    PresentBackBuffer();
    RunScreenLoop([](int16_t id) {
        // A negative id means nothing was pressed, so the page is shown again and the loop goes
        // on; zero or above ends it.
        if (id >= 0) return false;
        ShowScreenPass();
        return true;
    });
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}

void PrintBeforeRightColumn(int16_t x, int16_t y, const char* text) {
    // The edge is 430 - 4 = 426, so a text 100 wide asked for at x 350 starts at 326, while one at
    // 200 stays.
    PrintAt(std::min<int>(x, kRightColumnEdge - TextWidth(text)), y, "%s", text);
}
