/*
 * Runs the set-up page of a single battle as a loop of drawing and acting. BattleSetupScreen seeds
 * the generator, loads the defaults and draws the page, then hands each button id to Act, which
 * changes the battle's globals and flags a redraw. DrawSetup builds the menu and page afresh from
 * SetupState and those globals. Who plays, buys and deploys is held twice, as bit sets in
 * SetupState and as one flag per side in the globals, and both must change together. CONTINUE,
 * EXIT and a closed window all pass through the same closing steps.
 */
#include "shell/screens/battlesetupscreen.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battlesetuprecords.h"
#include "battle/rules/nationicons.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "combat/rules/combatflags.h"
#include "data/battleoptions.h"
#include "data/fieldranges.h"
#include "data/maprecords.h"
#include "data/nations.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/nationbuttons.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/setupcontrols.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int kTitleFrame = 620; // of "Battle.shp", drawn at (0, 22)
constexpr int kHumanFrame = 6;   // 7 computer
constexpr int kSelectedMark = 289, kUnselectedMark = 290;

enum : int16_t {
    kRandomMapId = 150,
    kCustomMapId = 151,
    kPlayId = 180, // 182 player 2
    kContinueId = 199,
    kPreviousMonthId = 201,
    kNextMonthId = 202,
    kPreviousDecadeId = 237,
    kNextDecadeId = 238,
    kPreviousYearId = 239,
    kNextYearId = 240,
    kPurchaseId = 380, // 382
    kDeployId = 480,   // 482
    kTimedId = 1401,
    kMoreWaterId = 1902,
    kLessWaterId = 1903,
};

// The ranges follow one another without gap or overlap, so a whole number from 233 to 403 falls in
// exactly one of the five areas.
constexpr MissionArea kMissionAreas[kMissionPositions] = {
    {233, 267}, {268, 301}, {302, 335}, {336, 371}, {372, 403}};

constexpr const char* kWaterNames[4] = {"NO MAJOR WATER", "WIDE RIVER (N to S)", "BEACH",
                                        "WIDE RIVER (Random)"};

// What the page remembers between presses. The three bit sets start at 2, which is bit 1 alone:
// the computer for player 2, a human for player 1. The switches are drawn from gSideIsComputer,
// gCompBuy and gCompDeploy rather than from these sets, so both must agree when the screen opens;
// a press writes the new bit into the global, not the global's own opposite.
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

const char* WhoPlays(uint8_t computer) {
    return computer ? "Computer" : "Human";
}

enum class SwitchKind { Play, Purchase, Deploy };

// A side's switch: the human or computer frame, a hot area and its help.
void PlayerSwitch(SwitchKind kind, int player, uint8_t computer) {
    static constexpr int16_t kIds[3] = {kPlayId, kPurchaseId, kDeployId};
    static constexpr int16_t kTops[3] = {350, 389, 426};
    const int k = static_cast<int>(kind);
    // Player 2's switch has the id two above player 1's, 480 and 482 for deploying; Act gets the
    // player back as (id - base) / 2, so the spacing must stay the same in both places.
    const int16_t id = int16_t(kIds[k] + 2 * player), y = kTops[k];
    const int16_t x = player == 0 ? 233 : 332;
    DrawShapeFrame(gPaneTable[5], gButtonSheet, computer ? kHumanFrame + 1 : kHumanFrame, x, y);
    // Player 1's deploy switch is a pixel shorter.
    AddHotArea(&gMenu, id, x, y, int16_t(x + 70), int16_t(id == kDeployId ? y + 26 : y + 27));
    const char* who = WhoPlays(computer);
    if (kind == SwitchKind::Play)
        SetButtonHelp(id, "%s %s, press to change", who, SetupNationName(player));
    else if (kind == SwitchKind::Purchase)
        SetButtonHelp(id, "%s Purchase %s", who, SetupNationName(player));
    else
        SetButtonHelp(id, "%s Deploy %s", who, SetupNationName(player));
}

void DrawDate() {
    DrawBattleDateBox();
    struct DateStep {
        int16_t id, x, y, frame;
        const char* help;
    } steps[6] = {{kNextMonthId, 432, 302, kSetupUpFrame, "Next Month"},
                  {kPreviousMonthId, 432, 314, kSetupDownFrame, "Previous Month"},
                  {kNextDecadeId, 551, 302, kSetupUpFrame, "Next Decade"},
                  {kPreviousDecadeId, 551, 314, kSetupDownFrame, "Previous Decade"},
                  {kNextYearId, 563, 302, kSetupUpFrame, "Next Year"},
                  {kPreviousYearId, 563, 314, kSetupDownFrame, "Previous Year"}};
    for (const DateStep& d : steps) {
        AddSetupStepper(d.id, d.x, d.y, d.frame);
        SetButtonHelp(d.id, "%s", d.help);
    }
}

void DrawSetup(SetupState& s) {
    // The computer's side is worked out here and not in Act, so a toggled play switch reaches
    // gCompSide only through the redraw that follows it.
    gCompSide = ComputerSideOfPlaySet(s.play);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("Battle.shp");
    gTextBackground = -1;
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    // The help texts are set again below for the buttons of this drawing. Clearing them first
    // matters for the water steppers, which are not there for every mission.
    ClearButtonHelp();
    SetStatusPane(int16_t(ox + 66), int16_t(oy + 4), int16_t(ox + 572), int16_t(oy + 20));
    gCurrentPane = 5;
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kSetupPageFrame, 0, 0);
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kTitleFrame, 0, 22);
    UpdateStatusLine(0, 0);

    AddNationButtons(&gMenu, gButtonSheet);

    // The players' flags and the mark of the side the nation buttons set.
    AddPlayerFlagButton(0, 233);
    AddPlayerFlagButton(1, 361);
    DrawShapeFrame(gPaneTable[5], gButtonSheet, s.side == 0 ? kSelectedMark : kUnselectedMark, 233,
                   300);
    DrawShapeFrame(gPaneTable[5], gButtonSheet, s.side == 1 ? kSelectedMark : kUnselectedMark, 361,
                   300);

    SetupHeading(247, 341, "PLAYER 1", 350);
    SetupHeading(347, 341, "PLAYER 2", 350);
    SetupHeading(247, 380, "PURCHASE", 389);
    SetupHeading(346, 380, "PURCHASE", 389);
    SetupHeading(252, 418, "DEPLOY", 426);
    SetupHeading(351, 418, "DEPLOY", 426);
    for (int p = 0; p < 2; ++p) {
        PlayerSwitch(SwitchKind::Play, p, gSideIsComputer[p]);
        PlayerSwitch(SwitchKind::Purchase, p, gCompBuy[p]);
        PlayerSwitch(SwitchKind::Deploy, p, gCompDeploy[p]);
    }

    SetupHeading(103, 331, "MAP TYPE", 341);
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kCustomMapId, 52, 341, gButtonSheet, kSetupOptionFrame, "Custom");
    AddShapeButton(&gMenu, kRandomMapId, 132, 341, gButtonSheet, kSetupOptionFrame, "Random");
    for (int16_t id : {kCustomMapId, kRandomMapId})
        SetButtonCallback(&gMenu, id, SetCaptionColours1);
    SetButtonHelp(kCustomMapId, "Use a Custom Battle Map");
    SetButtonHelp(kRandomMapId, "Use a Random Generated Battle Map");
    // gCustomMap 0 picks id 150 and 1 picks id 151; Act reverses this by subtracting kRandomMapId,
    // so the two ids must stay neighbours in this order.
    const int16_t chosen = int16_t(kRandomMapId + (gCustomMap ? 1 : 0));
    SetButtonStyle(&gMenu, chosen, kButtonSelected);
    if (MenuButton* b = FindButton(&gMenu, chosen)) b->selected = 1;
    RedrawButton(&gMenu, chosen, 0);

    SetupHeading(465, 288, "BATTLE DATE", 300);
    SetupHeading(109, 280, "MAP SIZE", 290);
    AddMapSizeButton(94, 290);
    AddTimedObjectivesButton(kTimedId, 422, 330);

    // Only the two end positions of the mission slider offer water. At the positions between, the
    // branch below sets both the local choice and the global to 0, so a river picked at position 0
    // is forgotten once the slider passes through position 1 and is redrawn. This relies on Act
    // redrawing after every shared button it handles.
    if (s.mission == 0 || s.mission == 4) {
        SetupHeading(85, 385, "WATER CONDITIONS", 400);
        DrawShapeFrame(gPaneTable[5], gButtonSheet, kSetupDateFrame, 73, 400);
        SetCurrentFont(gFontValue);
        SetTextInk(kSetupValueInk);
        PrintCentred(28, 315, 228, 510, "%s", kWaterNames[s.water]);
        AddSetupStepper(kMoreWaterId, 181, 402, kSetupUpFrame);
        AddSetupStepper(kLessWaterId, 181, 414, kSetupDownFrame);
        SetButtonHelp(kMoreWaterId, "current setting is %s, press to increment",
                      kWaterNames[s.water]);
        SetButtonHelp(kLessWaterId, "current setting is %s, press to decrement",
                      kWaterNames[s.water]);
    } else {
        s.water = 0;
        gWaterCondition = 0;
    }

    DrawVisibilityControl();

    SetCurrentFont(gFontButton);
    struct Command {
        int16_t id, y;
        const char* caption;
        const char* help;
    } commands[3] = {{kSetupPreferencesId, 350, "PREFERENCES", "Go to the Preference Menu"},
                     {kSetupExitId, 385, "EXIT", "Cancel this battle"},
                     {kContinueId, 420, "CONTINUE", "Build this battle"}};
    for (const Command& c : commands) {
        AddShapeButton(&gMenu, c.id, 440, c.y, gButtonSheet, kSetupCommandFrame, "%s", c.caption);
        SetButtonCallback(&gMenu, c.id, SetCaptionColours4);
        SetButtonHelp(c.id, "%s", c.help);
    }
    DrawDate();
    // Drawn from the same s.mission that decided above whether the water control is shown, so
    // slider and control agree within one drawing.
    DrawMissionSlider(s.mission, kMissionAreas, 268, kMissionSliderBottom);
    SetTextInk(kSetupPlainInk);
    RefreshDisplayFor(5);
}

// Toggles the player's bit of a choice set; the new bit.
uint8_t ToggleBit(int& set, int player) {
    // With the set at 2, toggling player 1 (bit 1) gives 0 and returns 0, human; toggling player 0
    // instead gives 3 and returns 1, computer. The other player's bit is left alone.
    set ^= 1 << player;
    return uint8_t((set >> player) & 1);
}

// The year is held within the battle years before the date is set, so a decade step near either
// end lands on the first or last year instead of being refused. The service date clamp comes
// after, because it works on the date just set, and is told whether the step went up.
void StepYear(int step) {
    int year = gScenario.year + step;
    if (year < kFirstBattleYear) year = kFirstBattleYear;
    if (year > kLastBattleYear) year = kLastBattleYear;
    SetBattleDate(gScenario.month, year);
    ClampDateToServiceDates(step > 0);
}

// Carries out one button press. The buttons shared with other set-up screens are tried first; the
// nation and mission choices go that way, as no case below changes s.side or s.mission. An id that
// nobody knows changes nothing and asks for no redraw.
void Act(SetupState& s, int16_t id) {
    bool nationChanged = false;
    if (ActOnSharedSetupButton(id, s.side, s.mission, nationChanged)) {
        s.redraw = true;
        return;
    }
    bool redraw = true;
    switch (id) {
    case kRandomMapId:
    case kCustomMapId:
        gCustomMap = uint8_t(id - kRandomMapId);
        break;
    case kPlayId:
    case kPlayId + 2:
        // Id 180 gives player 0 and id 182 gives player 1. The bit set and the side's flag are
        // changed in one statement, which keeps them equal from press to press.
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
    case kSetupPreferencesId:
    case kSetupMapSizeId:
        // The map size button opens the preferences as well, since the map's width and height are
        // preference slots. The background is drawn again on return, before the redraw puts the
        // page back over it.
        PreferencesScreen(1, 1);
        DrawBackground(0);
        break;
    case kSetupExitId:
        // The flag is what tells the caller that the battle is cancelled; CONTINUE ends the loop
        // in the same way but leaves it untouched.
        gInterruptFlag = 1;
        s.done = true;
        redraw = false;
        break;
    case kContinueId:
        s.done = true;
        redraw = false;
        break;
    case kPreviousMonthId:
        // The step comes first and the clamp corrects its result, with the same direction given to
        // both.
        StepBattleMonth(false);
        ClampMonthToServiceDates(false);
        break;
    case kNextMonthId:
        StepBattleMonth(true);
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
        StepTimedObjectives();
        break;
    case kSetupMoreVisibilityId:
    case kSetupLessVisibilityId:
        redraw = StepVisibility(id, 99);
        break;
    case kMoreWaterId:
        // The choice stays within 0 to 3, the valid indexes of kWaterNames: at 3 this press
        // changes nothing and draws nothing. Otherwise 1 becomes 2 in the state and in
        // gWaterCondition together.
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
    // The flag is only raised here and is lowered after a drawing, so a press without effect
    // cannot cancel a redraw that is still due.
    if (redraw) s.redraw = true;
}

} // namespace

void BattleSetupScreen() {
    SetupState s;
    gMaxX = gPref[kPrefMapWidth];
    gMaxY = gPref[kPrefMapHeight];
    ClearActiveMenus();
    // The visibility offered is rolled from the clock, as every pass of the
    // screen reseeds from it: not from whatever the screens played before
    // left in the generator, and not from a generator no screen has seeded
    // yet (a start without the intro), which offered the same visibility at
    // every start.
    SeedBattleFromClock();
    RollVisibility();
    // The settings are loaded before the defaults are taken from them on the next line; the other
    // way round, the defaults would come from settings not yet read.
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    SetBattleMissions(1, 1);
    SetSetupEntryOptions();
    gUrbanisationOverride = -1;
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
    // Both the loop's preparation and the press handler call this. Whichever comes first draws and
    // lowers the flag, so one change costs one drawing.
    const auto drawIfFlagged = [&s] {
        if (!s.redraw) return;
        DrawSetup(s);
        s.redraw = false;
    };
    const auto prepare = [&] {
        drawIfFlagged();
        // The generator follows the clock, so the battle built next differs.
        SeedBattleFromClock();
    };
    // The handler returns false to end the loop, which it does once Act has set done by EXIT or
    // CONTINUE. The loop's own result tells these exits from a closed window.
    const bool windowOpen = RunScreenLoop(prepare, [&](int16_t id) {
        UpdateStatusLine(0, 0);
        Act(s, id);
        // Redrawn at once, so a click that follows finds the new buttons.
        if (!s.done) drawIfFlagged();
        PresentBackBuffer();
        return !s.done;
    });
    // A window closed on this screen abandons the battle, as EXIT does:
    // nothing the player did not confirm is built.
    if (!windowOpen) gInterruptFlag = 1;
    // These steps run for a cancelled battle too, so the globals written below are set whatever
    // gInterruptFlag says.
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    gCurrentPane = 5;
    WriteSetupPlayerControl();
    // Copied only after the loop, because the nation buttons can change either side until the last
    // press.
    gHomeNation[0] = gScenario.nation[0];
    gHomeNation[1] = gScenario.nation[1];
    gAlliedBuy = 0;
}
