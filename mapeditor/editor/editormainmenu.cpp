#include "mapeditor/editor/editormainmenu.h"

#include <cstring>

#include "battle/rules/battleconditions.h"
#include "battle/rules/nationicons.h"
#include "campaign/screens/picksidenation.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/servicedates.h"
#include "data/storedmap.h"
#include "mapeditor/editor/editscreen.h"
#include "mapeditor/editor/menuchoices.h"
#include "mapeditor/editor/selectionzone.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/waterfinish.h"
#include "platform/backend.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/minimap.h"
#include "platform/palcycle.h"
#include "platform/random.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/setdatescreen.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int16_t kButtonX = 270;
constexpr int kLocationNameBytes = 30;

struct EditorMenu {
    bool redraw = false;
    bool newPhotos = true;
    int climate = 1; // 0 desert, 1 summer, 2 winter
    int photoRow[2] = {0, 1};
};

struct TextButton {
    int16_t id, y;
    const char* caption;
    const char* help;
};
constexpr TextButton kTextButtons[] = {
    {kLoadMapId, 250, "Load map", "Load an existing map for editing"},
    {kEditMapId, 290, "Edit map", "Enter Map Edit Screen"},
    {kEditorPreferencesId, 120, "Preferences", "Enter Game Preferences Screen"},
    {kEditorExitId, 330, "EXIT", "Quit the Map Editor"},
};

struct ClimateButton {
    int16_t id;
    const char* caption;
    const char* help;
};
// By the climate choice 0 desert, 1 summer, 2 winter.
constexpr ClimateButton kClimateButtons[3] = {
    {kClimateDesertId, "Desert",
     "Use Desert Terrain for map Builds-- Press once for Winter, Press twice for Summert"},
    {kClimateSummerId, "Summer",
     "Use Summer Terrain for map Builds-- Press once for Desert, Press twice for Winter"},
    {kClimateWinterId, "Winter",
     "Use Winter Terrain for map Builds- Press once for Summer, Press twice for Desert"},
};

struct Stepper {
    int16_t id, x, y, frame;
    const char* help;
};
constexpr Stepper kSteppers[] = {
    {202, 252, 202, 275, "Next Month"},  {201, 252, 214, 280, "Previous Month"},
    {238, 371, 202, 275, "Next Decade"}, {237, 371, 214, 280, "Previous Decade"},
    {240, 383, 202, 275, "Next Year"},   {239, 383, 214, 280, "Previous Year"},
};

void ShowPhotos(EditorMenu& m) {
    if (m.newPhotos) {
        PickPhotoRows(m.photoRow[0], m.photoRow[1]);
        m.newPhotos = false;
    }
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    // The lower row sits on the menu's bottom edge: a 160 x 80 photograph
    // set lower would run off the 480-line screen.
    constexpr int kMenuHeight = 480, kPhotoHeight = 80;
    const int rowY[2] = {50, kMenuHeight - kPhotoHeight};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
            ShowUnitPhoto(PhotoRow(m.photoRow[r])[k], ox + 95 + 100 * k, oy + rowY[r]);
}

void DrawDate() {
    DrawShapeFrame(gPaneTable[5], gButtonSheet, 292, 263, 200);
    const int month = gScenario.month >= 1 && gScenario.month <= 12 ? gScenario.month : 1;
    if (gScenario.year > 99)
        PrintCentred(263, 205, 368, 223, "%s 20%.2d", kMonthNames[month - 1], gScenario.year - 100);
    else
        PrintCentred(263, 205, 365, 223, "%s 19%d", kMonthNames[month - 1], gScenario.year);
}

// The title's line, between the status box and the upper photo row (y 50).
constexpr int kTitleY = 31;

void DrawMenu(EditorMenu& m) {
    int32_t ox = 0, oy = 0;
    ClearScreen(0);
    SetupCentredWindows(ox, oy);
    CloseButtonMenu(&gMenu);
    RequireButtonSheet("battle.shp");
    gCurrentPane = 5;
    CreateButtonMenu(&gMenu, kButtonX, 250, -1, "");
    DrawShapeFrame(gPaneTable[5], gButtonSheet, 0, 0, 0);
    ClearButtonHelp();
    SetPageStatusPane();
    ShowSoleMenu(&gMenu);
    // The photos first: the buttons stand over them. The title stands in
    // the strip above them, where no photograph's edge crosses it.
    ShowPhotos(m);
    gTextBackground = -1;
    SetCurrentFont(GameFont(kFontFile2));
    SetTextInk(14);
    PrintAt(220, kTitleY, "Tevor QUILL MAP EDITOR V 2.2");
    SetCurrentFont(gFontButton);
    SetTextInk(13);
    gMinButtonWidth = 100;
    for (const TextButton& b : kTextButtons) {
        AddTextButtonAt(b.id, kButtonX, b.y, &gMenu, "%s", b.caption);
        SetButtonHelp(b.id, "%s", b.help);
    }
    const ClimateButton& c = kClimateButtons[m.climate];
    AddTextButtonAt(c.id, kButtonX, 160, &gMenu, "%s", c.caption);
    gMinButtonWidth = 0;
    SetButtonCallback(&gMenu, c.id, SetCaptionColours1);
    RedrawButton(&gMenu, c.id, 0);
    SetButtonHelp(c.id, "%s", c.help);
    for (const Stepper& s : kSteppers) {
        AddShapeButtonFrames(&gMenu, s.id, s.x, s.y, gButtonSheet, s.frame, 0);
        SetButtonHelp(s.id, "%s", s.help);
    }
    for (int side = 0; side < 2; ++side) {
        const int16_t id = int16_t(kPlayer1NationId + side);
        AddShapeButton(&gMenu, id, int16_t(270 + 54 * side), 80, gButtonSheet,
                       int16_t(NationIconIndex(gScenario.nation[side], 1)), "%s", "");
        SetButtonHelp(id, "Click here to select a different nation for Player %d", side + 1);
    }
    SetTextInk(13);
    DrawDate();
    SetTextInk(10);
    PresentBackBuffer();
}

void OpenMenu(EditorMenu& m) {
    StopPaletteCycling();
    SetRandomSeed(zr::Backend().NowMs());
    gScenario.season = 1;
    m.climate = 1;
    gEditorMode = 1;
    gBaseGroundType = 1;
    gArid = 0;
    gSavannah = 0;
    gLastGeneration.savannah = 0;
    std::memset(gScenario.locationName, 0, kLocationNameBytes);
    ClearMap();
    MarkMiniMapDirty();
    gUrbanisation = -1;
    SetBattleConditions();
    ClearPasteBuffer();
    NoteMapStored(); // nothing of the user's yet
}

void RunEditScreen(EditorMenu& m) {
    RunMapEditScreen();
    StopPaletteCycling();
    m.newPhotos = true;
    m.redraw = true;
}

// Acts on a chosen id; false for EXIT.
bool ActOnId(EditorMenu& m, int16_t id) {
    switch (id) {
    case kEditMapId:
        RunEditScreen(m);
        break;
    case kLoadMapId:
        // A loaded map replaces the one in hand: its unsaved work is saved
        // or dropped only as the user answers.
        if (!MayDropMapInHand()) {
            m.redraw = true;
            break;
        }
        gUrbanisation = -1;
        if (LoadMapScreen()) {
            MarkMiniMapDirty();
            RunEditScreen(m);
        }
        m.redraw = true;
        break;
    case kEditorPreferencesId:
        // The map width and height are offered too and set the map size:
        // the map is finished again for its size, so a new outer ring gets
        // its border and the hex edges their new extent.
        PreferencesScreen(1, 1);
        FinishWaterHexes();
        SetMapBorder(); // builds the hex edges for the new size too
        m.redraw = m.newPhotos = true;
        break;
    case kClimateSummerId:
    case kClimateDesertId:
    case kClimateWinterId:
        m.climate = NextClimateChoice(m.climate);
        gScenario.season = uint8_t(m.climate == 0 ? 0 : m.climate == 2 ? 2 : 1);
        m.redraw = m.newPhotos = true;
        break;
    case kPlayer1NationId:
    case kPlayer2NationId:
        PickSideNation(id == kPlayer1NationId ? 0 : 1);
        SetBattleConditions();
        m.redraw = m.newPhotos = true;
        break;
    case kEditorExitId:
        return !MayDropMapInHand();
    default:
        if (StepBattleDate(id)) {
            SetBattleConditions();
            m.redraw = true;
        }
        break;
    }
    return true;
}

} // namespace

bool MayDropMapInHand() {
    if (!MapChangedSinceStored()) return true;
    // Save, Discard or Cancel, Save the default: Enter never drops the
    // user's work (a Yes to quit without saving, focused, did).
    switch (zr::Backend().ShowMessageBox(
        gGameHooks.toolTitle ? gGameHooks.toolTitle : "Terravell",
        "The map has changes that are not saved.\n\nSave them before going on?",
        zr::MessageBoxKind::SaveDiscardCancel, zr::MessageBoxIcon::Question)) {
    case zr::MessageBoxResult::Discard:
        return true;
    case zr::MessageBoxResult::Save:
        SaveMapScreen();
        return !MapChangedSinceStored();
    default:
        return false;
    }
}

void RunEditorMainMenu() {
    EditorMenu m;
    OpenMenu(m);
    ClearMouseClicks();
    DrawMenu(m);
    RunScreenLoop([&](int16_t id) {
        if (id != -1 && !ActOnId(m, id)) return false;
        // Redrawn, and the status line drawn, only after the menu acted: a
        // frame shown before would let the next click reach the old menu.
        if (m.redraw) {
            DrawMenu(m);
            m.redraw = false;
        }
        UpdateStatusLine(0, 0);
        RefreshDisplay();
        return true;
    });
    CloseButtonMenu(&gMenu);
}
