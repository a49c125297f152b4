#include "shell/screens/preferencesscreen.h"

#include "data/maprecords.h"
#include "data/nations.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/core/preferenceitems.h"
#include "shell/core/soundlist.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>

namespace {

// Frames of "pref.shp"; each button frame is followed by its four states.
constexpr int kPageFrame = 0;
constexpr int kSwitchOffFrame = 1; // 2 on
constexpr int kValueBoxFrame = 3;
constexpr int kDecreaseFrame = 4;
constexpr int kIncreaseFrame = 9;
constexpr int kLevelFrame = 14; // + the level 0..4
constexpr int kEnterFrame = 19;
constexpr int kExitFrame = 24;

constexpr int16_t kHeadingInk = 240, kValueInk = 13, kLabelInk = 11;

const char* NationOf(int player) {
    return NationNameOrUnused(gScenario.nation[player & 1]);
}

struct PrefScreen {
    int editing = 1;
    int mapSize = 1;
    bool lock = false;
};

// The page's four panels inside their frames: general, player, realism and
// map preferences.
constexpr PaneRect kPrefPanels[] = {
    {31, 37, 324, 328}, {333, 37, 610, 314}, {31, 337, 332, 456}, {341, 323, 610, 456}};

// A label centred over its control, moved sideways as far as needed to keep
// within the panel that holds the control.
void Label(int16_t x0, int16_t x1, int16_t y, const char* text) {
    SetCurrentFont(gFontValue);
    SetTextInk(kLabelInk);
    const int width = TextWidth(text);
    int left = (x0 + x1 - width) / 2;
    for (const PaneRect& p : kPrefPanels)
        if (x0 >= p.x0 && x0 < p.x1 && y >= p.y0 && y < p.y1)
            left = std::max<int>(p.x0, std::min<int>(left, p.x1 - width));
    PrintCentred(int16_t(left), int16_t(y - 11), int16_t(left + width), int16_t(y - 2), "%s", text);
}

// A value box with its steppers (and the enter-a-number button when the
// item has a prompt) at (x, y); the value, or "XXX" at its default.
void ValueGroup(int row, int16_t x, int16_t y) {
    const PrefItem& item = kPrefItems[row];
    const GfxPane* pane = gPaneTable[5];
    AddShapeButtonFrames(&gMenu, int16_t(row + 101), x, y, gButtonSheet, kDecreaseFrame, 0);
    DrawShapeFrame(pane, gButtonSheet, kValueBoxFrame, x + 18, y);
    SetCurrentFont(gFontValue);
    SetTextInk(kValueInk);
    const int32_t value = PrefRowValue(row);
    const bool percent = item.kind == PrefKind::Percent || item.kind == PrefKind::Effectiveness;
    if (ShowsPrefDefault(row))
        PrintCentred(int16_t(x + 18), int16_t(y + 3), int16_t(x + 61), int16_t(y + 13), "XXX");
    else
        PrintCentred(int16_t(x + 18), int16_t(y + 3), int16_t(x + 61), int16_t(y + 13),
                     percent ? "%d%%" : "%d", static_cast<int>(value));
    AddShapeButtonFrames(&gMenu, int16_t(row + 201), int16_t(x + 64), y, gButtonSheet,
                         kIncreaseFrame, 0);
    if (item.prompt) {
        AddShapeButtonFrames(&gMenu, int16_t(row + 999), int16_t(x + 82), y, gButtonSheet,
                             kEnterFrame, 0);
        SetButtonHelp(int16_t(row + 999), "Enter a number");
    }
}

void StepperHelp(int row, int player) {
    const PrefItem& item = kPrefItems[row];
    const int value = static_cast<int>(PrefRowValue(row));
    if (!IsPerPlayerKind(item.kind)) {
        SetButtonHelp(int16_t(row + 101), "%s is %d, press to decrease", item.name, value);
        SetButtonHelp(int16_t(row + 201), "%s is %d, press to increase", item.name, value);
        return;
    }
    if ((item.kind == PrefKind::Points || item.kind == PrefKind::Sorties) &&
        ShowsPrefDefault(row)) {
        for (int16_t id : {int16_t(row + 101), int16_t(row + 201)})
            SetButtonHelp(id, "%s for %s is at default", item.name, NationOf(player));
        return;
    }
    SetButtonHelp(int16_t(row + 101), "%s, %s is %d, press to decrease", NationOf(player),
                  item.name, value);
    SetButtonHelp(int16_t(row + 201), "%s, %s is %d, press to increase", NationOf(player),
                  item.name, value);
}

void DrawRow(const PrefScreen& s, int row) {
    const PrefItem& item = kPrefItems[row];
    const int16_t x = item.x, y = item.y;
    const GfxPane* pane = gPaneTable[5];
    switch (item.kind) {
    case PrefKind::Hidden:
        return;
    case PrefKind::Switch:
        Label(x, int16_t(x + 71), y, item.name);
        DrawShapeFrame(pane, gButtonSheet, kSwitchOffFrame + (PrefRowValue(row) == 1), x, y);
        AddHotArea(&gMenu, int16_t(row + 1), x, y, int16_t(x + 71), int16_t(y + 29));
        SetButtonHelp(int16_t(row + 1), "%s is %s, press to change", item.name,
                      PrefRowValue(row) == 1 ? "ON" : "OFF");
        break;
    case PrefKind::Level: {
        Label(int16_t(x - 5), int16_t(x + 63), y, item.name);
        const int level = static_cast<int>(PrefRowValue(row));
        DrawShapeFrame(pane, gButtonSheet,
                       kLevelFrame + (level < 0   ? 0
                                      : level > 4 ? 4
                                                  : level),
                       x, y);
        AddHotArea(&gMenu, int16_t(row + 101), int16_t(x - 5), y, int16_t(x + 25), int16_t(y + 20));
        AddHotArea(&gMenu, int16_t(row + 201), int16_t(x + 26), y, int16_t(x + 63),
                   int16_t(y + 20));
        StepperHelp(row, 0);
        break;
    }
    case PrefKind::MapWidth:
    case PrefKind::MapHeight:
        if (s.mapSize != 1) return;
        Label(x, int16_t(x + 79), y, item.name);
        ValueGroup(row, x, y);
        StepperHelp(row, 0);
        break;
    case PrefKind::Effectiveness:
        Label(x, int16_t(x + 97), y, item.name);
        ValueGroup(row, x, y);
        StepperHelp(row, 0);
        break;
    default: {
        // Per-player rows: the label once, over the player-1 row.
        const bool second = x != 335;
        if (!second) Label(388, 548, y, item.name);
        ValueGroup(row, x, y);
        StepperHelp(row, second ? 1 : 0);
        break;
    }
    }
    // While TRAINING holds troop quality, its enter-a-number buttons say so
    // as well as its steppers: none of them changes the value.
    if (IsPrefRowFrozen(row))
        for (int16_t id : {int16_t(row + 101), int16_t(row + 201), int16_t(row + 999)})
            SetButtonHelp(id, "Disabled, turn off %s to enable", kPrefItems[kPrefTrainingRow].name);
    if (s.lock && !item.twoPlayer)
        for (int16_t id :
             {int16_t(row + 1), int16_t(row + 101), int16_t(row + 201), int16_t(row + 999)})
            if (FindButton(&gMenu, id))
                SetButtonHelp(id, "%s can not be changed in two player games", item.name);
}

void DrawPreferences(const PrefScreen& s) {
    StopPaletteCycling();
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("pref.shp");
    gCurrentPane = 5;
    gTextBackground = -1;
    ClearButtonHelp();
    SetPageStatusPane();
    CreateButtonMenu(&gMenu, 0, 0, -1, "");
    DrawShapeFrame(gPaneTable[5], gButtonSheet, kPageFrame, 0, 0);
    SetCurrentFont(gFontLabel);
    SetTextInk(kHeadingInk);
    PrintAt(109, 42, "GENERAL PREFERENCES");
    PrintAt(391, 42, "PLAYER PREFERENCES");
    PrintAt(108, 339, "REALISM PREFERENCES");
    SetTextInk(kValueInk);
    // A little below their nominal box, clear of the heading above them.
    PrintCentred(334, 60, 434, 69, "%s", NationOf(0));
    PrintCentred(493, 60, 593, 69, "%s", NationOf(1));
    for (int row = 0; row < kPrefItemCount; ++row)
        DrawRow(s, row);
    AddShapeButton(&gMenu, kPrefExitId, 475, 413, gButtonSheet, kExitFrame, "EXIT");
    SetButtonHelp(kPrefExitId, "Return to last screen");
    SetTextInk(10);
    UpdateStatusLine(0, 0);
    RefreshDisplayFor(5);
}

// The number prompt of a row in a pane over the foot of the page. A
// cancelled prompt keeps the value the row had: Esc taken as the range's
// lower end would quietly drop a player's HITTING of 120 to 30 or wipe the
// battle points they had set.
void EnterNumber(int row) {
    const PrefItem& item = kPrefItems[row];
    if (!item.prompt || IsPrefRowFrozen(row)) return;
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    const int pane =
        OpenTempPane(int16_t(ox + 180), int16_t(oy + 448), int16_t(ox + 460), int16_t(oy + 466));
    if (pane < 0) return;
    const int savedPane = gCurrentPane;
    SetCurrentFont(gFontValue);
    SetTextInk(kValueInk);
    int32_t typed = 0;
    const int digits = item.kind == PrefKind::Sorties ? 4 : 6;
    const bool entered = PromptLong(pane, item.prompt, digits, &typed);
    CloseTempPane(pane);
    gCurrentPane = savedPane;
    if (entered) SetPrefRowValue(row, TypedPrefValue(row, typed));
}

} // namespace

void PreferencesScreen(int editing, int mapSize) {
    PrefScreen s;
    s.editing = editing;
    s.mapSize = mapSize;
    s.lock = PrefTwoPlayerLock(editing);
    const int16_t music = gPref[kPrefMusic];
    LoadPreferences();
    ClearActiveMenus();
    ClearMouseClicks();
    // Drawn before the first pass, so the input that follows finds the
    // screen's buttons.
    DrawPreferences(s);
    bool redraw = false;
    const auto drawIfFlagged = [&] {
        if (!redraw) return;
        DrawPreferences(s);
        redraw = false;
    };
    RunScreenLoop(drawIfFlagged, [&](int16_t id) {
        UpdateStatusLine(0, 0);
        if (id == kPrefExitId) return false;
        if (PrefButtonAction(id) == PrefAction::Enter) {
            if (!IsPrefButtonLocked(id, s.lock)) {
                EnterNumber(PrefButtonRow(id));
                redraw = true;
            }
        } else if (ApplyPrefStep(id, s.lock)) {
            redraw = true;
        }
        // Redrawn at once, so a click that follows finds the new buttons.
        drawIfFlagged();
        RefreshDisplay();
        return true;
    });
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    ClearMouseClicks();
    SavePreferences();
    if (mapSize == 1) {
        gMaxX = gPref[kPrefMapWidth];
        gMaxY = gPref[kPrefMapHeight];
    }
    if (gPref[kPrefMusic] != music) UpdateMusic();
}
