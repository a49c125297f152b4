/*
 * Shows a small pane in which the battle date is stepped by month, year or decade. SetDateScreen
 * runs the loop, StepBattleDate turns an arrow's id into a new date, and DrawSetDate then builds
 * the pane and its menu again from gScenario. Each step is stored at once, so Done only closes the
 * pane and there is no way back to the earlier date.
 */
#include "shell/screens/setdatescreen.h"

#include "campaign/rules/campaignsetuprecords.h"
#include "data/fieldranges.h"
#include "data/scenario.h"
#include "data/servicedates.h"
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
#include "shell/screens/shellscreens.h"

namespace {

constexpr int kDatePane = 6;
constexpr int16_t kDoneId = 1;
// Done is the captioned button of the menu sheet ("menubut1.shp"): frame 20
// and the four after it for its states.
constexpr int16_t kDoneFrame = 20;
constexpr int kFirstYear = kFirstBattleYear, kLastYear = kLastBattleYear;

struct DateButton {
    int16_t id, x, y, frame;
    const char* help;
};
// StepBattleDate matches these ids by number, so both places must change together. The editor's
// DATE button also has id 201; the two do not clash because gMenu is built anew for this pane.
constexpr DateButton kDateButtons[6] = {
    {202, 57, 27, 275, "Next Month"},   {201, 57, 39, 280, "Previous Month"},
    {238, 176, 27, 275, "Next Decade"}, {237, 176, 39, 280, "Previous Decade"},
    {240, 188, 27, 275, "Next Year"},   {239, 188, 39, 280, "Previous Year"},
};

// A year stepped out of 1930 .. 1946 comes round at the other end.
uint8_t WrapYear(int year, bool up) {
    // The step does not carry its remainder round: ten years up from 1940 gives 1930, and ten down
    // from 1935 gives 1946.
    if (up) return uint8_t(year > kLastYear ? kFirstYear : year);
    return uint8_t(year < kFirstYear ? kLastYear : year);
}

void DrawSetDate() {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ShowSoleMenu(&gMenu);
    const GfxPane* pane = SetPane(kDatePane, int16_t(ox + 200), int16_t(oy + 220),
                                  int16_t(ox + 461), int16_t(oy + 301));
    if (!pane) return;
    GfxFill(pane, 0);
    RequireButtonSheet("battle.shp");
    gCurrentPane = kDatePane;
    SetTextInk(11);
    SetCurrentFont(GameFont(kFontFile2));
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    PrintAt(84, 4, "Set Date");
    ClearButtonHelp();
    // These are screen coordinates, while the texts and buttons count from the pane's corner. Seen
    // from there the status pane starts at 6, 60, level with Done and to its left.
    SetStatusPane(int16_t(ox + 206), int16_t(oy + 280), int16_t(ox + 306), int16_t(oy + 295));
    SetTextInk(13);
    SetCurrentFont(GameFont(kFontFile1));
    DrawShapeFrame(pane, gButtonSheet, 292, 68, 25);
    // A month outside 1..12 (a header not yet set) is shown as January
    // rather than reading past the month names.
    const int month = gScenario.month >= 1 && gScenario.month <= 12 ? gScenario.month : 1;
    // Years count from 1900: 44 prints as 1944, and 105 would print as 2005.
    if (gScenario.year >= 100)
        PrintCentred(68, 30, 173, 48, "%s 20%.2d", kMonthNames[month - 1], gScenario.year - 100);
    else
        PrintCentred(68, 30, 170, 48, "%s 19%d", kMonthNames[month - 1], gScenario.year);
    for (const DateButton& b : kDateButtons) {
        AddShapeButtonFrames(&gMenu, b.id, b.x, b.y, gButtonSheet, b.frame, 0);
        SetButtonHelp(b.id, "%s", b.help);
    }
    AddShapeButton(&gMenu, kDoneId, 180, 60, gShapeMenuBut[0], kDoneFrame, "Done");
    SetButtonHelp(kDoneId, "Done");
    FrameRect(pane, 0, 0, 260, 80, 14);
    PresentBackBuffer();
}

} // namespace

bool StepBattleDate(int id) {
    int month = gScenario.month, year = gScenario.year;
    switch (id) {
    case 201:
        // Months wrap within the same year: back from January gives December with the year
        // unchanged.
        month = month - 1 < 1 ? 12 : month - 1;
        break;
    case 202:
        month = month + 1 > 12 ? 1 : month + 1;
        break;
    case 237:
        year = WrapYear(year - 10, false);
        break;
    case 238:
        year = WrapYear(year + 10, true);
        break;
    case 239:
        year = WrapYear(year - 1, false);
        break;
    case 240:
        year = WrapYear(year + 1, true);
        break;
    default:
        // An id that is no arrow leaves the date alone, and the false result spares the caller a
        // redraw.
        return false;
    }
    SetBattleDate(month, year);
    return true;
}

int SetDateScreen() {
    ClearActiveMenus();
    CloseButtonMenu(&gMenu);
    // Clicks left over from the screen before are dropped, so they do not act on this pane.
    ClearMouseClicks();
    gFreshClick.armed = 0;
    gCurrentPane = kDatePane;
    gTextBackground = -1;
    // DrawSetDate changes the current font, so the caller's font is kept here and put back at the
    // end.
    const GfxFont savedFont = gCurrentFont;
    int result = 0;
    DrawSetDate();
    RunScreenLoop([&](int16_t id) {
        if (id == kDoneId) {
            result = 1;
            return false;
        }
        if (StepBattleDate(id)) DrawSetDate();
        // The status line after the screen acted: a frame shown before the
        // redraw would let the next click reach the old menu.
        UpdateStatusLine(0, 0);
        RefreshDisplay();
        return true;
    });
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    SetCurrentFont(savedFont);
    SetTextInk(10);
    return result;
}
