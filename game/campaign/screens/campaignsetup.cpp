#include "campaign/screens/campaignsetup.h"

#include "battle/rules/nationicons.h"
#include "battle/screens/battlemenupage.h"
#include "campaign/rules/servicewindows.h"
#include "campaign/screens/campaignsetupcontrols.h"
#include "campaign/screens/campaignsetupsteps.h"
#include "combat/rules/combatflags.h"
#include "data/battlestate.h"
#include "data/nations.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "mapgen/rules/regiontables.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/nationbuttons.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/setupcontrols.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

enum : int16_t {
    kPreferencesId = 197,
    kExitId = 198,
    kContinueId = 199,
    kPlayerId = 1000, // .. 1003
};

// The map types a campaign's battles may be fixed to are the regions from
// "Plains" on.
constexpr int kFirstMapTypeRegion = 126;

// The headings of the two rows of values (difficulty and start date, the
// battles and end date): each value's box and steppers lie 14 rows below
// its heading, the lower row's wholly inside the display, clear of the
// frame at its foot.
constexpr int16_t kUpperRow = 296, kLowerRow = 340;

struct SetupScreen {
    const CampaignSetupKind& kind;
    CampaignSetupValues v;
    std::string message; // on the message line until the next button
    bool redraw = false;
    int result = -1; // 1 CONTINUE, 0 EXIT
};

// The six steppers of a date: their ids on the start date and on the end
// date, their column and their help text.
struct DateStepper {
    int16_t startId, endId, x;
    bool up;
    const char* help;
};
constexpr DateStepper kDateSteppers[6] = {
    {kSetupNextStartMonthId, kSetupNextEndMonthId, 299, true, "Next Month"},
    {kSetupPrevStartMonthId, kSetupPrevEndMonthId, 299, false, "Previous Month"},
    {kSetupNextStartDecadeId, kSetupNextEndDecadeId, 418, true, "Next Decade"},
    {kSetupPrevStartDecadeId, kSetupPrevEndDecadeId, 418, false, "Previous Decade"},
    {kSetupNextStartYearId, kSetupNextEndYearId, 430, true, "Next Year"},
    {kSetupPrevStartYearId, kSetupPrevEndYearId, 430, false, "Previous Year"},
};

// "START DATE" or "END DATE" over the date and its six steppers.
void DrawDateBlock(const char* label, int16_t labelX, int16_t y, int month, int year, bool end) {
    CampaignSetupHeading(labelX, y, label, int16_t(y + 14));
    char date[40];
    FormatSetupDate(date, sizeof date, month, year);
    DrawSetupValueBox(kSetupDateFrame, 310, int16_t(y + 14), date);
    for (const DateStepper& d : kDateSteppers)
        AddSetupSteppers(
            {{end ? d.endId : d.startId, d.x, int16_t(d.up ? y + 16 : y + 27), d.up, d.help}});
}

// The flags of the nations, while the dates lie in the game's years; a
// nation with a window of its own shows only while the start date is in it.
void DrawNationGrid(const SetupScreen& s) {
    if (!IsRangeInsideWindow(1, 30, 12, 46, s.v.startMonth, s.v.startYear, s.v.endMonth,
                             s.v.endYear))
        return;
    AddNationButtons(&gMenu, gButtonSheet);
    for (int i = 0; i < s.kind.nationHelpCount; ++i)
        for (const NationButton& b : kNationButtons)
            if (b.id == s.kind.nationHelp[i].id && IsNationButtonShown(b))
                SetButtonHelp(b.id, "%s", s.kind.nationHelp[i].help);
}

void DrawPlayers(const SetupScreen& s) {
    // Player 1's label starts a little right of the panel's frame; players
    // 2 to 4 stand in a column further right, so that "PLAYER 1" and
    // "PLAYER 2" keep more than a word's space between them and do not read
    // as one line (text overlapping its neighbour); player 3's label and
    // flag sit a little higher, so that the flag ends above the frame at the
    // display's foot; player 4's sit a little lower, in the strip below the
    // panel, the label clear of the strip's upper frame.
    static constexpr struct {
        int16_t labelX, x, labelY;
    } kPlaces[4] = {{41, 40, 310}, {102, 102, 310}, {102, 102, 346}, {102, 102, 398}};
    for (int p = 0; p < s.kind.players; ++p) {
        char label[24];
        std::snprintf(label, sizeof label, "PLAYER %d", p + 1);
        const int16_t top = int16_t(kPlaces[p].labelY + 10);
        CampaignSetupHeading(kPlaces[p].labelX, kPlaces[p].labelY, label, top);
        const int16_t id = int16_t(kPlayerId + p);
        AddShapeButtonFrames(&gMenu, id, kPlaces[p].x, top, gButtonSheet,
                             int16_t(NationIconIndex(gSetupNations[p], 1)), 0);
        SetButtonHelp(id, "Set player %d nationality (%s)", p + 1,
                      NationNameOrUnused(gSetupNations[p]));
        if (p == s.v.slot) {
            SetButtonStyle(&gMenu, id, kButtonSelected);
            RedrawButton(&gMenu, id, 0);
        }
    }
}

void DrawCommands(const SetupScreen& s) {
    const bool defaultMap = s.v.location == kDefaultMapLocation;
    const char* place =
        defaultMap ? "Default Map" : RegionNameOf(kFirstMapTypeRegion + s.v.location);
    // The first three close up a little so that EXIT ends above the panel's
    // lower frame: at 380 it lay across the panel and the strip below
    // (text leaving its place).
    struct Command {
        int16_t id, y;
        const char* caption;
        const char* help;
    } commands[4] = {{kSetupLocationId, 306, defaultMap ? "DEFAULT MAP" : place, nullptr},
                     {kPreferencesId, 333, "PREFERENCES", "Go to the Preference Menu"},
                     {kExitId, 360, "EXIT", "Cancel this campaign"},
                     {kContinueId, 415, "CONTINUE", "Start this campaign"}};
    SetCurrentFont(gFontButton);
    for (const Command& c : commands) {
        AddShapeButton(&gMenu, c.id, 477, c.y, gButtonSheet, kSetupCommandFrame, "%s", c.caption);
        SetButtonCallback(&gMenu, c.id, SetCaptionColours4);
        if (c.help) SetButtonHelp(c.id, "%s", c.help);
    }
    SetButtonHelp(kSetupLocationId, "Battle location is : %s", place);
}

void DrawCounts(const SetupScreen& s) {
    const int16_t box = kLowerRow + 14, up = box + 2, down = box + 13;
    CampaignSetupHeading(175, kLowerRow, "BATTLES", box);
    DrawShapeFrame(gPaneTable[kScreenPane], gButtonSheet, kSetupValueFrame, 189, box);
    SetCurrentFont(gFontValue);
    SetTextInk(kSetupValueInk);
    PrintCentred(188, int16_t(box + 9), 218, int16_t(box + 18), "%d", s.v.battles);
    AddSetupSteppers({{kSetupMoreBattlesId, 220, up, true, s.kind.moreBattlesHelp},
                      {kSetupFewerBattlesId, 220, down, false, s.kind.fewerBattlesHelp}});
    if (s.kind.tenBattleSteps)
        AddSetupSteppers(
            {{kSetupTenMoreBattlesId, 232, up, true, "Increase number of battles by 10."},
             {kSetupTenFewerBattlesId, 232, down, false, "Decrease number of battles by 10."}});

    const int16_t upperBox = kUpperRow + 14;
    CampaignSetupHeading(164, kUpperRow, "DIFFICULTY LEVEL", upperBox);
    DrawSetupValueBox(kSetupDateFrame, 151, upperBox, DifficultyName(s.v.difficulty));
    AddSetupSteppers(
        {{kSetupHarderId, 257, int16_t(upperBox + 2), true, "Increase campaign difficulty level"},
         {kSetupEasierId, 257, int16_t(upperBox + 13), false,
          "Decrease campaign difficulty level"}});
    AddTimedObjectivesButton(kSetupTimedObjectivesId, 220, 430);
}

// Why CONTINUE did not start the campaign, on the message line.
void DrawMessage(const std::string& message) {
    if (message.empty()) return;
    FillPaneRecorded(kMessagePane, 0);
    gCurrentPane = kMessagePane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(15);
    PrintAt(16, 12, "%s", message.c_str());
    gCurrentPane = kScreenPane;
}

void Draw(SetupScreen& s) {
    RefreshSetupState(s.kind, s.v);
    BeginMenuPage(110, 330);
    // The message first: the timed objectives button reaches over the top
    // of its line.
    DrawMessage(s.message);
    DrawNationGrid(s);
    SetCurrentFont(gFontLabel);
    SetTextInk(14);
    PrintAt(s.kind.titleX, 280, "%s", s.kind.title);
    DrawPlayers(s);
    DrawCommands(s);
    DrawDateBlock("START DATE", 335, kUpperRow, s.v.startMonth, s.v.startYear, false);
    DrawDateBlock("END DATE", 337, kLowerRow, s.v.endMonth, s.v.endYear, true);
    DrawCounts(s);
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

void Act(SetupScreen& s, int16_t id) {
    if (id < 0) return;
    s.message.clear();
    if (StepCampaignSetup(s.kind, s.v, id)) {
        s.redraw = true;
        return;
    }
    if (id >= kPlayerId && id < kPlayerId + s.kind.players) {
        s.v.slot = id - kPlayerId;
        s.redraw = true;
        return;
    }
    if (IsRangeInsideWindow(1, 30, 12, 46, s.v.startMonth, s.v.startYear, s.v.endMonth,
                            s.v.endYear))
        for (const NationButton& b : kNationButtons)
            if (b.id == id && IsNationButtonShown(b)) {
                gSetupNations[s.v.slot] = b.nation;
                s.redraw = true;
                return;
            }
    switch (id) {
    case kPreferencesId:
        PreferencesScreen(1, 1);
        DrawBackground(0);
        s.redraw = true;
        break;
    case kExitId:
    case kEscapeId:
        gInterruptFlag = 1;
        s.result = 0;
        break;
    case kContinueId: {
        char why[160];
        if (CampaignDatesRefused(s.v, why, sizeof why)) {
            s.message = why;
            s.redraw = true;
            break;
        }
        WriteCampaignSetup(s.kind, s.v);
        s.result = 1;
        break;
    }
    default:
        break;
    }
}

int RunCampaignSetup(const CampaignSetupKind& kind) {
    OpenSetupPage();
    LoadGameIniSettings();
    SetupScreen s{kind, OpenCampaignSetup(kind), {}};
    if (!RunSetupPageLoop(
            s, [] {}, Draw, Act))
        gInterruptFlag = 1;
    return s.result;
}

} // namespace

int CampaignSetupScreen() {
    return RunCampaignSetup(kGeneratedCampaignSetup);
}

int RunPbemCampaignSetup() {
    return RunCampaignSetup(kPbemCampaignSetup);
}
