/*
 * Runs the set-up page of a long campaign as a loop of drawing and acting on button ids. The
 * choices live in one LongSetupScreen on the stack: Act changes them and asks for a redraw, and
 * Draw rebuilds the page from them. They reach the scenario through StoreLongCampaignSetup when
 * CONTINUE is pressed. A flag press also sets the battle date and the front preset at once, and
 * the timed objectives are stepped outside the choices.
 */
#include "campaign/screens/longcampaignsetup.h"

#include "battle/rules/nationicons.h"
#include "battle/screens/battlemenupage.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "campaign/rules/longcampaignsetup.h"
#include "campaign/screens/campaignsetupcontrols.h"
#include "campaign/screens/campaignsetupsteps.h"
#include "combat/rules/combatflags.h"
#include "data/battlestate.h"
#include "data/nations.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "purchase/screens/purchasemode.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/setupcontrols.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>

namespace {

constexpr int16_t kContinueId = 199;

// The battle count's box of the button sheet.
constexpr int kSetupCountFrame = 285;

// What Draw and Act share for one visit to the page. Act sets redraw when the page no longer
// matches the choices, and Draw clears it; result stays -1 until a button or Esc decides it.
struct LongSetupScreen {
    LongCampaignChoices c;
    bool redraw = false;
    int result = -1; // 1 CONTINUE, 0 EXIT
};

void DrawNationFlags() {
    // The table gives each flag its id, place and nation, and ChooseNation searches the same
    // table, so a nation added there is both drawn and selectable.
    for (const LongCampaignNation& n : gLongCampaignNations) {
        AddShapeButtonFrames(&gMenu, n.buttonId, n.x, n.y, gButtonSheet,
                             int16_t(NationIconIndex(n.nation, 1)), 0);
        SetButtonHelp(n.buttonId, "%s", n.name);
    }
}

void DrawPlayer(const LongSetupScreen& s) {
    CampaignSetupHeading(299, 151, "PLAYER 1", 163);
    AddShapeButtonFrames(&gMenu, kSetupPlayerFlagId, 298, 163, gButtonSheet,
                         int16_t(NationIconIndex(s.c.nation, 1)), 0);
    SetButtonHelp(kSetupPlayerFlagId, "Set player 1 nationality (%s)",
                  NationNameOrUnused(s.c.nation));
    // The style is set after the button exists, and the redraw makes the selected look visible.
    SetButtonStyle(&gMenu, kSetupPlayerFlagId, kButtonSelected);
    RedrawButton(&gMenu, kSetupPlayerFlagId, 0);
}

void DrawCommands() {
    // The three commands stand 138 apart: 118, 256 and 394.
    static constexpr struct {
        int16_t id, x;
        const char* caption;
        const char* help;
    } kCommands[] = {{kSetupPreferencesId, 118, "PREFERENCES", "Go to the Preference Menu"},
                     {kSetupExitId, 256, "EXIT", "Cancel this campaign"},
                     {kContinueId, 394, "CONTINUE", "Start this campaign"}};
    // In the strip below the panel: at the row of 382 the buttons and their
    // captions lay across the panel's lower frame (text leaving its place).
    constexpr int16_t kCommandsY = 409;
    SetCurrentFont(gFontButton);
    for (const auto& c : kCommands) {
        AddShapeButton(&gMenu, c.id, c.x, kCommandsY, gButtonSheet, kSetupCommandFrame, "%s",
                       c.caption);
        SetButtonCallback(&gMenu, c.id, SetCaptionColours4);
        SetButtonHelp(c.id, "%s", c.help);
    }
}

void DrawDates(const LongSetupScreen& s) {
    // The nation must be one of the table's, since its entry is read below for the end date.
    const LongCampaignNation* n = FindLongCampaignNation(s.c.nation);
    char date[40];
    CampaignSetupHeading(191, 252, "START DATE", 272);
    FormatSetupDate(date, sizeof date, s.c.startMonth, s.c.startYear);
    DrawSetupValueBox(kSetupDateFrame, 175, 272, date);
    AddSetupSteppers({{kSetupNextStartMonthId, 163, 274, true, "Next Month"},
                      {kSetupPrevStartMonthId, 163, 286, false, "Previous Month"},
                      {kSetupNextStartYearId, 283, 274, true, "Next Year"},
                      {kSetupPrevStartYearId, 283, 286, false, "Previous Year"}});
    // The end date follows the nation; no button changes it.
    CampaignSetupHeading(372, 252, "END DATE", 272);
    FormatSetupDate(date, sizeof date, n->endMonth, n->endYear);
    DrawSetupValueBox(kSetupDateFrame, 354, 272, date);
}

void DrawCounts(const LongSetupScreen& s) {
    CampaignSetupHeading(342, 199, "Battles to be fought", 218);
    char count[16];
    std::snprintf(count, sizeof count, "%d", s.c.battles);
    DrawSetupValueBox(kSetupCountFrame, 370, 218, count);
    // Steps of one stand at x 420 and steps of ten beside them at 432, with increases in the upper
    // row and decreases in the lower.
    AddSetupSteppers(
        {{kSetupMoreBattlesId, 420, 220, true, "Increase number of battles by 1."},
         {kSetupFewerBattlesId, 420, 233, false, "Decrease number of battles by 1."},
         {kSetupTenMoreBattlesId, 432, 220, true, "Increase number of battles by 10."},
         {kSetupTenFewerBattlesId, 432, 233, false, "Decrease number of battles by 10."}});

    CampaignSetupHeading(185, 199, "Difficulty Level", 218);
    DrawSetupValueBox(kSetupDateFrame, 175, 218, DifficultyName(s.c.difficulty));
    AddSetupSteppers({{kSetupHarderId, 283, 220, true, "Increase campaign difficulty level"},
                      {kSetupEasierId, 283, 233, false, "Decrease campaign difficulty level"}});
    AddTimedObjectivesButton(kSetupTimedObjectivesId, 238, 325);
}

// Rebuilds the whole page rather than the changed part. BeginMenuPage comes first because the
// helpers after it add their buttons to gMenu, and redraw is cleared last, once the page matches
// the choices.
void Draw(LongSetupScreen& s) {
    gCompSide = 1;
    BeginMenuPage(110, 330);
    DrawNationFlags();
    SetCurrentFont(gFontLabel);
    SetTextInk(14);
    PrintAt(221, 60, "Tevor LONG CAMPAIGN SETUP");
    DrawPlayer(s);
    DrawCommands();
    DrawDates(s);
    DrawCounts(s);
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

// A flag button: the nation becomes player 1's from its first date, which
// the campaign date takes, and the front and zone are preset for that date.
bool ChooseNation(LongSetupScreen& s, int16_t id) {
    for (const LongCampaignNation& n : gLongCampaignNations) {
        if (n.buttonId != id) continue;
        ChooseLongCampaignNation(s.c, n.nation);
        // The start month and year are read only after the nation was chosen, because that choice
        // has just replaced them; the preset comes last as it depends on the date.
        SetBattleDate(s.c.startMonth, s.c.startYear);
        StoreLongCampaignFrontPreset(s.c);
        return true;
    }
    return false;
}

// The steppers; false for any other id.
bool Step(LongCampaignChoices& c, int16_t id) {
    // Opposite buttons share a case and the id gives the direction: kSetupPrevStartMonthId passes
    // -1, kSetupNextStartMonthId passes 1. No limits are checked here; that is left to the step
    // functions.
    switch (id) {
    case kSetupPrevStartMonthId:
    case kSetupNextStartMonthId:
        StepLongCampaignStartMonth(c, id == kSetupNextStartMonthId ? 1 : -1);
        return true;
    case kSetupPrevStartYearId:
    case kSetupNextStartYearId:
        StepLongCampaignStartYear(c, id == kSetupNextStartYearId ? 1 : -1);
        return true;
    case kSetupMoreBattlesId:
        StepLongCampaignBattles(c, 1);
        return true;
    case kSetupFewerBattlesId:
        StepLongCampaignBattles(c, -1);
        return true;
    case kSetupTenMoreBattlesId:
        StepLongCampaignBattles(c, 10);
        return true;
    case kSetupTenFewerBattlesId:
        StepLongCampaignBattles(c, -10);
        return true;
    case kSetupHarderId:
    case kSetupEasierId:
        StepLongCampaignDifficulty(c, id == kSetupHarderId ? 1 : -1);
        return true;
    case kSetupTimedObjectivesId:
        // Unlike the other steps this one takes nothing from the choices, but it still returns
        // true so that the page is redrawn.
        StepTimedObjectiveValue();
        return true;
    default:
        return false;
    }
}

void Act(LongSetupScreen& s, int16_t id) {
    if (id < 0) return;
    // Flags are tried first and Step runs only when none matches, so a flag id must not equal the
    // id of a stepper or command, which would then never be reached.
    if (ChooseNation(s, id) || Step(s.c, id)) {
        s.redraw = true;
        return;
    }
    switch (id) {
    case kSetupPreferencesId:
        PreferencesScreen(1, 1);
        // The background is drawn again after the preferences, before the redraw puts the page
        // back on it.
        DrawBackground(0);
        s.redraw = true;
        break;
    case kSetupExitId:
    case kEscapeId:
        s.result = 0;
        break;
    case kContinueId:
        // EXIT and Esc skip this store, though a date and front preset already set by a flag press
        // are not undone.
        StoreLongCampaignSetup(s.c);
        s.result = 1;
        break;
    default: // the player flag: player 1 is the only player the screen shows
        break;
    }
}

// Who plays: player 1 the human, player 2 the computer, with no core force
// bought; every battle is fought on a generated map.
void SetLongCampaignControl() {
    // The general entry options go first, so that the values below hold whatever that call sets.
    SetSetupEntryOptions();
    gCompSide = 1;
    gSideIsComputer[0] = gCompBuy[0] = gCompDeploy[0] = 0;
    gSideIsComputer[1] = gCompBuy[1] = gCompDeploy[1] = 1;
    gBuyingCoreForce = 0;
}

} // namespace

int LongCampaignSetupScreen() {
    OpenSetupPage();
    SetLongCampaignControl();
    SetBattleDate(9, 39);
    LongSetupScreen s;
    // Choosing the default nation again fills in what follows from it, such as its start date,
    // just as pressing its flag would, so the first drawing has complete choices.
    ChooseLongCampaignNation(s.c, s.c.nation);
    // The generator follows the clock, so the campaign's battles differ
    // from one campaign to the next.
    RunSetupPageLoop(s, SeedCampaignFromClock, Draw, Act);
    return s.result;
}
