/*
 * Builds the parts shared by the battle's menu pages. A page is framed by BeginMenuPage and
 * EndMenuPage, which open and close the one global button menu gMenu; titles, insignia,
 * photographs and password lines are drawn in between. Page coordinates are relative to the
 * centred screen origin, so the functions that work in screen coordinates add that origin
 * themselves.
 */
#include "battle/screens/battlemenupage.h"

#include "battle/rules/nationicons.h"
#include "data/nations.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mempool.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/viewrandom.h"
#include "shell/screens/shellscreens.h"

#include <cstring>

namespace {

constexpr int16_t kPictureRows[3] = {95, 195, 295};

} // namespace

MenuPictureSets PickMenuPictureSets() {
    MenuPictureSets sets{ViewRandom(kListPhotoSets), 0};
    // Draws again until the second set differs from the first, which needs a table of at least two
    // sets; with one the loop would not end.
    do
        sets.second = ViewRandom(kListPhotoSets);
    while (sets.second == sets.first);
    return sets;
}

void DrawMenuPictureSet(int set, int16_t x, bool reversed) {
    int32_t photos[3];
    ListPhotoSet(set, photos);
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    for (int i = 0; i < 3; ++i)
        ShowUnitPhoto(photos[reversed ? 2 - i : i], ox + x, oy + kPictureRows[i]);
}

const char* SideNationName(int side) {
    return NationNameOrUnused(gScenario.nation[side & 1]);
}

void PrintSideTitle(int side, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    PrintCentred(x0, y0, x1, y1, "%s Player", SideNationName(side));
}

void DrawSideInsignia(int side) {
    void* sheet = LoadGraphicsShape("Icon0095.shp");
    if (!sheet) return;
    // Two sides of one nation would show the same insignia, so player 2's is shifted 3 right and
    // 10 down from player 1's place.
    const bool twin = side == 1 && gScenario.nation[0] == gScenario.nation[1];
    DrawShapeFrame(gPaneTable[gCurrentPane], sheet, NationIconIndex(InsigniaNation(side & 1), 3),
                   twin ? 320 : 317, twin ? 95 : 85);
    // The sheet is loaded afresh on each call and belongs to this function, so it must be freed
    // after drawing.
    PoolFree(sheet);
}

int OpenTextPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* text) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    const int pane =
        OpenTempPane(int16_t(ox + x0), int16_t(oy + y0), int16_t(ox + x1), int16_t(oy + y1));
    if (pane >= 0) SetTextPaneText(pane, text);
    return pane;
}

void SetTextPaneText(int pane, const char* text) {
    // A pane that failed to open has index -1 and is skipped, so callers may pass on the result of
    // OpenTextPane unchecked.
    if (pane < 0 || !gPaneTable[pane]) return;
    const int32_t saved = gCurrentPane;
    const int16_t savedBackground = gTextBackground;
    const GfxPane* p = gPaneTable[pane];
    const int32_t w = GfxPaneWidth(p), h = GfxPaneHeight(p);
    gCurrentPane = pane;
    gTextBackground = -1;
    GfxFill(p, 15);
    FrameRect(p, 0, 0, w - 1, h - 1, 14);
    SetTextInk(0);
    PrintCentred(0, 0, int16_t(w), int16_t(h), "%s", text);
    // The pane and background return to the caller's values, but the ink is set to 10 whatever it
    // was before.
    SetTextInk(10);
    gCurrentPane = saved;
    gTextBackground = savedBackground;
    PresentBackBuffer();
}

void PrintMaskedPassword(int16_t x, int16_t y, int length) {
    char stars[16] = {};
    if (length < 0) length = 0;
    // At most 15 stars fit in the 16 bytes, as the last must stay 0 to end the string; a password
    // of 20 characters shows 15.
    if (length > 15) length = 15;
    std::memset(stars, '*', std::size_t(length));
    PrintAt(x, y, "PASSWORD: %s", stars);
}

void BeginMenuPage(int16_t x, int16_t y, const char* backdrop) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ShowSoleMenu(&gMenu);
    DrawBackground(0);
    // The pane must be current before the backdrop and the text are drawn, and it stays current
    // after the function returns.
    gCurrentPane = 5;
    gTextBackground = -1;
    ShowGraphicsPicture(backdrop);
    RequireButtonSheet("battle.shp");
    ClearButtonHelp();
    SetPageStatusPane();
    CreateButtonMenu(&gMenu, x, y, -1, "");
    UpdateStatusLine(0, 0);
    SetCurrentFont(gFontButton);
}

void EndMenuPage() {
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    gFreshClick.armed = 0;
    ClearActiveMenus();
}

void WipeText(char* text, int size) {
    // Writing through a volatile pointer keeps the compiler from dropping the stores as useless
    // when the buffer is not read again.
    volatile char* p = text;
    for (int i = 0; i < size; ++i)
        p[i] = 0;
}
