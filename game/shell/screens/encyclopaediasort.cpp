/*
 * Lets the player pick the order of the encyclopaedia's unit list and whether it is held to the
 * scenario's date. The choice lives in two globals, gEncSortMode and gEncDateFilter, which are the
 * screen's only result, as nothing is returned. Draw builds the whole page from them, so the
 * handler in EncyclopaediaSortScreen stores the new value first and then calls Draw to show it.
 * AddCommand depends on Draw having created gMenu and made the button font current.
 */
#include "shell/screens/encyclopaediasort.h"

#include "battle/screens/battlemenupage.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/core/encyclopaedialist.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>

namespace {

enum : int16_t {
    // The sort button ids must run on in the order of the sort modes, since the handler stores the
    // id less kDefaultSortId: UNIT TYPE, id 3, gives mode 2.
    kDefaultSortId = 1, // .. 4 date sort
    // The two date ids must stay adjacent, because the filter is stored as the distance from
    // kAllDatesId: 50 gives 0 and 51 gives 1.
    kAllDatesId = 50,
    kCurrentDateId = 51,
    kSetDefaultsId = 100,
    kExitId = 9999,
};
constexpr int16_t kCommandFrame = 5; // of the menu button sheet
constexpr int kCommandBevel = 3;     // the columns of a button's frame and bevel at either side

// A command button; a caption that the button font would run onto the
// button's bevel ("CURRENT DATE", "SET DEFAULTS") takes the value font.
void AddCommand(int16_t id, int16_t x, int16_t y, const char* caption, const char* help) {
    // The bevel is taken off both sides, so a frame 90 wide would leave 84 for the caption.
    const int inside =
        GfxShapeFrameSize(ShapeOfBlock(gShapeMenuBut[0]), kCommandFrame).width - 2 * kCommandBevel;
    // The caller's font is put back before returning; otherwise one long caption would leave the
    // value font on for the buttons after it, and their widths would be measured in it.
    const GfxFont font = gCurrentFont;
    if (TextWidth(caption) > inside) SetCurrentFont(gFontValue);
    AddShapeButton(&gMenu, id, x, y, gShapeMenuBut[0], kCommandFrame, "%s", caption);
    SetCurrentFont(font);
    SetButtonHelp(id, "%s", help);
}

// Mode 0 and any value outside 1 to 3 read as the default sort.
const char* SortModeText() {
    switch (gEncSortMode) {
    case 1:
        return "SORT ON UNIT CLASS";
    case 2:
        return "SORT ON UNIT TYPE";
    case 3:
        return "SORT ON UNIT AVAILABILITY DATE";
    default:
        return "DEFAULT SORT";
    }
}

// Two different photograph sets, one down each side of the page.
void DrawPhotoColumns(int32_t ox, int32_t oy) {
    // The sets are picked on each call, so a redraw after a click may change the photographs.
    const MenuPictureSets picked = PickMenuPictureSets();
    const int sets[2] = {picked.first, picked.second};
    const int columns[2] = {50, 430};
    for (int k = 0; k < 2; ++k) {
        int32_t photos[3];
        ListPhotoSet(sets[k], photos);
        // The page origin is added for the photographs, while Draw gives its texts and buttons
        // page positions without it. The tops lie 95, 195 and 295 below the origin.
        for (int i = 0; i < 3; ++i)
            ShowUnitPhoto(photos[i], ox + columns[k], oy + 95 + 100 * i);
    }
}

void Draw() {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    ShowSoleMenu(&gMenu);
    UseButtonSheet("MenuBut1.shp");
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("biglcd.shp");
    SetCurrentFont(gFontButton);
    SetTextInk(13);
    PrintAt(228, 40, "Encyclopaedia Sort Selection");
    // Old help texts must go before the first AddCommand, which registers a new one for each
    // button.
    ClearButtonHelp();
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    // The right and bottom edges are passed one past the pane's x1 and y1. Without a top line pane
    // the status pane stays as it was.
    if (const GfxPane* top = gPaneTable[kTopLinePane])
        SetStatusPane(int16_t(top->x0), int16_t(top->y0), int16_t(top->x1 + 1),
                      int16_t(top->y1 + 1));
    // The starter's label font is wider than these places allow: the
    // captions and the lines in force use the button font.
    SetCurrentFont(gFontButton);
    SetTextInk(14);
    PrintAt(244, 113, "Sort Type");
    AddCommand(1, 219, 127, "DEFAULT", "Use default sort on unit ID number");
    AddCommand(2, 219, 157, "UNIT CLASS", "Sort on Unit Class");
    AddCommand(3, 219, 187, "UNIT TYPE", "Sort on Unit Type (Armour, APC, etc )");
    AddCommand(4, 219, 217, "DATE AVAIL", "Sort on Unit Availability Date");
    SetTextInk(118);
    PrintAt(345, 113, "Date Filter");
    AddCommand(kAllDatesId, 324, 127, "ALL DATES", "Show units for all dates");
    AddCommand(kCurrentDateId, 324, 157, "CURRENT DATE", "");
    // AddCommand passes its help on as a finished string, so the date is formatted in this second
    // call, which replaces the empty help.
    SetButtonHelp(kCurrentDateId, "Show ONLY units available at this scenario date (%d/%d)",
                  gScenario.month, gScenario.year);
    AddCommand(kSetDefaultsId, 272, 300, "SET DEFAULTS", "Set default values and exit this screen");
    AddCommand(kExitId, 272, 330, "EXIT", "Quit this screen");
    // Each line in force takes the ink of its own column heading: 14 for the sort, 118 for the
    // date filter.
    SetTextInk(14);
    PrintAt(212, 61, "%s", SortModeText());
    SetTextInk(118);
    // The year counts from 1900: 91 is shown as 1991, while 103 reaches the last branch, loses 100
    // and is shown as 2003, with the zero kept by %2.2d.
    if (gEncDateFilter == 0)
        PrintAt(212, 71, "SHOW ALL UNITS");
    else if (gScenario.year < 100)
        PrintAt(212, 71, "SHOW ONLY CURRENTLY AVAILABLE UNITS (%d/19%2.2d)", gScenario.month,
                gScenario.year);
    else
        PrintAt(212, 71, "SHOW ONLY CURRENTLY AVAILABLE UNITS (%d/20%2.2d)", gScenario.month,
                gScenario.year - 100);
    DrawPhotoColumns(ox, oy);
    SetDefaultTextColours();
    RefreshDisplay();
}

} // namespace

// Each choice is stored as soon as its button is pressed, so EXIT keeps whatever was chosen and
// there is no way to cancel.
void EncyclopaediaSortScreen() {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    StopPaletteCycling();
    CloseButtonMenu(&gMenu);
    gTextBackground = -1;
    Draw();
    RunScreenLoop([](int16_t id) {
        bool leave = false, redraw = true;
        if (id >= kDefaultSortId && id <= kDefaultSortId + 3) {
            gEncSortMode = int16_t(id - kDefaultSortId);
        } else if (id == kAllDatesId || id == kCurrentDateId) {
            gEncDateFilter = uint8_t(id - kAllDatesId);
        } else if (id == kSetDefaultsId) {
            gEncSortMode = 0;
            gEncDateFilter = 0;
            leave = true;
        } else if (id == kExitId) {
            leave = true;
        } else {
            // Any other id leaves the page as it is, and only the screen pass below runs.
            redraw = false;
        }
        // Leaving is tested before the redraw, so SET DEFAULTS closes the screen without drawing
        // the page again.
        if (leave) return false;
        if (redraw) Draw();
        ShowScreenPass();
        return true;
    });
    PresentBackBuffer();
    CloseButtonMenu(&gMenu);
}
