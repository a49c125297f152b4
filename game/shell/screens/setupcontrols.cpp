/*
 * Draws the shared set-up controls into pane 5 and gMenu, and turns the ids of pressed buttons
 * into changes of the battle's settings. The drawing functions read the values afresh from
 * gScenario, the mission position being the exception that the caller passes in. Captions, numbers
 * and help texts are composed while drawing, so a changed value shows only once its control is
 * drawn again. ActOnSharedSetupButton and StepVisibility take a pressed id and return false when
 * it is not theirs, which lets a screen try its own ids next. The timed-objective functions share
 * gTimedObjectiveValue as their working copy.
 */
#include "shell/screens/setupcontrols.h"

#include "battle/rules/battlesetuprecords.h"
#include "battle/rules/nationicons.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "combat/rules/combatflags.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/nations.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/nationbuttons.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>

// The index of a row is the mission position, and it also selects the slider frame, the hot area
// and the button id, so the rows must stay in slider order. The five mission pairs differ from one
// another, which lets MissionPositionOf turn a pair back into one position.
const MissionPosition kMissionPositionTable[kMissionPositions] = {
    {"PLAYER 2 ASSAULTS PLAYER 1", {3, 0}}, {"PLAYER 2 ADVANCES", {2, 1}},
    {"MEETING ENGAGEMENT", {1, 1}},         {"PLAYER 1 ADVANCES", {1, 2}},
    {"PLAYER 1 ASSAULTS PLAYER 2", {0, 3}},
};

const char* SetupNationName(int player) {
    return NationNameOrUnused(gScenario.nation[player & 1]);
}

uint16_t ComputerSideOfPlaySet(int play) {
    static constexpr uint16_t kCompSideOfPlay[4] = {2, 0, 1, 3};
    // The mask drops the bits above the two players' flags, so the lookup stays inside the four
    // entries: 5 reads entry 1 and gives 0.
    return kCompSideOfPlay[play & 3];
}

void SetupHeading(int16_t x, int16_t y, const char* text, int16_t controlTop) {
    // The value font, not the label font: the label font's taller letters
    // would run into the switches and buttons under the headings.
    SetCurrentFont(gFontValue);
    SetTextInk(kSetupHeadingInk);
    const int depth = GfxFontLineHeight(gCurrentFont) - kRowsBelowLetters;
    // The smaller row wins. With a line height of 12 the letters are 10 rows deep, so above a
    // control at row 50 the heading starts at row 40 at the latest, even if y asks for 45.
    PrintAt(x, std::min<int>(y, controlTop - depth), "%s", text);
}

void AddSetupStepper(int16_t id, int16_t x, int16_t y, int frame) {
    AddShapeButtonFrames(&gMenu, id, x, y, gButtonSheet, int16_t(frame), 0);
}

void AddPlayerFlagButton(int player, int16_t x) {
    const int16_t id = int16_t(kSetupPlayerFlagId + player);
    AddShapeButtonFrames(&gMenu, id, x, 310, gButtonSheet,
                         int16_t(NationIconIndex(gScenario.nation[player & 1], 1)), 0);
    SetButtonHelp(id, "Set player %d nationality (%s)", player + 1, SetupNationName(player));
}

void DrawMissionSlider(int position, const MissionArea areas[kMissionPositions], int16_t y0,
                       int16_t y1) {
    // In the label font while the label fits the panel, else in the value
    // font: the assault positions' labels are too long for it.
    const char* label = kMissionPositionTable[position].label;
    SetCurrentFont(gFontLabel);
    // The width is measured in the current font, so the label font has to be set before this test.
    // The panel leaves 408 - 230 = 178 pixels.
    if (TextWidth(label) > kMiddlePanelRight - kMiddlePanelLeft) SetCurrentFont(gFontValue);
    SetTextInk(kSetupNoteInk);
    PrintCentred(225, 251, 411, 261, "%s", label);
    // Positions 0 to 4 draw frames 1 to 5. The position is used as an index without a check, so a
    // caller must replace the -1 of MissionPositionOf before it comes here.
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kSetupSliderFrame + position, 233, 268);
    for (int p = 0; p < kMissionPositions; ++p) {
        const int16_t id = int16_t(kSetupMissionId + p);
        AddHotArea(&gMenu, id, areas[p].x0, y0, areas[p].x1, y1);
        // The attacking or advancing side is named first.
        const int a = p < 2 ? 1 : 0, b = 1 - a;
        // For positions 0 and 1 player 2 is the active side (a = 1, b = 0), for 3 and 4 player 1
        // is. Position 2 has no active side and names both in player order.
        if (p == 2)
            SetButtonHelp(id, "Meeting Engagement between %s and %s", SetupNationName(0),
                          SetupNationName(1));
        else if (p == 1 || p == 3)
            SetButtonHelp(id, "%s Advances vs %s", SetupNationName(a), SetupNationName(b));
        else
            SetButtonHelp(id, "%s Assaults %s", SetupNationName(a), SetupNationName(b));
    }
}

bool ActOnSharedSetupButton(int16_t id, int& side, int& mission, bool& nationChanged) {
    // Cleared first, so the caller never sees a stale true after a flag, a mission position or a
    // foreign id.
    nationChanged = false;
    for (const NationButton& b : kNationButtons)
        if (b.id == id) {
            // The nation goes to the side selected by an earlier flag press, as `side` is only
            // read here and changed below.
            SetSideNation(side, b.nation);
            nationChanged = true;
            return true;
        }
    if (id == kSetupPlayerFlagId || id == kSetupPlayerFlagId + 1) {
        side = id - kSetupPlayerFlagId;
        return true;
    }
    if (id >= kSetupMissionId && id < kSetupMissionId + kMissionPositions) {
        // Id 173 gives position 3, whose row sets mission 1 for player 1 and mission 2 for player
        // 2.
        mission = id - kSetupMissionId;
        ApplyMissionPosition(mission);
        return true;
    }
    return false;
}

void ApplyMissionPosition(int position) {
    // An unmatched position such as -1 leaves both missions as they are.
    if (position < 0 || position >= kMissionPositions) return;
    SetBattleMissions(kMissionPositionTable[position].missions[0],
                      kMissionPositionTable[position].missions[1]);
}

int MissionPositionOf(uint8_t mission1, uint8_t mission2) {
    for (int p = 0; p < kMissionPositions; ++p)
        if (kMissionPositionTable[p].missions[0] == mission1 &&
            kMissionPositionTable[p].missions[1] == mission2)
            return p;
    // Reached for pairs such as 3 and 3, which no row holds.
    return -1;
}

void DrawVisibilityControl() {
    // In the value font: the label font's would reach over player 2's flag.
    SetCurrentFont(gFontValue);
    SetTextInk(kSetupNoteInk);
    PrintAt(292, 300, "VISIBILITY");
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kSetupValueFrame, 293, 310);
    AddSetupStepper(kSetupMoreVisibilityId, 324, 312, kSetupUpFrame);
    AddSetupStepper(kSetupLessVisibilityId, 324, 324, kSetupDownFrame);
    SetButtonHelp(kSetupMoreVisibilityId, "visibility is %d, press to increase",
                  gScenario.visibility);
    SetButtonHelp(kSetupLessVisibilityId, "visibility is %d, press to decrease",
                  gScenario.visibility);
    SetCurrentFont(gFontValue);
    SetTextInk(kSetupValueInk);
    PrintCentred(292, 319, 322, 328, "%d", gScenario.visibility);
}

bool StepVisibility(int16_t id, int limit) {
    if (id == kSetupMoreVisibilityId) return RaiseVisibility(limit);
    if (id == kSetupLessVisibilityId) return LowerVisibility();
    return false;
}

void DrawBattleDateBox() {
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kSetupDateFrame, 443, 300);
    SetCurrentFont(gFontValue);
    SetTextInk(kSetupValueInk);
    // A month outside 1..12 is shown as January rather than reading past
    // the month names.
    const int month = gScenario.month >= 1 && gScenario.month <= 12 ? gScenario.month : 1;
    // The year counts from 1900: 44 prints as 1944, and 105 prints as 2005 because the two-digit
    // format pads the 5.
    if (gScenario.year >= 100)
        PrintCentred(443, 305, 548, 323, "%s 20%.2d", kMonthNames[month - 1], gScenario.year - 100);
    else
        PrintCentred(443, 305, 545, 323, "%s 19%d", kMonthNames[month - 1], gScenario.year);
}

void AddMapSizeButton(int16_t x, int16_t y) {
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kSetupMapSizeId, x, y, gButtonSheet, kSetupOptionFrame, "%dx%d",
                   static_cast<int>(gMaxY), static_cast<int>(gMaxX));
    SetButtonCallback(&gMenu, kSetupMapSizeId, SetCaptionColours1);
    // A short help: the long sentence telling the player to change the
    // numbers in Preferences is wider than the top line's status pane in the
    // label font that the mission label leaves current.
    SetButtonHelp(kSetupMapSizeId, "MAP SIZE %d x %d (high x wide) - set in Preferences",
                  static_cast<int>(gMaxY), static_cast<int>(gMaxX));
}

void AddTimedObjectivesButton(int16_t id, int16_t x, int16_t y) {
    // Reloaded at every drawing, so a value that was not written back to the scenario is lost
    // here.
    gTimedObjectiveValue = gScenario.timedObjective;
    SetCurrentFont(gFontValue);
    if (gTimedObjectiveValue == 0) {
        AddShapeButton(&gMenu, id, x, y, gShapeMenuBut[0], kSetupTimedFrame,
                       "Timed Objectives OFF");
        SetButtonHelp(id, "Timed Objectives are OFF.  Press to change settings.");
    } else {
        AddShapeButton(&gMenu, id, x, y, gShapeMenuBut[0], kSetupTimedFrame,
                       "Timed Objectives - %d", gTimedObjectiveValue);
        SetButtonHelp(id, "Timed Objectives are worth %d points.  Press to change settings.",
                      gTimedObjectiveValue);
    }
}

void StepTimedObjectives() {
    // The sum is an int, so it cannot wrap before the test: 27 steps to 30, and 30 would give 33
    // and so returns to 0. A value off the steps of three also ends at 0 once it would pass 30.
    gTimedObjectiveValue = uint8_t(gTimedObjectiveValue + 3 > 30 ? 0 : gTimedObjectiveValue + 3);
    // Stored at once, since AddTimedObjectivesButton takes its number from the scenario again.
    SetTimedObjectiveWorth(gTimedObjectiveValue);
}

void SetSetupEntryOptions() {
    gNoAmmoUse = 0;
    gCustomMap = 0;
    gCompSide = 3;
    // In these pairs index 0 is player 1 and index 1 is player 2.
    gSideIsComputer[0] = 0;
    gSideIsComputer[1] = 1;
    gCompBuy[0] = 0;
    gCompBuy[1] = 1;
    gCompDeploy[0] = 0;
    gCompDeploy[1] = 1;
    gBuyRestriction = 0;
    gPurchaseMode = 1;
    gRandomRiver = 0;
    gWaterCondition = 0;
}

void WriteSetupPlayerControl() {
    // These are copies by value, so a later change to the globals reaches gEmail only through
    // another call.
    gEmail.compSide = gCompSide;
    gEmail.sideIsComputer[0] = gSideIsComputer[0];
    gEmail.sideIsComputer[1] = gSideIsComputer[1];
    gEmail.controlSet = 1;
}
