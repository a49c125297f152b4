#include "mapeditor/editor/editscreen.h"

#include <cctype>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "mapeditor/editor/editcommands.h"
#include "mapeditor/editor/editpalette.h"
#include "mapeditor/editor/editscreenstate.h"
#include "mapeditor/editor/selectionzone.h"
#include "mapeditor/editor/undoring.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/screens/mapcommands.h"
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

PaletteContext ContextOf(const EditScreenState& s) {
    PaletteContext c;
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

// The panel's buttons go into one menu over the whole screen (kScreenPane):
// the palette at the side panel's origin, the command column there too or,
// when the panel has no room for it, at the map view's.
void AddPanelButtons(const std::vector<PanelButton>& buttons, int region) {
    const int16_t ox = int16_t(gScreenRegions[region].x0), oy = int16_t(gScreenRegions[region].y0);
    // Captions in the button font's own widths, centred on their bevels.
    gButtonStyleTemplate = {1, 0, 1, 1, 0, 0, nullptr};
    for (const PanelButton& b : buttons) {
        const int16_t x = int16_t(ox + b.x), y = int16_t(oy + b.y);
        if (b.picture >= 0) {
            AddShapeButtonKey(&gMenu, b.id, x, y, gButtonSheet, b.picture, b.key, "%s", b.label);
            continue;
        }
        AddTextButtonAt(b.id, x, y, &gMenu, "%s", b.label);
        if (MenuButton* added = FindButton(&gMenu, b.id)) added->hotkey = b.key;
    }
    gButtonStyleTemplate = {};
}

const char* BuildingSizeWord() {
    static const char* const kWords[3] = {"random size", "single hex", "multiple hex"};
    return gBuildingPlacerMode >= 0 && gBuildingPlacerMode <= 2 ? kWords[gBuildingPlacerMode] : "";
}

bool ShowsBuildingSize(int16_t tool) {
    return tool == 17 || tool == 18 || (tool >= 31 && tool <= 34);
}

void DrawToolHeader(const EditScreenState& s) {
    ClearTextPane();
    const int16_t tool = s.tools.tool;
    if (tool <= kNoTool && !s.tools.fullRedraw) return;
    SetTextInk(14);
    PrintAt(16, 12, "%s", ToolHeaderName(tool));
    if (ShowsBuildingSize(tool)) PrintAt(320, 12, "%s", BuildingSizeWord());
}

void DrawPanel(EditScreenState& s) {
    ComputeScreenLayout(1);
    BuildHexEdges();
    SetStatusPane(int16_t(gScreenRegions[4].x0), int16_t(gScreenRegions[4].y0),
                  int16_t(gScreenRegions[4].x1), int16_t(gScreenRegions[4].y1));
    UseButtonSheet("newbut.shp");
    if (s.clearPane1) s.clearPane1 = false; // the panel is filled afresh below
    RedrawMap(0, kViewSide);
    gCurrentPane = kSidePane;
    if (gPaneTable[kSidePane]) GfxFill(gPaneTable[kSidePane], kPanelInk);
    CloseButtonMenu(&gMenu);
    // A click made while a command's message was on screen is kept for the
    // panel drawn now (a new menu would drop it).
    const FreshClick pending = gFreshClick;
    const PaletteContext c = ContextOf(s);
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
        DrawToolHeader(s);
        ShowTurnHeader();
    }
    gFreshClick = pending;
    DrawMiniMap(kViewSide, 0);
    gCurrentPane = kMessagePane;
    s.redraw = false;
    s.tools.fullRedraw = 0;
}

// Where the last mouse button went down. A click can arrive while a pass
// shows its frame and be acted on in the next pass, after a move of the
// pointer arrived too: the tool must act on the hex that was clicked.
int32_t gButtonDownX = 0, gButtonDownY = 0;

intptr_t EditWindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (message == zr::WM_LBUTTONDOWN || message == zr::WM_RBUTTONDOWN) {
        gButtonDownX = static_cast<int32_t>(lparam & 0xFFFF);
        gButtonDownY = static_cast<int32_t>((lparam >> 16) & 0xFFFF);
    }
    return MainWindowProc(message, wparam, lparam);
}

// Puts the pointer where the last button went down for the picks of a
// tool, and back where it is when done.
class PointerAtClick {
  public:
    PointerAtClick() : x_(gPointerX), y_(gPointerY) {
        if (gLeftClick || gRightClick) {
            gPointerX = gButtonDownX;
            gPointerY = gButtonDownY;
        }
    }
    ~PointerAtClick() {
        gPointerX = x_;
        gPointerY = y_;
    }
    PointerAtClick(const PointerAtClick&) = delete;
    PointerAtClick& operator=(const PointerAtClick&) = delete;

  private:
    int32_t x_, y_;
};

void OpenScreen(EditScreenState& s) {
    s.lastAutoSaveMs = zr::Backend().NowMs();
    TakeMapEditKeep(s.keep);
    s.keep.beforeMapChange = PushUndoSnapshot;
    s.keep.promptDigits = 3;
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
    gButtonDownX = gPointerX;
    gButtonDownY = gPointerY;
    SalInstallWindowProc(EditWindowProc);
    SetBaseGroundFromSeason();
    gShowMapTexts = 1;
    PushUndoSnapshot();
}

void CloseScreen() {
    SalInstallWindowProc(MainWindowProc);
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
    const PaletteContext c = ContextOf(s);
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

bool ScrollPending() {
    for (int32_t presses : gArrowPresses)
        if (presses) return true;
    return false;
}

void ApplyTool(EditScreenState& s) {
    // A click on the map that answered the tool's prompt is the tool's first
    // click, at the hex it was made on.
    if (s.tools.mapClickKept) {
        gLeftClick = 1;
        s.tools.mapClickKept = false;
    }
    bool left = false, right = false;
    {
        const PointerAtClick atClick;
        left = PickAtPointer();
        if (!left && !s.enterPressed) right = PickAtPointerRight(-1);
    }
    s.tools.appliedByClick = left || right;
    if (left || s.enterPressed) {
        ApplyToolAtCursor(s.tools);
        s.redraw = true;
    } else if (right) {
        ApplyToolAroundCursor(s.tools);
        s.redraw = true;
    }
    s.enterPressed = false;
}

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
            RunEditKey(s, std::tolower(static_cast<unsigned char>(gLastKey)));
            if (!s.redraw && ScrollMapByRequest()) {
                RedrawMap(1, kViewSide);
                s.redraw = true;
            }
        }
        if (!s.redraw && MiniMapClick(kViewSide, 1)) {
            gLastKey = 0;
            s.redraw = true;
        }
        if (!s.redraw) ApplyTool(s);
        // The panel is redrawn before the frame is shown: a frame of the old
        // panel would let the next click reach buttons that are gone.
        if (s.redraw || s.tools.fullRedraw) DrawPanel(s);
        DrawMiniMap(kViewSide, 1);
        PresentBackBuffer();
    }
    CloseScreen();
}
