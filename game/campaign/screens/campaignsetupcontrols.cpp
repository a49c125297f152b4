/*
 * Drawing helpers for a campaign set-up page, with the calls that open and close it. The heading
 * and the value box each choose their own font before measuring or printing, and leave that font
 * and ink set for whatever prints next. OpenSetupPage must come before any stepper is added, since
 * it clears the menus and the button help.
 */
#include "campaign/screens/campaignsetupcontrols.h"

#include "battle/screens/battlemenupage.h"
#include "data/servicedates.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/setupcontrols.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cstdio>

void AddSetupSteppers(std::initializer_list<SetupStepper> steppers) {
    for (const SetupStepper& s : steppers) {
        AddSetupStepper(s.id, s.x, s.y, s.up ? kSetupUpFrame : kSetupDownFrame);
        SetButtonHelp(s.id, "%s", s.help);
    }
}

void CampaignSetupHeading(int16_t x, int16_t y, const char* text, int16_t controlTop) {
    SetCurrentFont(gFontValue);
    const int depth = GfxFontLineHeight(gCurrentFont) - kRowsBelowLetters;
    // A heading that would run into its control moves up: with controlTop 100 and a depth of 12, y
    // 95 becomes 88. The ink follows the moved row, not y.
    const int16_t top = int16_t(std::min<int>(y, controlTop - depth));
    SetTextInk(top < kSetupDisplayBottom ? kSetupHeadingInk : 0);
    PrintAt(x, top, "%s", text);
}

void DrawSetupValueBox(int frame, int16_t x, int16_t y, const char* text) {
    const GfxFrameSize box = GfxShapeFrameSize(ShapeOfBlock(gButtonSheet), frame);
    // The letters keep two columns clear of the frame on either side.
    const int inside = box.width - 8;
    DrawShapeFrame(gPaneTable[kScreenPane], gButtonSheet, frame, x, y);
    SetCurrentFont(gFontValue);
    if (TextWidth(text) > inside) SetCurrentFont(GameFont(kFontZr8));
    SetTextInk(kSetupValueInk);
    PrintCentred(x, int16_t(y + 5), int16_t(x + box.width - 4), int16_t(y + box.height - 1), "%s",
                 text);
}

void FormatSetupDate(char* out, std::size_t size, int month, int year) {
    // A month outside 1..12 takes the nearest name, which keeps the index inside the table. Years
    // count from 1900, so 101 prints as 2001.
    const char* name = kMonthNames[std::clamp(month, 1, 12) - 1];
    if (year > 99)
        std::snprintf(out, size, "%s 20%.2d", name, year - 100);
    else
        std::snprintf(out, size, "%s 19%d", name, year);
}

void OpenSetupPage() {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
}

void CloseSetupPage() {
    EndMenuPage();
    WriteSetupPlayerControl();
    DrawBackground(0);
}
