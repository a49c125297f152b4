/*
 * Shows the scenario slots 25 to a page beside the briefing of the chosen one, and loads a
 * scenario on request. The page, the choice and the place in the briefing live in one
 * ScenarioList, which the loop's callback changes and Draw turns into a complete new menu and
 * picture. Drawing also feeds back into that state: DrawBriefing stores where the next part of the
 * text begins, and the MORE button depends on it. A screen must therefore be drawn before its
 * input is handled.
 */
#include "data/screens/scenariolist.h"

#include "data/commentfile.h"
#include "data/screens/saveloadscreens.h"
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

namespace {

constexpr int16_t kPreviousId = 100;
constexpr int16_t kNextId = 101;
constexpr int16_t kFirstRowId = 500;
constexpr int16_t kBeginningId = 700;
constexpr int16_t kMoreId = 701;
constexpr int16_t kLoadId = 800;
// Pages start at multiples of 25, so the last one holds slots 975 to 999, the highest number that
// fits the three digits of a briefing's file name.
constexpr int kLastPageStart = 975;
// This gives 60, level with the top of the briefing box; the 25th row then lies at 60 + 24 x 14 =
// 396, above the command buttons at 413.
constexpr int16_t kRowsTop = kSlotListTop - 10;
constexpr int16_t kButtonsY = 413;
constexpr int kCommandFrame = 8; // of "BATTLE.SHP"

// The briefing box of the page.
constexpr int16_t kBriefingX0 = 42, kBriefingY0 = 60, kBriefingX1 = 280, kBriefingY1 = 375;

struct ScenarioList {
    int page = 0;
    int chosen = -1;        // the chosen slot, -1 none
    int32_t textStart = 0;  // where the shown part of the briefing begins
    int32_t nextStart = -1; // where the next part begins, kTextEnded at its end
};

// The comment is read into one shared buffer that the next slot's read reuses, so the title is
// copied out at once.
void RowTitle(int slot, char* out, std::size_t size) {
    ReadScenarioComment(slot);
    std::snprintf(out, size, "%s", gScenarioComment[0] ? gScenarioComment : "-- Empty --");
}

void CommandButton(int16_t id, int16_t x, int16_t y, const char* caption, const char* help) {
    AddShapeButton(&gMenu, id, x, y, gButtonSheet, kCommandFrame, "%s", caption);
    if (help) SetButtonHelp(id, "%s", help);
}

// The chosen scenario's briefing from `textStart`, with MORE while text
// remains and BEGINNING once a later part has shown the end.
void DrawBriefing(ScenarioList& l) {
    // With no choice this stays -1, which keeps MORE from being drawn or obeyed.
    l.nextStart = -1;
    if (l.chosen < 0) return;
    char path[64];
    std::snprintf(path, sizeof path, "scenarios/zrscn%3.3d.txt", l.chosen);
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    SetCurrentFont(gFontValue);
    SetTextInk(13);
    l.nextStart =
        ShowTextFile(path, int16_t(ox + kBriefingX0), int16_t(oy + kBriefingY0),
                     int16_t(ox + kBriefingX1), int16_t(oy + kBriefingY1), 0, l.textStart);
    gCurrentPane = kScreenPane;
    SetCurrentFont(gFontButton);
    if (l.nextStart >= 0 && l.nextStart < kTextEnded)
        CommandButton(kMoreId, 42, 380, "MORE", "Show more text");
    // A briefing that fits in one part ends with textStart still 0 and gets neither button.
    if (l.textStart > 0 && l.nextStart == kTextEnded)
        CommandButton(kBeginningId, 168, 380, "BEGINNING", "Show text from the start");
}

void Draw(ScenarioList& l) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    gCurrentPane = kScreenPane;
    ShowSoleMenu(&gMenu);
    ShowGraphicsPicture("BIGLCD12.SHP");
    RequireButtonSheet("BATTLE.SHP");
    ClearButtonHelp();
    SetPageStatusPane();
    gTextBackground = -1;
    SetCurrentFont(gFontButton);
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    SetTextInk(14);
    PrintAt(407, 40, "SCENARIO LIST");
    SetTextInk(13);
    AddSlotRowButtons(l.page, kFirstRowId, kRowsTop, RowTitle);
    // The lower bound also rejects -1, as a page never starts below 0. With page 50 and slot 57
    // chosen, the row's button is 500 + 57 - 50 = 507.
    if (l.chosen >= l.page && l.chosen < l.page + kSlotRows) {
        const int16_t row = int16_t(kFirstRowId + l.chosen - l.page);
        SetButtonStyle(&gMenu, row, kButtonSelected);
        if (MenuButton* b = FindButton(&gMenu, row)) b->selected = 1;
        RedrawButton(&gMenu, row, 0);
    }
    SetCurrentFont(gFontButton);
    if (l.page > 0)
        CommandButton(kPreviousId, 287, kButtonsY, "PREVIOUS", "Show previous part of list");
    if (l.page < kLastPageStart)
        CommandButton(kNextId, 168, kButtonsY, "NEXT", "Show next part of list");
    CommandButton(kEscapeId, 470, kButtonsY, "EXIT", "Leave this list [Esc]");
    CommandButton(kLoadId, 42, kButtonsY, "LOAD", "Load the chosen scenario");
    DrawBriefing(l);
    SetTextInk(10);
    PresentBackBuffer();
}

// Dropping the choice keeps it from pointing at a row that is no longer on view, so LOAD does
// nothing until a row of the new page is picked.
void TurnPage(ScenarioList& l, int step) {
    l.page += step;
    if (l.page < 0) l.page = 0;
    if (l.page > kLastPageStart) l.page = kLastPageStart;
    l.chosen = -1;
    l.textStart = 0;
}

} // namespace

// Returns 1 with the loaded slot in `slot`, or 0 with -1 there when the player leaves; `slot` may
// be null.
int ScenarioListScreen(int* slot) {
    if (slot) *slot = -1;
    StopPaletteCycling();
    ClearMouseClicks();
    gFreshClick.armed = 0;
    ScenarioList l;
    int result = 0;
    // Drawn before the first pass, so the input that follows finds the
    // list's buttons.
    Draw(l);
    UpdateStatusLine(0, 0);
    PresentBackBuffer();
    // Returning false from the callback ends the loop; true waits for further input.
    RunScreenLoop([&](int16_t id) {
        bool redraw = false;
        if (id == kEscapeId) return false;
        if (id == kPreviousId && l.page > 0) {
            TurnPage(l, -kSlotRows);
            redraw = true;
        } else if (id == kNextId && l.page < kLastPageStart) {
            TurnPage(l, kSlotRows);
            redraw = true;
        } else if (id >= kFirstRowId && id < kFirstRowId + kSlotRows) {
            l.chosen = l.page + id - kFirstRowId;
            // Another briefing has to begin at its top, not at the offset reached in the previous
            // one.
            l.textStart = 0;
            redraw = true;
        } else if (id == kMoreId && l.nextStart >= 0 && l.nextStart < kTextEnded) {
            l.textStart = l.nextStart;
            redraw = true;
        } else if (id == kBeginningId) {
            l.textStart = 0;
            redraw = true;
        } else if (id == kLoadId && l.chosen >= 0) {
            if (LoadScenarioFile(l.chosen)) {
                result = 1;
                if (slot) *slot = l.chosen;
                return false;
            }
            // A failed load puts up a message, so the list is drawn again and stays open with the
            // same choice.
            redraw = true;
        }
        if (redraw) Draw(l);
        UpdateStatusLine(0, 0);
        RefreshDisplay();
        return true;
    });
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    return result;
}
