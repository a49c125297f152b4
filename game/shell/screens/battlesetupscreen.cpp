#include "shell/screens/battlesetupscreen.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/nationicons.h"
#include "combat/rules/combatflags.h"
#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "orders/rules/buttoninks.h"
#include "platform/backend.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/core/nations.h"
#include "shell/core/servicedates.h"
#include "shell/screens/nationbuttons.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int16_t kHeadingInk = 240, kValueInk = 13, kPlainInk = 10, kNoteInk = 11;

// Frames of "Battle.shp".
constexpr int kPageFrame = 0;
constexpr int kTitleFrame = 620; // drawn at (0, 22)
constexpr int kSliderFrame = 1;  // + the mission position
constexpr int kHumanFrame = 6;   // 7 computer
constexpr int kCommandFrame = 8;
constexpr int kOptionFrame = 258;
constexpr int kValueFrame = 274;
constexpr int kUpFrame = 275, kDownFrame = 280;
constexpr int kSelectedMark = 289, kUnselectedMark = 290;
constexpr int kDateFrame = 292;
constexpr int kTimedFrame = 40; // of "menubut1.shp"

enum : int16_t {
    kRandomMapId = 150,
    kCustomMapId = 151,
    kMissionId = 170, // .. 174
    kPlayId = 180,    // 182 player 2
    kPreferencesId = 197,
    kExitId = 198,
    kContinueId = 199,
    kPreviousMonthId = 201,
    kNextMonthId = 202,
    kMapSizeId = 209,
    kPreviousDecadeId = 237,
    kNextDecadeId = 238,
    kPreviousYearId = 239,
    kNextYearId = 240,
    kPurchaseId = 380,    // 382
    kDeployId = 480,      // 482
    kPlayerFlagId = 1000, // 1001
    kTimedId = 1401,
    kMoreVisibilityId = 1900,
    kLessVisibilityId = 1901,
    kMoreWaterId = 1902,
    kLessWaterId = 1903,
};

struct MissionPosition {
    const char* label;
    uint8_t missions[2];
    int16_t x0, x1;
};
constexpr MissionPosition kMissions[5] = {
    {"PLAYER 2 ASSAULTS PLAYER 1", {3, 0}, 233, 267}, {"PLAYER 2 ADVANCES", {2, 1}, 268, 301},
    {"MEETING ENGAGEMENT", {1, 1}, 302, 335},         {"PLAYER 1 ADVANCES", {1, 2}, 336, 371},
    {"PLAYER 1 ASSAULTS PLAYER 2", {0, 3}, 372, 403},
};

constexpr const char* kWaterNames[4] = {"NO MAJOR WATER", "WIDE RIVER (N to S)", "BEACH",
                                        "WIDE RIVER (Random)"};

struct SetupState {
    int side = 0;       // the side the nation buttons set
    int play = 2;       // bit 0: the computer plays player 1, bit 1 player 2
    int purchase = 2;   // the same for buying
    int deployment = 2; // and for deploying
    int mission = 2;    // position 0..4
    int water = 0;      // 0..3 while a side assaults
    bool redraw = true;
    bool done = false;
};

const char* NationName(int player) {
    const char* name = NationNameOfCode(gScenario.nation[player & 1]);
    return name ? name : "Unused";
}

void SetComputerSide(const SetupState& s) {
    static constexpr uint16_t kCompSideOfPlay[4] = {2, 0, 1, 3};
    gCompSide = kCompSideOfPlay[s.play & 3];
}

const char* WhoPlays(uint8_t computer) {
    return computer ? "Computer" : "Human";
}

enum class SwitchKind { Play, Purchase, Deploy };

// A side's switch: the human or computer frame, a hot area and its help.
void PlayerSwitch(SwitchKind kind, int player, uint8_t computer) {
    static constexpr int16_t kIds[3] = {kPlayId, kPurchaseId, kDeployId};
    static constexpr int16_t kTops[3] = {350, 389, 426};
    const int k = static_cast<int>(kind);
    const int16_t id = int16_t(kIds[k] + 2 * player), y = kTops[k];
    const int16_t x = player == 0 ? 233 : 332;
    DrawShapeFrame(gPaneTable[5], gButtonSheet, computer ? kHumanFrame + 1 : kHumanFrame, x, y);
    // Player 1's deploy switch is a pixel shorter.
    AddHotArea(&gMenu, id, x, y, int16_t(x + 70), int16_t(id == kDeployId ? y + 26 : y + 27));
    const char* who = WhoPlays(computer);
    if (kind == SwitchKind::Play)
        SetButtonHelp(id, "%s %s, press to change", who, NationName(player));
    else if (kind == SwitchKind::Purchase)
        SetButtonHelp(id, "%s Purchase %s", who, NationName(player));
    else
        SetButtonHelp(id, "%s Deploy %s", who, NationName(player));
}

void Heading(int16_t x, int16_t y, const char* text) {
    SetCurrentFont(gFontLabel);
    SetTextInk(kHeadingInk);
    PrintAt(x, y, "%s", text);
}

void Stepper(int16_t id, int16_t x, int16_t y, int frame) {
    AddShapeButtonFrames(&gMenu, id, x, y, gButtonSheet, int16_t(frame), 0);
}

void DrawDate() {
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kDateFrame, 443, 300);
    SetCurrentFont(gFontValue);
    SetTextInk(kValueInk);
    const int month = gScenario.month >= 1 && gScenario.month <= 12 ? gScenario.month : 1;
    if (gScenario.year >= 100)
        PrintCentred(443, 305, 548, 323, "%s 20%.2d", kMonthNames[month - 1], gScenario.year - 100);
    else
        PrintCentred(443, 305, 545, 323, "%s 19%d", kMonthNames[month - 1], gScenario.year);
    struct DateStep {
        int16_t id, x, y, frame;
        const char* help;
    } steps[6] = {{kNextMonthId, 432, 302, kUpFrame, "Next Month"},
                  {kPreviousMonthId, 432, 314, kDownFrame, "Previous Month"},
                  {kNextDecadeId, 551, 302, kUpFrame, "Next Decade"},
                  {kPreviousDecadeId, 551, 314, kDownFrame, "Previous Decade"},
                  {kNextYearId, 563, 302, kUpFrame, "Next Year"},
                  {kPreviousYearId, 563, 314, kDownFrame, "Previous Year"}};
    for (const DateStep& d : steps) {
        Stepper(d.id, d.x, d.y, d.frame);
        SetButtonHelp(d.id, "%s", d.help);
    }
}

void DrawMission(const SetupState& s) {
    SetCurrentFont(gFontLabel);
    SetTextInk(kNoteInk);
    PrintCentred(225, 251, 411, 261, "%s", kMissions[s.mission].label);
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kSliderFrame + s.mission, 233, 268);
    for (int p = 0; p < 5; ++p) {
        const int16_t id = int16_t(kMissionId + p);
        AddHotArea(&gMenu, id, kMissions[p].x0, 268, kMissions[p].x1, 298);
        // The attacker or advancing side is named first.
        const bool firstIsTwo = p < 2;
        const int a = firstIsTwo ? 1 : 0, b = 1 - a;
        if (p == 2)
            SetButtonHelp(id, "Meeting Engagement between %s and %s", NationName(0), NationName(1));
        else if (p == 1 || p == 3)
            SetButtonHelp(id, "%s Advances vs %s", NationName(a), NationName(b));
        else
            SetButtonHelp(id, "%s Assaults %s", NationName(a), NationName(b));
    }
}

void DrawSetup(SetupState& s) {
    SetComputerSide(s);
    ShowSoleMenu(&gMenu);
    UseButtonSheet("Battle.shp");
    gTextBackground = -1;
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ClearButtonHelp();
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
    gCurrentPane = 5;
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kPageFrame, 0, 0);
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kTitleFrame, 0, 22);
    UpdateStatusLine(0, 0);

    AddNationButtons(&gMenu, gButtonSheet);

    // The players' flags and the mark of the side the nation buttons set.
    for (int p = 0; p < 2; ++p) {
        const int16_t id = int16_t(kPlayerFlagId + p), x = p == 0 ? 233 : 361;
        AddShapeButtonFrames(&gMenu, id, x, 310, gButtonSheet,
                             int16_t(NationIconIndex(gScenario.nation[p], 1)), 0);
        SetButtonHelp(id, "Set player %d nationality (%s)", p + 1, NationName(p));
    }
    DrawShapeFrame(gPaneTable[5], gButtonSheet, s.side == 0 ? kSelectedMark : kUnselectedMark, 233,
                   300);
    DrawShapeFrame(gPaneTable[5], gButtonSheet, s.side == 1 ? kSelectedMark : kUnselectedMark, 361,
                   300);

    Heading(247, 341, "PLAYER 1");
    Heading(347, 341, "PLAYER 2");
    Heading(247, 380, "PURCHASE");
    Heading(346, 380, "PURCHASE");
    Heading(252, 418, "DEPLOY");
    Heading(351, 418, "DEPLOY");
    for (int p = 0; p < 2; ++p) {
        PlayerSwitch(SwitchKind::Play, p, gSideIsComputer[p]);
        PlayerSwitch(SwitchKind::Purchase, p, gCompBuy[p]);
        PlayerSwitch(SwitchKind::Deploy, p, gCompDeploy[p]);
    }

    Heading(103, 331, "MAP TYPE");
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kCustomMapId, 52, 341, gButtonSheet, kOptionFrame, "Custom");
    AddShapeButton(&gMenu, kRandomMapId, 132, 341, gButtonSheet, kOptionFrame, "Random");
    for (int16_t id : {kCustomMapId, kRandomMapId})
        SetButtonCallback(&gMenu, id, SetCaptionColours1);
    SetButtonHelp(kCustomMapId, "Use a Custom Battle Map");
    SetButtonHelp(kRandomMapId, "Use a Random Generated Battle Map");
    const int16_t chosen = int16_t(kRandomMapId + (gCustomMap ? 1 : 0));
    SetButtonStyle(&gMenu, chosen, kButtonSelected);
    if (MenuButton* b = FindButton(&gMenu, chosen)) b->selected = 1;
    RedrawButton(&gMenu, chosen, 0);

    Heading(465, 288, "BATTLE DATE");
    Heading(109, 280, "MAP SIZE");
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kMapSizeId, 94, 290, gButtonSheet, kOptionFrame, "%dx%d",
                   static_cast<int>(gMaxY), static_cast<int>(gMaxX));
    SetButtonCallback(&gMenu, kMapSizeId, SetCaptionColours1);
    SetButtonHelp(kMapSizeId,
                  "MAP SIZE = %d High by %d Wide.  Press to change these numbers in Preferences.",
                  static_cast<int>(gMaxY), static_cast<int>(gMaxX));

    gTimedObjectiveValue = gScenario.timedObjective;
    SetCurrentFont(gFontValue);
    if (gTimedObjectiveValue == 0) {
        AddShapeButton(&gMenu, kTimedId, 422, 330, gShapeMenuBut[0], kTimedFrame,
                       "Timed Objectives OFF");
        SetButtonHelp(kTimedId, "Timed Objectives are OFF.  Press to change settings.");
    } else {
        AddShapeButton(&gMenu, kTimedId, 422, 330, gShapeMenuBut[0], kTimedFrame,
                       "Timed Objectives - %d", gTimedObjectiveValue);
        SetButtonHelp(kTimedId, "Timed Objectives are worth %d points.  Press to change settings.",
                      gTimedObjectiveValue);
    }

    if (s.mission == 0 || s.mission == 4) {
        Heading(85, 385, "WATER CONDITIONS");
        DrawShapeFrame(gPaneTable[5], gButtonSheet, kDateFrame, 73, 400);
        SetCurrentFont(gFontValue);
        SetTextInk(kValueInk);
        PrintCentred(28, 405, 228, 419, "%s", kWaterNames[s.water]);
        Stepper(kMoreWaterId, 181, 402, kUpFrame);
        Stepper(kLessWaterId, 181, 414, kDownFrame);
        SetButtonHelp(kMoreWaterId, "current setting is %s, press to increment",
                      kWaterNames[s.water]);
        SetButtonHelp(kLessWaterId, "current setting is %s, press to decrement",
                      kWaterNames[s.water]);
    } else {
        s.water = 0;
        gWaterCondition = 0;
    }

    SetCurrentFont(gFontLabel);
    SetTextInk(kNoteInk);
    PrintAt(292, 300, "VISIBILITY");
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kValueFrame, 293, 310);
    Stepper(kMoreVisibilityId, 324, 312, kUpFrame);
    Stepper(kLessVisibilityId, 324, 324, kDownFrame);
    SetButtonHelp(kMoreVisibilityId, "visibility is %d, press to increase", gScenario.visibility);
    SetButtonHelp(kLessVisibilityId, "visibility is %d, press to decrease", gScenario.visibility);
    SetCurrentFont(gFontValue);
    SetTextInk(kValueInk);
    PrintCentred(292, 319, 322, 328, "%d", gScenario.visibility);

    SetCurrentFont(gFontButton);
    struct Command {
        int16_t id, y;
        const char* caption;
        const char* help;
    } commands[3] = {{kPreferencesId, 350, "PREFERENCES", "Go to the Preference Menu"},
                     {kExitId, 385, "EXIT", "Cancel this battle"},
                     {kContinueId, 420, "CONTINUE", "Build this battle"}};
    for (const Command& c : commands) {
        AddShapeButton(&gMenu, c.id, 440, c.y, gButtonSheet, kCommandFrame, "%s", c.caption);
        SetButtonCallback(&gMenu, c.id, SetCaptionColours4);
        SetButtonHelp(c.id, "%s", c.help);
    }
    DrawDate();
    DrawMission(s);
    SetTextInk(kPlainInk);
    RefreshDisplayFor(5);
}

// Toggles the player's bit of a choice set; the new bit.
uint8_t ToggleBit(int& set, int player) {
    set ^= 1 << player;
    return uint8_t((set >> player) & 1);
}

void StepYear(int step) {
    int year = gScenario.year + step;
    if (year < 30) year = 30;
    if (year > 46) year = 46;
    gScenario.year = uint8_t(year);
    ClampDateToServiceDates(step > 0);
}

void Act(SetupState& s, int16_t id) {
    for (const NationButton& b : kNationButtons)
        if (b.id == id) {
            gScenario.nation[s.side] = uint8_t(b.nation);
            s.redraw = true;
            return;
        }
    bool redraw = true;
    switch (id) {
    case kPlayerFlagId:
    case kPlayerFlagId + 1:
        s.side = id - kPlayerFlagId;
        break;
    case kRandomMapId:
    case kCustomMapId:
        gCustomMap = uint8_t(id - kRandomMapId);
        break;
    case kMissionId:
    case kMissionId + 1:
    case kMissionId + 2:
    case kMissionId + 3:
    case kMissionId + 4:
        s.mission = id - kMissionId;
        gScenario.mission[0] = kMissions[s.mission].missions[0];
        gScenario.mission[1] = kMissions[s.mission].missions[1];
        break;
    case kPlayId:
    case kPlayId + 2:
        gSideIsComputer[(id - kPlayId) / 2] = ToggleBit(s.play, (id - kPlayId) / 2);
        break;
    case kPurchaseId:
    case kPurchaseId + 2:
        gCompBuy[(id - kPurchaseId) / 2] = ToggleBit(s.purchase, (id - kPurchaseId) / 2);
        break;
    case kDeployId:
    case kDeployId + 2:
        gCompDeploy[(id - kDeployId) / 2] = ToggleBit(s.deployment, (id - kDeployId) / 2);
        break;
    case kPreferencesId:
    case kMapSizeId:
        PreferencesScreen(1, 1);
        DrawBackground(0);
        break;
    case kExitId:
        gInterruptFlag = 1;
        s.done = true;
        redraw = false;
        break;
    case kContinueId:
        s.done = true;
        redraw = false;
        break;
    case kPreviousMonthId:
        gScenario.month = uint8_t(gScenario.month <= 1 ? 12 : gScenario.month - 1);
        ClampMonthToServiceDates(false);
        break;
    case kNextMonthId:
        gScenario.month = uint8_t(gScenario.month >= 12 ? 1 : gScenario.month + 1);
        ClampMonthToServiceDates(true);
        break;
    case kPreviousDecadeId:
        StepYear(-10);
        break;
    case kNextDecadeId:
        StepYear(10);
        break;
    case kPreviousYearId:
        StepYear(-1);
        break;
    case kNextYearId:
        StepYear(1);
        break;
    case kTimedId:
        gTimedObjectiveValue =
            uint8_t(gTimedObjectiveValue + 3 > 30 ? 0 : gTimedObjectiveValue + 3);
        gScenario.timedObjective = gTimedObjectiveValue;
        break;
    case kMoreVisibilityId:
        redraw = gScenario.visibility < 99;
        if (redraw) ++gScenario.visibility;
        break;
    case kLessVisibilityId:
        redraw = gScenario.visibility != 1;
        if (redraw) --gScenario.visibility;
        break;
    case kMoreWaterId:
        redraw = s.water < 3;
        if (redraw) gWaterCondition = uint8_t(++s.water);
        break;
    case kLessWaterId:
        redraw = s.water > 0;
        if (redraw) gWaterCondition = uint8_t(--s.water);
        break;
    default:
        redraw = false;
        break;
    }
    if (redraw) s.redraw = true;
}

} // namespace

void BattleSetupScreen() {
    SetupState s;
    gMaxX = gPref[kPrefMapWidth];
    gMaxY = gPref[kPrefMapHeight];
    ClearActiveMenus();
    RollVisibility();
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    gScenario.mission[0] = gScenario.mission[1] = 1;
    gNoAmmoUse = 0;
    gCustomMap = 0;
    gCompSide = 3;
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
    gUrbanisationChoice = -1;
    gUrbanisation = -1;
    ClearMouseClicks();
    ClampDateToServiceDates(false);
    DrawBackground(0);
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    // Drawn before the first pass, so the input that follows finds the
    // screen's buttons.
    DrawSetup(s);
    s.redraw = false;
    while (!s.done) {
        SalServeQueue();
        zr::Backend().SleepMs(5);
        if (!SalIsStarted()) {
            gInterruptFlag = 1;
            break;
        }
        if (s.redraw) {
            DrawSetup(s);
            s.redraw = false;
        }
        // The generator follows the clock, so the battle built next differs.
        SeedRandom();
        const int16_t id = PollMenuInput(1);
        UpdateStatusLine(0, 0);
        Act(s, id);
        // Redrawn at once, so a click that follows finds the new buttons.
        if (s.redraw && !s.done) {
            DrawSetup(s);
            s.redraw = false;
        }
        PresentBackBuffer();
    }
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    gCurrentPane = 5;
    gEmail.compSide = gCompSide;
    gEmail.sideIsComputer[0] = gSideIsComputer[0];
    gEmail.sideIsComputer[1] = gSideIsComputer[1];
    gEmail.controlSet = 1;
    gHomeNation[0] = gScenario.nation[0];
    gHomeNation[1] = gScenario.nation[1];
    gAlliedBuy = 0;
}
