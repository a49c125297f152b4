#include "mapgen/screens/mapeditscreen.h"

#include <cctype>

#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/storedmap.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/screens/mapcommands.h"
#include "mapgen/screens/mapeditpalette.h"
#include "mapgen/screens/mapeditquestions.h"
#include "mapgen/screens/mapedittools.h"
#include "orders/rules/orderservices.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int kSidePane = 1;
constexpr int kViewSide = 2; // neither side: the whole map, every unit
constexpr int kStatusRegion = 4;
constexpr int16_t kZoomInId = 2, kZoomOutId = 3, kRiverId = 20, kBeachId = 21, kCityGridId = 23,
                  kQuitId = 26, kEraseId = 27, kSaveId = 33, kJungleId = 121, kPageId = 300,
                  kGeneratorId = 312, kRegionId = 313, kHelpId = 333;
constexpr int16_t kHelpX = 25, kHelpY = 380, kHelpFrame = 20; // frame of "menubut1.shp"
constexpr int kMaxZoom = kZoomCount - 1;

struct MapEditState {
    EditTools tools;
    int page = 0;
    bool redraw = true;
    bool exit = false;
    bool enterPressed = false;
    uint8_t entryTerrainClass = 0;
    MapEditKeep keep;
};

PaletteContext ContextOf(const MapEditState& s) {
    PaletteContext c;
    c.page = s.page;
    c.season = gScenario.season;
    c.month = gScenario.month;
    c.theatre = gScenario.climate;
    c.jungle = gJungleMap != 0;
    c.topHillLevel = s.tools.topHillLevel;
    c.gameScreen = true;
    return c;
}

void SetMapStatusPane() {
    const ScreenRect& r = gScreenRegions[kStatusRegion];
    SetStatusPane(int16_t(r.x0), int16_t(r.y0), int16_t(r.x1), int16_t(r.y1));
}

void Draw(MapEditState& s) {
    ComputeScreenLayout();
    ApplyBuildingFootprints();
    BuildHexEdges();
    SetMapStatusPane();
    RequireButtonSheet("newbut.shp");
    RedrawMap(0, kViewSide);
    gCurrentPane = kSidePane;
    if (gPaneTable[kSidePane]) GfxFill(gPaneTable[kSidePane], 0);
    CloseButtonMenu(&gMenu);
    // A click made while a question was on screen is kept for the buttons
    // drawn now (a new menu would drop it).
    const FreshClick pending = gFreshClick;
    const PaletteContext c = ContextOf(s);
    gCurrentPane = kScreenPane;
    SetCurrentFont(GameFont(kFontZr9));
    SetTextInk(14);
    // The menu made the only active one before its buttons come: a menu
    // emptied after them would hide them from a script that awaits one.
    ClearActiveMenus();
    CreateButtonMenu(&gMenu, int16_t(gScreenRegions[kSidePane].x0 + 4),
                     int16_t(gScreenRegions[kSidePane].y0 + 1), -1, "    MAP EDIT");
    ActivateMenu(&gMenu);
    SetCurrentFont(gFontButton);
    SetTextInk(13);
    ClearButtonHelp();
    AddPanelButtons(PaletteButtons(c), kSidePane);
    gButtonStyleTemplate = {1, 0, 1, 1, 0, 0, nullptr};
    AddShapeButtonKey(&gMenu, kHelpId, int16_t(gScreenRegions[kSidePane].x0 + kHelpX),
                      int16_t(gScreenRegions[kSidePane].y0 + kHelpY), gShapeMenuBut[0], kHelpFrame,
                      '?', "%s", "Help");
    gButtonStyleTemplate = {};
    SetPaletteHelpTexts(c);
    gFreshClick = pending;
    DrawMiniMap(kViewSide, 0);
    gCurrentPane = kMessagePane;
    DrawToolHeader(s.tools.tool, s.tools.fullRedraw != 0);
    ShowTurnHeader();
    RefreshDisplay();
    s.redraw = false;
    s.tools.fullRedraw = 0;
}

bool MayReplaceEditedMap();

void Open(MapEditState& s) {
    s.tools.gameScreen = true;
    TakeMapEditKeep(s.keep);
    s.entryTerrainClass = gScenario.climate;
    gJungleMap = gScenario.climate == kJungleTheatre ? 1 : 0;
    gBuildingPlacerMode = 1;
    ComputeScreenLayout();
    ClearScreen(0);
    ClearActiveMenus();
    gViewingSide = kViewSide;
    gTreeLevel = 0;
    gCursorX = 50;
    gCursorY = 40;
    SetMapStatusPane();
    ClearButtonHelp();
    RedrawMap(0, kViewSide);
    gStatusHexInfo = 1;
    WatchButtonDowns(true);
    SetBaseGroundFromSeason();
    gShowMapTexts = 1;
    // The map as the screen got it: what is changed from here on is the
    // user's work, which a new map must not replace unasked.
    s.keep.mayReplaceMap = MayReplaceEditedMap;
    NoteMapStored();
}

void Close() {
    WatchButtonDowns(false);
    if (gPaneTable[kSidePane]) GfxFill(gPaneTable[kSidePane], 0);
    ClearMouseClicks();
    ClearHexMarks();
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    gStatusHexInfo = 0;
    DrawBackground(0);
}

// "Really exit ...": only 'y' leaves.
bool AskQuit() {
    const bool yes = AskMapEditKey(2, 2, "Really exit (have you saved your edits?) Y/N ") == 'y';
    ClearTextPane();
    return yes;
}

void SaveTheMap() {
    StopPaletteCycling();
    SaveMapScreen();
    ClearScreen(0);
    ShowCursorHexOwnSide();
    StartPaletteCycling();
}

// Before a new map replaces the one in hand: changes made since the screen
// opened, or since the map was last saved or loaded, are saved or dropped
// only as the user answers; any other answer keeps the map.
bool MayReplaceEditedMap() {
    if (!MapChangedSinceStored()) return true;
    const int key = AskMapEditKey(
        2, 2, "The map has changes that are not saved: Save, Discard or Cancel? S/D/C ");
    ClearTextPane();
    if (key == 'd') return true;
    if (key != 's') return false;
    SaveTheMap();
    return !MapChangedSinceStored();
}

void Zoom(int step) {
    const int level = gZoom + step;
    if (level >= 0 && level <= kMaxZoom) SetZoom(level);
    CentreMapOn(gCursorX, gCursorY, 1, kViewSide);
}

// The map commands of the page-1 buttons and the keys no button takes:
// the map region, the map generator and the key dispatch.
bool RunMapCommand(MapEditState& s, int16_t id) {
    if (id == kGeneratorId) {
        OpenMapGeneratorFromEdit(s.keep);
        ClearScreen(0);
        return true;
    }
    // The region button is the , key: 500 opens the generator, and a new
    // map of the region comes only after the question (the screen keeps no
    // undo of a whole map).
    return RunRegionWithGeneratorCommand(s.keep);
}

bool RunMapKey(MapEditState& s, int key) {
    return HandleMapEditKey(key, s.keep);
}

void Act(MapEditState& s, int16_t id) {
    s.redraw = true;
    switch (id) {
    case kZoomInId:
        Zoom(1);
        return;
    case kZoomOutId:
        Zoom(-1);
        return;
    case kPageId:
        s.page = 1 - s.page;
        return;
    case kQuitId:
        s.exit = AskQuit();
        return;
    case kEraseId:
        AskEraseMap(s.tools);
        return;
    case kRiverId:
        AskStreamsToRivers(s.tools);
        return;
    case kBeachId:
        AskBeachStrip(s.tools);
        return;
    case kCityGridId:
        PlaceCityGridAtCursor(s.tools, PromptCityGridSize(kTopLinePane, 1));
        return;
    case kSaveId:
        SaveTheMap();
        return;
    case kJungleId:
        SwitchJungleLook(s.entryTerrainClass);
        return;
    case kGeneratorId:
    case kRegionId:
        RunMapCommand(s, id);
        return;
    case kHelpId:
        ShowMapEditHelp();
        return;
    default:
        s.redraw = SelectToolForId(s.tools, id);
        return;
    }
}

} // namespace

void ScenarioMapEditScreen() {
    MapEditState s;
    Open(s);
    // Its own loop: a click on the mini-map takes the pass in place of the
    // menu's poll, and a key no button took goes to the map commands.
    while (!s.exit && ServeScreenPass()) {
        if (s.redraw || s.tools.fullRedraw) Draw(s);
        // The help texts change only with what a redraw follows: Draw
        // assigns them.
        int16_t id;
        if (MiniMapClick(kViewSide, 1)) {
            gLastKey = 0;
            s.redraw = true;
            id = 0;
        } else {
            id = PollMenuInput(1);
        }
        UpdateStatusLine(15, 1);
        if (id == kEscapeId) break;
        if (id > 1 && !ScrollPending()) {
            Act(s, id);
            if (s.exit) break;
            // The click that chose a button picks no hex under it.
            ClearMouseClicks();
        }
        if (!s.redraw && ScrollMapByRequest()) {
            s.redraw = true;
            id = 0;
            gLastKey = 0;
        }
        if (id == -1 && !s.redraw && gLastKey != 0) {
            // Home and End are no '$' and '#': a key that types no
            // character runs no key command.
            const int key = std::tolower(static_cast<unsigned char>(TypedLastKey()));
            // Taken before its command runs: the key that opens a prompt is
            // not typed into it, the keys typed after it are.
            gLastKey = 0;
            if (key == '\r')
                s.enterPressed = true;
            else if (RunMapKey(s, key))
                s.redraw = true;
            if (!s.redraw && ScrollAfterKey(kViewSide)) s.redraw = true;
        }
        if (!s.redraw && TakeMapClicks(s.tools, s.enterPressed, kViewSide)) s.redraw = true;
        s.enterPressed = false;
        // The panel is redrawn before the frame is shown: a frame of the old
        // page would let the next click reach buttons that are gone.
        if (s.redraw || s.tools.fullRedraw) Draw(s);
        DrawMiniMap(kViewSide, 1);
        PresentBackBuffer();
    }
    Close();
}
