#include "mapgen/screens/mapedittools.h"

#include <cctype>

#include "data/battlecursor.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/hedgeline.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/roadbuilders.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/rules/streamline.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/rules/waterfinish.h"
#include "orders/rules/orderservices.h"
#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/sal.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/waits.h"

namespace {

// A line tool: its builder, the joiner of its tiles and the layer the
// joined end tiles go to. `storeSingle` keeps the joiner's tile of a
// one-hex line (the river layer's lines); the roads merge a crossing first.
struct LineTool {
    int16_t code;
    int (*builder)(int, int, int, int, int);
    int (*joiner)(int, int, int16_t*);
    int16_t* layer;
    bool riverLayer;
    uint32_t flag; // what the builder gives each hex of the line
};
const LineTool kLineToolTable[kLineTools] = {
    {kToolSecondaryRoad, BuildSecondaryRoad, JoinSecondaryRoadTile, gRoad, false,
     kHexSecondaryRoad},
    {kToolPavedRoad, BuildPavedRoad, JoinPavedRoadTile, gPaved, false, kHexPavedRoad},
    {kToolStream, BuildStream, JoinStreamTile, gRiver, true, kHexStream},
    {kToolHedgerow, BuildHedgerow, JoinHedgerowTile, gRiver, true, kHexHedgerow},
    {kToolTrench, BuildTrenchLine, JoinTrenchTile, gRiver, true, kHexTrench},
    {kToolRailway, BuildRailway, JoinRailwayTile, gRoad, false, kHexRailway},
    {kToolTramlines, BuildTramline, JoinTramlineTile, gRoad, false, kHexTramline},
};

int LineToolIndex(int16_t tool) {
    for (int i = 0; i < kLineTools; ++i)
        if (kLineToolTable[i].code == tool) return i;
    return -1;
}

// Buttons whose tool is their own id.
bool IsPlainToolButton(int16_t id) {
    switch (id) {
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 19:
    case 22:
    case 28:
    case 29:
    case 36:
    case 57:
    case 58:
    case 74:
        return true;
    default:
        return (id >= 62 && id <= 69) || id == 73 || (id >= 76 && id <= 85);
    }
}

void BeforeChange(const EditTools& t) {
    if (t.beforeChange) t.beforeChange();
}

void StartLine(EditTools& t, int16_t tool) {
    t.tool = tool;
    t.lineStarted[LineToolIndex(tool)] = 0;
    t.direction = -1;
}

// A stone or wooden building standing on the hex is pulled down.
void RemoveStandingBuilding(int x, int y) {
    if (IsHexInTables(x, y) && (HexAt(x, y).flags & (kHexStoneBuilding | kHexWoodenBuilding)))
        RemoveBuildingAt(x, y);
}

void FinishTerrainChange() {
    FinishWaterHexes();
    BuildHexEdges();
}

// After a tool changed the map. On the game's screen the buildings are
// first taken from their tiles, so that the water finishing sees them as
// they stand now: a house just cleared leaves no building on the hexes it
// covered for the finishing to roll obstacle heights for.
void FinishPaintedMap(const EditTools& t) {
    if (t.gameScreen)
        ApplyBuildingFootprints();
    else
        BuildHexEdges();
    FinishTerrainChange();
}

// The wait that follows shows the message (see AskMapEditKey).
void MessageOnPane3(int colour, int16_t x, int16_t y, const char* text) {
    ClearTextPane();
    GfxFill(gPaneTable[kMessagePane], colour);
    PrintAt(x, y, "%s", text);
}

// The water prompt. A click answers it as deep water. In the map editor a
// click on the map is also where the user wants that water, so it is kept
// for the tool (`t.mapClickKept`) instead of being used up by the prompt;
// on the game's screen the click only answers.
int16_t WaterToolFromPrompt(EditTools& t) {
    MessageOnPane3(15, 2, 2, "Press 1 for -3 deep water or Press 2 for -1 shallow water ");
    const int key = WaitForAnswerKey();
    if (key == 0 && !t.gameScreen) {
        const PaneRect& map = gPaneRect[gMapPane >= 0 && gMapPane < kPaneCount ? gMapPane : 0];
        t.mapClickKept =
            gPointerX >= map.x0 && gPointerX < map.x1 && gPointerY >= map.y0 && gPointerY < map.y1;
    }
    return key == '2' ? 86 : 12;
}

// After a tool acted on the cursor hex. In the map editor a hex the user
// clicked is on screen already, so the view stays where it is and is only
// drawn again; a hex reached by keys is brought into view. The game's
// screen lets the view follow the cursor hex either way (a hex at the
// view's edge brings its surroundings into view).
void ShowPaintedHex(const EditTools& t) {
    if (t.appliedByClick && !t.gameScreen)
        RedrawMap(1, gActiveSide);
    else
        ShowCursorHexOwnSide();
}

void ClickWithLineTool(EditTools& t, const LineTool& line, int index) {
    const int x = gCursorX, y = gCursorY;
    int16_t unused = 99;
    if (!t.lineStarted[index]) {
        t.lineStarted[index] = 1;
        if (IsHexInTables(x, y)) MutableHex(x, y).mark = 1;
        ShowPaintedHex(t);
        t.startX = int16_t(x);
        t.startY = int16_t(y);
        return;
    }
    if (x == t.startX && y == t.startY) {
        SetHexTerrain(int16_t(x), int16_t(y), line.code);
        if (line.code == kToolTrench) RemoveStandingBuilding(x, y);
        if (IsHexInTables(x, y)) {
            if (line.riverLayer) {
                line.layer[HexIndex(x, y)] = int16_t(line.joiner(x, y, &unused));
            } else {
                FixRoadCrossingTile(x, y);
                line.joiner(x, y, &unused);
            }
            MutableHex(x, y).mark = 0;
        }
        t.lineStarted[index] = 0;
        MarkMiniMapDirty();
        ShowPaintedHex(t);
        return;
    }
    // On the game's screen a hedgerow is planted where the houses of its end
    // hexes stood: they come down, the end's and then the start's, before
    // the line is laid (the line itself would leave an end's house tile).
    if (t.gameScreen && line.code == kToolHedgerow) {
        RemoveStandingBuilding(x, y);
        RemoveStandingBuilding(t.startX, t.startY);
    }
    const int result = line.builder(t.startX, t.startY, x, y, t.direction);
    t.direction = int16_t(result);
    for (const auto& [hx, hy] : {std::pair<int, int>{x, y}, {t.startX, t.startY}}) {
        // A line that stopped short of its end (a building in the way, the
        // map's edge) leaves that hex as it was: a joined tile on a hex
        // without the line would show arms that lead nowhere.
        if (!IsHexInTables(hx, hy) || !(HexAt(hx, hy).flags & line.flag)) continue;
        line.layer[HexIndex(hx, hy)] = int16_t(line.joiner(hx, hy, &unused));
        if (line.code == kToolTrench) RemoveStandingBuilding(hx, hy);
    }
    ClearHexMarks();
    if (line.riverLayer) FinishPaintedMap(t);
    ShowPaintedHex(t);
    t.startX = int16_t(x);
    t.startY = int16_t(y);
    t.lineStarted[index] = 0;
    MarkMiniMapDirty();
    // The map editor drops the tool of a line cut short (it left the inner
    // map); the game's screen keeps it, and the next click starts a line.
    if (result == -1 && !t.gameScreen) t.tool = kNoTool;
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

} // namespace

bool IsLineTool(int16_t tool) {
    return LineToolIndex(tool) >= 0;
}

bool SelectToolForId(EditTools& t, int16_t id) {
    if (IsPlainToolButton(id)) {
        t.tool = id;
    } else if (id >= 70 && id <= 72) {
        t.tool = 11;
    } else if (id == 12) {
        t.tool = WaterToolFromPrompt(t);
    } else if (id == 14 || id == 15 || id == 16) {
        StartLine(t, id);
    } else if (id == 75) {
        StartLine(t, kToolStream);
    } else if (id == 17 || id == 18) {
        t.tool = id;
        gBuildingPlacerMode = int16_t(gBuildingPlacerMode == 2 ? 1 : 2);
        gLockedHouseType = -1;
    } else if (id == 30) {
        t.tool = 30;
        gPavingType = 47;
    } else if (id == 31) {
        gSpecialBuildingKind = int16_t(gSpecialBuildingKind >= 3 ? 0 : gSpecialBuildingKind + 1);
        t.tool = int16_t(31 + gSpecialBuildingKind);
        gBuildingPlacerMode = 2;
        gLockedHouseType = -1;
    } else if (id == 37) {
        t.tool = int16_t(32 + t.topHillLevel);
    } else if (id == 38) {
        t.topHillLevel = int16_t(t.topHillLevel >= 15 ? 5 : t.topHillLevel + 1);
        t.tool = int16_t(32 + t.topHillLevel);
    } else if (id >= 101 && id <= 103) {
        static const int16_t kDamageTools[3] = {21, 23, 24};
        t.tool = kDamageTools[id - 101];
    } else if (id >= 301 && id <= 307) {
        t.tool = int16_t(id - 301 + 48);
    } else if (id >= 308 && id <= 311) {
        static const int16_t kLines[4] = {kToolHedgerow, kToolTrench, kToolRailway, kToolTramlines};
        StartLine(t, kLines[id - 308]);
    } else if (id == kFillId) {
        FillWithCurrentTool(t);
    } else if (id == kFillRangeId) {
        PromptFillRange(t);
    } else {
        return false;
    }
    return true;
}

void ApplyToolAtCursor(EditTools& t) {
    BeforeChange(t);
    ClearMouseClicks();
    const int index = LineToolIndex(t.tool);
    if (index >= 0) {
        ClickWithLineTool(t, kLineToolTable[index], index);
        return;
    }
    SetHexTerrain(gCursorX, gCursorY, t.tool);
    if (t.tool == kToolMapText) t.fullRedraw = 1;
    FinishPaintedMap(t);
    ShowPaintedHex(t);
    MarkMiniMapDirty();
}

void ApplyToolAroundCursor(const EditTools& t) {
    if (IsLineTool(t.tool) || t.tool == 60) return;
    BeforeChange(t);
    ClearMouseClicks();
    SetHexTerrain(gCursorX, gCursorY, t.tool);
    MarkMiniMapDirty();
    for (int d = 0; d < 6; ++d) {
        int x = gCursorX, y = gCursorY;
        StepHex(d, 1, &x, &y);
        SetHexTerrain(int16_t(x), int16_t(y), t.tool);
    }
    FinishPaintedMap(t);
    ShowPaintedHex(t);
}

void FillWithCurrentTool(const EditTools& t) {
    if (t.tool == kToolSecondaryRoad || t.tool == kToolPavedRoad || t.tool == kToolStream) return;
    BeforeChange(t);
    FillAreaWithTool(gCursorX, gCursorY, t.tool, t.fillRange);
    FinishTerrainChange();
    CentreMapOn(gCursorX, gCursorY, 1, 2);
    MarkMiniMapDirty();
}

void PromptFillRange(EditTools& t) {
    int32_t value = 0;
    // A cancel (or a range below 1, which as an unsigned number would reach
    // every inner hex) keeps the range in use.
    if (!PromptLong(kMessagePane, "New Fill Range: ", 3, &value) || value < 1) return;
    t.fillRange = int16_t(value);
}

const char* ToolHeaderName(int16_t tool) {
    return tool > kNoTool ? ToolCaption(tool) : "";
}

bool PaintByClicks(EditTools& t, bool enterPressed) {
    // A click on the map that answered the tool's prompt is the tool's first
    // click, at the hex it was made on.
    if (t.mapClickKept) {
        gLeftClick = 1;
        t.mapClickKept = false;
    }
    bool left = false, right = false;
    {
        const PointerAtClick atClick;
        left = PickAtPointer();
        if (!left && !enterPressed) right = PickAtPointerRight(-1);
    }
    t.appliedByClick = left || right;
    if (left || enterPressed) {
        ApplyToolAtCursor(t);
        return true;
    }
    if (right) {
        ApplyToolAroundCursor(t);
        return true;
    }
    return false;
}

bool ScrollPending() {
    for (int32_t presses : gArrowPresses)
        if (presses) return true;
    return false;
}

bool ScrollAfterKey(int viewSide) {
    if (!ScrollMapByRequest()) return false;
    RedrawMap(1, viewSide);
    return true;
}

bool TakeMapClicks(EditTools& t, bool enterPressed, int viewSide) {
    if (MiniMapClick(int16_t(viewSide), 1)) {
        gLastKey = 0;
        return true;
    }
    return PaintByClicks(t, enterPressed);
}

void WatchButtonDowns(bool on) {
    gButtonDownX = gPointerX;
    gButtonDownY = gPointerY;
    SalInstallWindowProc(on ? EditWindowProc : MainWindowProc);
}

int WaitForAnswerKey() {
    ClearMouseClicks();
    const KeyReader reader;
    while (gLastKey == 0 && !gLeftClick && !gRightClick && SalIsStarted()) {
        SalServeQueue();
        zr::Backend().SleepMs(10);
        PresentBackBuffer();
    }
    // A key that types no character answers as a click does: F10's code is
    // a 'y', yet it is no yes.
    const int key = std::tolower(static_cast<unsigned char>(TypedLastKey()));
    gLastKey = 0;
    gLeftClick = gRightClick = 0;
    PlayInterfaceClick();
    return key;
}
