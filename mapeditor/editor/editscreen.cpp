#include "mapeditor/editor/editscreen.h"

#include <cctype>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "mapeditor/editor/editcommands.h"
#include "mapeditor/editor/editormainmenu.h"
#include "mapeditor/editor/editpalette.h"
#include "mapeditor/editor/editscreenstate.h"
#include "mapeditor/editor/selectionzone.h"
#include "mapeditor/editor/undoring.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/screens/mapcommands.h"
#include "mapgen/screens/mapeditquestions.h"
#include "orders/rules/orderservices.h"
#include "orders/screens/unitpanels.h"
#include "platform/backend.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int kSidePane = 1;
constexpr int kViewSide = 2;
constexpr int16_t kZoomInId = 2, kZoomOutId = 3, kPageId = 300;
constexpr int kPanelInk = 0;
constexpr int kCompactHeight = 600;

EditPanelContext ContextOf(const EditScreenState& s) {
    EditPanelContext c;
    c.page = s.page;
    c.season = gScenario.season;
    c.month = gScenario.month;
    c.theatre = gScenario.climate;
    c.jungle = gJungleMap != 0;
    c.topHillLevel = s.tools.topHillLevel;
    c.hasSnapshot = HasUserSnapshot();
    c.pasteAvailable = gPasteAvailable != 0;
    c.zoneComplete = gSelectionZone.complete != 0;
    c.compact = gScreenHeight < kCompactHeight;
    return c;
}

void DrawPanel(EditScreenState& s) {
    ComputeScreenLayout(1);
    BuildHexEdges();
    SetStatusPane(int16_t(gScreenRegions[4].x0), int16_t(gScreenRegions[4].y0),
                  int16_t(gScreenRegions[4].x1), int16_t(gScreenRegions[4].y1));
    RequireButtonSheet("newbut.shp");
    if (s.clearPane1) s.clearPane1 = false; // the panel is filled afresh below
    RedrawMap(0, kViewSide);
    gCurrentPane = kSidePane;
    if (gPaneTable[kSidePane]) GfxFill(gPaneTable[kSidePane], kPanelInk);
    CloseButtonMenu(&gMenu);
    // A click made while a command's message was on screen is kept for the
    // panel drawn now (a new menu would drop it).
    const FreshClick pending = gFreshClick;
    const EditPanelContext c = ContextOf(s);
    gCurrentPane = kScreenPane;
    SetCurrentFont(GameFont(kFontZr9));
    SetTextInk(14);
    CreateButtonMenu(&gMenu, int16_t(gScreenRegions[kSidePane].x0 + 4), 2, -1, "    MAP EDIT\n");
    ShowSoleMenu(&gMenu);
    SetCurrentFont(gFontButton);
    SetTextInk(13);
    ClearButtonHelp();
    if (gSelectionZone.selecting) {
        AddPanelButtons(ZoneButtons(c), kSidePane);
        SetZoneHelpTexts();
        ClearTextPane();
        ShowTurnHeader();
    } else {
        AddPanelButtons(PaletteButtons(c), kSidePane);
        AddPanelButtons(CommandButtons(c), c.compact ? 0 : kSidePane);
        SetEditHelpTexts(c);
        DrawToolHeader(s.tools.tool, s.tools.fullRedraw != 0);
        ShowTurnHeader();
    }
    gFreshClick = pending;
    DrawMiniMap(kViewSide, 0);
    gCurrentPane = kMessagePane;
    s.redraw = false;
    s.tools.fullRedraw = 0;
}

void OpenScreen(EditScreenState& s) {
    s.lastAutoSaveMs = zr::Backend().NowMs();
    TakeMapEditKeep(s.keep);
    s.keep.beforeMapChange = PushUndoSnapshot;
    s.keep.mayReplaceMap = MayDropMapInHand;
    s.keep.promptDigits = 3;
    s.tools.beforeChange = PushUndoSnapshot;
    ResetSelectionZone();
    s.openingTheatre = gScenario.climate;
    gJungleMap = gScenario.climate == kJungleTheatre ? 1 : 0;
    gBuildingPlacerMode = 1;
    ComputeScreenLayout(1);
    ClearScreen(0);
    ClearActiveMenus();
    gViewingSide = kViewSide;
    gMiniMapOff = 0;
    gCursorX = 50;
    gCursorY = 40;
    ClearButtonHelp();
    gStatusHexInfo = 1;
    WatchButtonDowns(true);
    SetBaseGroundFromSeason();
    gShowMapTexts = 1;
    PushUndoSnapshot();
}

void CloseScreen() {
    WatchButtonDowns(false);
    ResetSelectionZone();
    if (gPaneTable[kSidePane]) GfxFill(gPaneTable[kSidePane], 0);
    ClearMouseClicks();
    ClearHexMarks();
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    gStatusHexInfo = 0;
    DrawBackground(0);
}

// On a screen too low for the command column below the palette the column
// stands over the map view: a zoom redraws the map under it without the
// panel, so the column's buttons are drawn again over the new map.
void RedrawCommandColumnOverMap(const EditScreenState& s) {
    const EditPanelContext c = ContextOf(s);
    if (!c.compact || gSelectionZone.selecting) return;
    for (const PanelButton& b : CommandButtons(c))
        if (MenuButton* button = FindButton(&gMenu, b.id)) DrawButton(&gMenu, button);
}

// Zoom, page and quit; then tools and commands. True when the screen ends.
bool ActOnId(EditScreenState& s, int16_t id) {
    switch (id) {
    case kZoomInId:
        if (gZoom < kZoomCount - 1) SetZoom(gZoom + 1);
        CentreMapOn(gCursorX, gCursorY, 1, kViewSide);
        RedrawCommandColumnOverMap(s);
        return false;
    case kZoomOutId:
        if (gZoom > 0) SetZoom(gZoom - 1);
        CentreMapOn(gCursorX, gCursorY, 1, kViewSide);
        RedrawCommandColumnOverMap(s);
        return false;
    case kPageId:
        s.page = 1 - s.page;
        s.redraw = true;
        return false;
    case kQuitEditId:
    case kEscapeId:
        return true;
    default:
        break;
    }
    if (SelectToolForId(s.tools, id))
        s.redraw = true;
    else
        RunEditCommand(s, id);
    return false;
}

// The ink of the help line: black on its light cyan.
constexpr uint8_t kHelpLineInk = 0;

} // namespace

void RunMapEditScreen() {
    EditScreenState s;
    OpenScreen(s);
    // Its own loop: a click on the mini-map takes the pass in place of the
    // menu's poll, and an idle pass may turn into an auto-save.
    for (;;) {
        if (!ServeScreenPass()) break;
        int16_t id;
        if (MiniMapClick(kViewSide, 1)) {
            gLastKey = 0;
            s.redraw = true;
            id = 0;
        } else {
            id = PollMenuInput(1);
        }
        {
            // The help line in dark ink on its light ground, whatever ink
            // the panel was drawn in.
            const MapTextStyle helpInk(kHelpLineInk, gCurrentFont);
            UpdateStatusLine(15, 1);
        }
        // An idle pass five minutes after the last auto-save saves the map.
        const uint32_t now = zr::Backend().NowMs();
        if (id <= 1 && now - s.lastAutoSaveMs >= kAutoSaveIntervalMs) {
            id = kQuickSaveId;
            s.lastAutoSaveMs = now;
        }
        if (id > 1 && !ScrollPending()) {
            // Quit leaves before another frame of this screen is shown.
            if (ActOnId(s, id)) break;
            // The click that chose a button picks no hex under it.
            ClearMouseClicks();
        }
        if (!s.redraw && ScrollMapByRequest()) {
            s.redraw = true;
            id = -1;
            gLastKey = 0;
        }
        if (id == -1 && !s.redraw) {
            // Home and End are no '$' and '#': a key that types no
            // character runs no key command.
            RunEditKey(s, std::tolower(static_cast<unsigned char>(TypedLastKey())));
            if (!s.redraw && ScrollAfterKey(kViewSide)) s.redraw = true;
        }
        if (!s.redraw && TakeMapClicks(s.tools, s.enterPressed, kViewSide)) s.redraw = true;
        s.enterPressed = false;
        // The panel is redrawn before the frame is shown: a frame of the old
        // panel would let the next click reach buttons that are gone.
        if (s.redraw || s.tools.fullRedraw) DrawPanel(s);
        DrawMiniMap(kViewSide, 1);
        PresentBackBuffer();
    }
    CloseScreen();
}
