/*
 * Lets the active side place and remove mines, dragon's teeth, wire and trenches on the map. One
 * BuildScreen lives for the whole run: button ids go to BuildAction, keys to Key, and map clicks
 * or Enter to MapClick. The build actions work on the build hex, which MoveBuildHexWithCursor
 * copies from the cursor, while trench clicks use the cursor itself. Handlers do not draw the
 * panel; they set the redraw flag, and the screen loop's draw step calls Draw, which clears it.
 */
#include "orders/screens/buildmenu.h"

#include "combat/rules/messagedelay.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "orders/rules/obstaclebuild.h"
#include "orders/rules/occupancy.h"
#include "orders/screens/deploymentstate.h"
#include "orders/screens/unitpanels.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/unitpanel.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

namespace {

constexpr int kSidePanel = 1;
constexpr int kBuildIconFrame = 12;

enum BuildId : int16_t {
    kAddMines = 2,
    kSubtractMines = 3,
    kAddTeeth = 4,
    kSubtractTeeth = 5,
    kZoomIn = 6,
    kZoomOut = 7,
    kQuit = 8,
    kTrench = 9,
    kRemoveTrench = 10,
    kAddWire = 11,
    kRemoveWire = 12,
};

struct BuildButton {
    int16_t id, x, y, frame;
    bool buildSheet; // a frame of "pzbut.shp", else of the current sheet
    char key;
    const char* help;
};

constexpr BuildButton kButtons[] = {
    {kAddMines, 4, 20, 144, true, 'a', "Add a Minefield at the Cursor Location\n"},
    {kSubtractMines, 36, 20, 148, true, 's', "Subtract a Minefield from the Cursor Location\n"},
    {kZoomIn, 68, 20, 300, false, '+', "Zoom the Map\n"},
    {kAddTeeth, 4, 50, 152, true, 'd', "Add Dragon's Teeth to the Cursor Location\n"},
    {kSubtractTeeth, 36, 50, 156, true, 'x', "Subtract Dragon's Teeth from the Cursor Location\n"},
    {kZoomOut, 68, 50, 305, false, '-', "Unzoom the Map\n"},
    {kTrench, 4, 80, 160, true, 't', "Add a fire trench - set start & end points"},
    {kRemoveTrench, 36, 80, 164, true, 'y', "Remove any fire trench from hex"},
    {kAddWire, 4, 110, 168, true, 'w', "Add barbed wire to hex"},
    {kRemoveWire, 36, 110, 172, true, 'r', "Remove any barbed wire from hex"},
    {kQuit, 36, 140, 440, false, 'q', "Quit the Build Menu\n"},
};

// The build hex is kept apart from the cursor, because the cursor may enter the map border and the
// build hex may not. It starts at -1, -1, so no hex is chosen until the first click or move.
struct BuildScreen {
    int side = 0;
    int16_t buildX = -1, buildY = -1;
    TrenchState trench;
    bool redraw = true;
};

void Draw(BuildScreen& b) {
    ShowSoleMenu(&gMenu);
    if (gExtraWidth == 0) DrawActionIcon(kSidePanel, kBuildIconFrame, 0);
    gCurrentPane = kSidePanel;
    CreateButtonMenu(&gMenu, 4, 1, -1, "");
    PrintAt(38, 4, "BUILD");
    for (const BuildButton& k : kButtons) {
        AddShapeButtonKey(&gMenu, k.id, k.x, k.y, k.buildSheet ? gShapePzbut : gButtonSheet,
                          k.frame, k.key, "%s", "");
        SetButtonHelp(k.id, "%s", k.help);
    }
    ShowSoleMenu(&gMenu);
    DrawMiniMap(int16_t(b.side), 0);
    PresentBackBuffer();
    ClearTextPane();
    gCurrentPane = kMessagePane;
    PrintAt(20, 4, "%s",
            b.trench.on ? "Laying Trenches - select start & end points"
                        : "MOVE CURSOR TO BUILD HEX");
    // The side's points are read as an unsigned 16-bit number, so a stored value above 32767 does
    // not print as negative.
    PrintAt(20, 14, "Build Points %u", unsigned(uint16_t(gMineBuy2[b.side])));
    b.redraw = false;
}

// The build actions on the build hex; a refusal changes nothing.
bool BuildAction(BuildScreen& b, int id) {
    const int x = b.buildX, y = b.buildY;
    bool done = false;
    switch (id) {
    case kAddMines:
        done = AddMinefield(b.side, x, y);
        break;
    case kSubtractMines:
        done = SubtractMinefield(b.side, x, y);
        break;
    case kAddTeeth:
        done = AddDragonTeeth(b.side, x, y);
        break;
    case kSubtractTeeth:
        done = SubtractDragonTeeth(b.side, x, y);
        break;
    case kAddWire:
        BuildOccupancyMap(b.side);
        done = AddBarbedWire(b.side, x, y);
        break;
    case kRemoveWire:
        done = RemoveBarbedWire(b.side, x, y);
        break;
    case kRemoveTrench:
        done = RemoveFireTrench(b.side, x, y);
        // The whole trench state is reset, not just the mode, so a start point set earlier does
        // not survive the removal.
        if (done) b.trench = TrenchState{};
        break;
    case kTrench:
        // Returns at once, because the common ending below switches trench mode off after a
        // success and would undo the toggle.
        return ToggleTrenchMode(b.trench, b.side);
    default:
        return false;
    }
    // A successful build of another kind leaves trench mode, so the next map click chooses a build
    // hex again instead of a trench point.
    if (done) {
        b.trench.on = false;
        MarkMiniMapDirty();
    }
    return done;
}

// A keypad move takes the build hex along while the cursor stays inside
// the map border; on the border the build hex stays where it was.
void MoveBuildHexWithCursor(BuildScreen& b) {
    if (!IsInnerHex(gCursorX, gCursorY)) return;
    b.buildX = gCursorX;
    b.buildY = gCursorY;
}

// A map click, or Enter at the cursor hex.
void MapClick(BuildScreen& b) {
    if (b.trench.on) {
        TrenchClick(b.trench, b.side, gCursorX, gCursorY);
        if (!b.trench.startSet || b.trench.startX == gCursorX) MoveBuildHexWithCursor(b);
        MarkMiniMapDirty();
        b.redraw = true;
        return;
    }
    b.redraw = true;
    const int picked = gPickedUnit;
    // The redraw is already asked for, so a click on the border refreshes the panel but leaves the
    // build hex and the map alone.
    if (!IsInnerHex(gCursorX, gCursorY)) return;
    MoveBuildHexWithCursor(b);
    RedrawMap(0, b.side);
    if (picked >= 0) {
        ShowUnitStatusLine(picked, 1);
        WaitMessageDelay();
    }
}

bool Key(BuildScreen& b, int key) {
    // The directions run clockwise round the keypad from 6, which is 0, through 3, 1, 4 and 7 to
    // 9, which is 5. Keys 8 and 2 are missing here because they step a whole row.
    static const struct {
        char key;
        int direction;
    } kSteps[] = {{'6', 0}, {'3', 1}, {'1', 2}, {'4', 3}, {'7', 4}, {'9', 5}};
    if (key == '\r' || key == '\n') {
        MapClick(b);
        return true;
    }
    if (key == '8' || key == '2') {
        const int y = gCursorY + (key == '8' ? -1 : 1);
        // The last row is kept out of reach: with gMaxY 50 the cursor stops at row 48. The key
        // still counts as handled at the edge.
        if (y < 0 || y >= gMaxY - 1) return true;
        gCursorY = int16_t(y);
        ShowCursorHex();
        MoveBuildHexWithCursor(b);
        return true;
    }
    for (const auto& step : kSteps)
        if (key == step.key) {
            MoveCursorHex(step.direction, 1, 1, 1);
            MoveBuildHexWithCursor(b);
            return true;
        }
    return false;
}

} // namespace

void BuildMenu() {
    BuildScreen b;
    // The mask keeps the side at 0 or 1, as it indexes the build points.
    b.side = gActiveSide & 1;
    ComputeScreenLayout();
    ClearActiveMenus();
    ClearButtonHelp();
    FillPaneRecorded(kSidePanel, 0);
    const auto drawIfFlagged = [&b] {
        if (b.redraw) Draw(b);
    };
    RunScreenLoop(drawIfFlagged, [&](int16_t id) {
        UpdateStatusLine(15, 1);
        if (id == kQuit || id == kEscapeId) return false;
        if (id == kZoomIn || id == kZoomOut) {
            ZoomDeploymentMap(id == kZoomIn ? 1 : -1);
            RedrawMap(0, b.side);
            b.redraw = true;
        } else if (id >= 0) {
            if (BuildAction(b, id)) {
                ShowCursorHexOwnSide();
                RedrawMap(0, b.side);
            }
            // Set after a refusal too, since the trench button may have changed the prompt that
            // Draw prints.
            b.redraw = true;
        } else if (gLastKey != 0) {
            // The key is taken and cleared before it is handled, so one press is not acted on
            // again in the next pass.
            const int key = gLastKey;
            gLastKey = 0;
            // MarkMiniMapDirty is not needed here: a key that only moves the cursor changes
            // nothing built, and Enter marks the map itself in trench mode.
            if (Key(b, key)) b.redraw = true;
        } else if (!b.redraw) {
            // Scrolling and pointer input wait while a redraw is pending, so they act on a panel
            // that is up to date. At most one of the three is served in a pass, scrolling first.
            if (ScrollMapByRequest()) {
                RedrawMap(0, b.side);
                b.redraw = true;
            } else if (MiniMapClick(int16_t(b.side), 1)) {
                b.redraw = true;
            } else if (gLeftClick && PickAtPointer()) {
                MapClick(b);
            }
        }
        PresentBackBuffer();
        return true;
    });
    // Clicks left over from this screen are dropped, so the screen that follows does not act on
    // them.
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}
