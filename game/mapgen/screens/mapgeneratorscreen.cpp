#include "mapgen/screens/mapgeneratorscreen.h"

#include <cstdio>

#include "data/battleoptions.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/servicedates.h"
#include "mapgen/rules/generatorvariables.h"
#include "mapgen/rules/mapgenstate.h"
#include "orders/rules/orderservices.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/helpscreen.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int kSidePane = 1;
constexpr int kViewSide = 2; // neither side: the whole map is shown
constexpr int kGeneratorHelpTopic = 5;
constexpr int kMessageInk = 12;
constexpr int kLabelInk = 14;
constexpr int kValueInk = 13;
constexpr int kMaxZoom = 5;
constexpr int kAnswerLimit = 20; // at most 19 characters
// The prompt stands this low on the top line so that it fits the line of
// the smallest screen.
constexpr int16_t kPromptY = 1;
// The list's rows are 12 pixels apart: the font whose longest label fits
// before the values needs that much for its descenders. The labels start at
// the panel's edge: two pixels in, the longest label touches its value.
constexpr int16_t kListX = 0, kValueX = 82, kListTop = 100, kRowHeight = 12;

enum : int16_t {
    kZoomInId = 2,
    kZoomOutId = 3,
    kHelpId = 4,
    kQuitId = 5,
    kSaveId = 6,
    kGenerateId = 7,
};

// The command buttons on "newbut.shp", each five frames from its picture.
// Generate shows its own picture (Gen) at 855: the frames from 850 are the
// MAP EDIT page button's (Pg), which would name the wrong action.
struct CommandButton {
    int16_t id, picture, x, y;
    char key;
    const char* help;
};
constexpr CommandButton kCommandButtons[] = {
    {kZoomInId, 300, 4, 20, '+', "Zoom the Map"},
    {kZoomOutId, 305, 36, 20, '-', "Unzoom the Map"},
    {kQuitId, 440, 68, 20, 'q', "Quit and return to Map Editor [q]"},
    {kSaveId, 445, 4, 50, 's', "Save Map to Disc [s]"},
    {kGenerateId, 855, 36, 50, 'g', "Generate a Random Map using these variables [g]"},
};
constexpr int16_t kHelpFrame = 20; // of "menubut1.shp", a captioned button
constexpr int16_t kHelpX = 25, kHelpY = 85;

struct GeneratorScreen {
    GeneratorVariables values;
    bool redraw = true;
    bool done = false;
    // Whether the screen that opened this one shows the hex under the
    // pointer on its status line: it does again once this screen closes.
    uint8_t callerHexInfo = 0;
};

int16_t SideX(int16_t x) {
    return int16_t(gScreenRegions[kSidePane].x0 + x);
}
int16_t SideY(int16_t y) {
    return int16_t(gScreenRegions[kSidePane].y0 + y);
}

void FillPane(int pane, int colour) {
    if (gPaneTable[pane]) GfxFill(gPaneTable[pane], colour);
}

void SetStatusPaneFromLayout() {
    const ScreenRect& r = gScreenRegions[kTopLinePane];
    SetStatusPane(int16_t(r.x0), int16_t(r.y0), int16_t(r.x1), int16_t(r.y1));
}

void AddVariableList(GeneratorScreen& s) {
    const int season = gScenario.season;
    if (season == kSeasonWinter) s.values.arid = s.values.savannah = 0;
    gCurrentPane = kScreenPane;
    // Plain value captions in the button font, each row as tall as the
    // rows are apart so a click belongs to one row.
    const PlainRowButtons plainRows(kRowHeight);
    // Labels and values in the small font: a negative value fits too.
    SetCurrentFont(GameFont(kFontZr8));
    int16_t y = kListTop;
    for (const GeneratorVariableRow& row : kGeneratorVariables) {
        if (!IsGeneratorRowShown(row, season)) continue;
        SetTextInk(kLabelInk);
        gCurrentPane = kScreenPane;
        PrintAt(SideX(kListX), SideY(y), "%s", row.label);
        SetTextInk(kValueInk);
        AddTextButtonAt(row.id, SideX(kValueX), SideY(y), &gMenu, "%3.3d",
                        GeneratorVariableValue(s.values, row.id));
        SetButtonCallback(&gMenu, row.id, SetCaptionColours2);
        RedrawButton(&gMenu, row.id, 0);
        SetButtonHelp(row.id, "%s", row.help);
        y = int16_t(y + kRowHeight);
    }
}

void Draw(GeneratorScreen& s) {
    ComputeScreenLayout(1);
    FillPane(kSidePane, 0);
    CloseButtonMenu(&gMenu);
    RequireButtonSheet("newbut.shp");
    ClearButtonHelp();
    SetStatusPaneFromLayout();
    RedrawMap(0, kViewSide);
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    // The title in the value font and the list in the small one: both fit
    // the side panel of the smallest screen.
    SetCurrentFont(gFontValue);
    SetTextInk(kLabelInk);
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, SideX(4), SideY(1), -1, "MAP GENERATOR");
    SetCurrentFont(gFontButton);
    for (const CommandButton& b : kCommandButtons) {
        AddShapeButtonKey(&gMenu, b.id, SideX(b.x), SideY(b.y), gButtonSheet, b.picture, b.key,
                          "%s", "");
        SetButtonHelp(b.id, "%s", b.help);
    }
    AddShapeButtonKey(&gMenu, kHelpId, SideX(kHelpX), SideY(kHelpY), gShapeMenuBut[0], kHelpFrame,
                      '?', "%s", "Help");
    SetButtonHelp(kHelpId, "%s", "Goto the Help Screen [?]");
    AddVariableList(s);
    DrawMiniMap(kViewSide, 0);
    ShowTurnHeader();
    ClearMouseClicks();
    s.redraw = false;
}

void Open(GeneratorScreen& s) {
    FillPane(kSidePane, 0);
    FillPane(kMessagePane, 0);
    ClearActiveMenus();
    gViewingSide = kViewSide;
    gCursorX = 50;
    gCursorY = 40;
    ComputeScreenLayout(1);
    SetStatusPaneFromLayout();
    ClearButtonHelp();
    // The view stays where the screen that opened this one left it.
    RedrawMap(0, kViewSide);
    s.callerHexInfo = gStatusHexInfo;
    gStatusHexInfo = 1;
    s.values = LoadGeneratorVariables(gScenario.location);
    // The battle location picker's one-shot requests are spent: the
    // urbanisation goes back to "none" (-1), so the list's urbanisation and
    // the region's own settlements stand for the next maps.
    gUrbanisation = -1;
    gUrbanisationOverride = -1;
    gWideRiverRequest = 0;
    gClimateCode = 0;
    gSettlementOption = 0;
    gBeachRequest = 0;
}

void Close(const GeneratorScreen& s) {
    FillPane(kSidePane, 0);
    ClearMouseClicks();
    ClearHexMarks();
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    gStatusHexInfo = s.callerHexInfo;
    DrawBackground(0);
    PutGeneratorLooks(s.values);
}

// A number typed on the top line after the prompt; Esc leaves the line
// empty, which reads as 0.
int16_t AskAnswer(const char* prompt) {
    gCurrentPane = kTopLinePane;
    FillPane(kTopLinePane, kMessageInk);
    SetCurrentFont(GameFont(kFontZr6)); // low enough for the top line
    SetTextInk(kLabelInk);
    PrintAt(8, kPromptY, "%s", prompt);
    char line[kPromptBufferSize] = {};
    EditLine(kTopLinePane, line, 1, kAnswerLimit);
    return ParseGeneratorAnswer(line);
}

void EditVariable(GeneratorScreen& s, const GeneratorVariableRow& row) {
    const int16_t answer = AskAnswer(row.prompt);
    if (row.rule == GeneratorRule::Season) {
        const bool jungle =
            answer == kSeasonSummer && AskAnswer("Set Jungle (1) or not (0): ") == 1;
        if (SetGeneratorSeason(answer, jungle) && answer != kSeasonDesert) SetSideAlignment();
    } else {
        SetGeneratorVariable(s.values, row.id, answer);
    }
    s.redraw = true;
}

void Generate(GeneratorScreen& s) {
    gCurrentPane = kMessagePane;
    FillPane(kMessagePane, kMessageInk);
    SetTextInk(kLabelInk);
    PrintAt(3, 3, "Generating map");
    RefreshDisplay();
    GenerateWithVariables(s.values);
    MarkMiniMapDirty();
    CentreMapOn(gCursorX, gCursorY, 1, kViewSide);
    gShowMapTexts = 1;
    s.redraw = true;
    Draw(s);
    ClearTextPane();
}

void Zoom(int step) {
    const int level = gZoom + step;
    if (level >= 0 && level <= kMaxZoom) SetZoom(level);
    CentreMapOn(gCursorX, gCursorY, 1, kViewSide);
}

void Act(GeneratorScreen& s, int16_t id) {
    switch (id) {
    case kZoomInId:
        Zoom(1);
        break;
    case kZoomOutId:
        Zoom(-1);
        break;
    case kHelpId:
        StopPaletteCycling();
        ShowHelpScreen(kGeneratorHelpTopic);
        ClearScreen(0);
        StartPaletteCycling();
        s.redraw = true;
        break;
    case kQuitId:
    case kEscapeId:
        s.done = true;
        break;
    case kSaveId:
        StopPaletteCycling();
        SaveMapScreen();
        StartPaletteCycling();
        FillPane(kTopLinePane, 0);
        FillPane(kMessagePane, 0);
        s.redraw = true;
        break;
    case kGenerateId:
        Generate(s);
        break;
    default:
        if (const GeneratorVariableRow* row = GeneratorVariableOf(id)) EditVariable(s, *row);
        break;
    }
}

} // namespace

void RunMapGeneratorScreen() {
    GeneratorScreen s;
    Open(s);
    Draw(s);
    // Its own loop: a click on the mini-map takes the pass in place of the
    // menu's poll. The panel is redrawn before the frame is shown, so a
    // click of the next pass finds the buttons it saw.
    while (!s.done && ServeScreenPass()) {
        if (MiniMapClick(kViewSide, 1)) {
            gLastKey = 0;
            Draw(s);
            PresentBackBuffer();
            continue;
        }
        const int16_t id = PollMenuInput(1);
        UpdateStatusLine(0, 0);
        if (id > 1) {
            Act(s, id);
            ClearMouseClicks();
        } else if (ScrollMapByRequest()) {
            RedrawMap(1, kViewSide);
        }
        if (s.redraw && !s.done) Draw(s);
        DrawMiniMap(kViewSide, 1);
        PresentBackBuffer();
    }
    Close(s);
}
