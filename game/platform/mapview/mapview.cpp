/*
 * Keeps the state of the map view (zoom, origin and view size) and turns view hexes into map hexes
 * and pixels. SetZoom picks the scale and scroll step and, through UpdateViewExtent and
 * SetViewSize, works out how many whole hexes fit. The geometry functions read the outline row of
 * the current zoom, so the zoom must be set before sizes or positions are asked for. Centring and
 * scrolling change the origin, pass it through ClampViewOrigin and carry the mini-map's origin
 * along.
 */
#include "platform/mapview/mapview.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitplaces.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/minimap.h"
#include "platform/recorder.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/waits.h"

#include <algorithm>
#include <cstring>

int32_t gMapPane = 0;
int32_t gViewMode = 1;
int16_t gZoom = kFullSizeZoom;
// Together with gScrollStep this matches the kZoomLevels entry of kFullSizeZoom; SetZoom changes
// all three together.
int32_t gZoomScale = 65536;
int16_t gScrollStep = 2;
int16_t gViewOriginX = 0, gViewOriginY = 0;
int16_t gViewColumns = 9, gViewRows = 9;
int16_t gMiniOriginX = 0, gMiniOriginY = 0;
int16_t gBaseTerrainSet = 23;

// Steps between hexes are read from the same numbers. At zoom 4 the east edge runs from y 13 to y
// 44, so rows lie 44 apart and the slanted sides of neighbouring rows interlock.
const uint8_t HexOutlineTable[kZoomCount][24] = {
    {11, 3, 11, 7, 11, 7, 6, 10, 5, 10, 0, 7, 0, 7, 0, 3, 0, 3, 5, 0, 6, 0, 11, 3},
    {23, 5, 23, 18, 23, 18, 12, 23, 11, 23, 0, 18, 0, 18, 0, 5, 0, 5, 11, 0, 12, 0, 23, 5},
    {35, 8, 35, 27, 35, 27, 18, 35, 17, 35, 0, 27, 0, 27, 0, 8, 0, 8, 17, 0, 18, 0, 35, 8},
    {47, 11, 47, 36, 47, 36, 24, 47, 23, 47, 0, 36, 0, 36, 0, 11, 0, 11, 23, 0, 24, 0, 47, 11},
    {52, 13, 52, 44, 52, 44, 26, 56, 26, 56, 0, 44, 0, 44, 0, 13, 0, 13, 26, 0, 26, 0, 52, 13},
    {78, 20, 78, 66, 78, 66, 39, 84, 39, 84, 0, 66, 0, 66, 0, 20, 0, 20, 39, 0, 39, 0, 78, 20},
};

namespace {

// The scale is in 1/65536 (98304 is one and a half times full size); the scroll step is in hexes,
// larger at small zooms.
struct ZoomLevel {
    int32_t scale;
    int16_t scrollStep;
};
constexpr ZoomLevel kZoomLevels[kZoomCount] = {
    {15000, 16}, {30000, 8}, {45000, 4}, {60000, 2}, {65536, 2}, {98304, 2},
};

} // namespace

int ZoomIndex() {
    return gZoom >= 0 && gZoom < kZoomCount ? gZoom : kFullSizeZoom;
}

const uint8_t* HexOutline() {
    return HexOutlineTable[ZoomIndex()];
}

const GfxPane* MapPane() {
    return gMapPane >= 0 && gMapPane < kPaneCount ? gPaneTable[gMapPane] : nullptr;
}

int ColumnStep() {
    return HexOutline()[0];
}
int RowStep() {
    return HexOutline()[3];
}
int OddRowShift() {
    return HexOutline()[6];
}
// Rounds half the hex's width up: 52 gives 26, 47 gives 24.
int CentreOffset() {
    return (HexOutline()[0] + 1) / 2;
}

// A level out of range means full size, which is how ResetMapView's -1 works. gZoom must be stored
// before the extent is updated, because SetViewSize reads the outline through it.
void SetZoom(int level) {
    if (level < 0 || level >= kZoomCount) level = kFullSizeZoom;
    gZoom = static_cast<int16_t>(level);
    gZoomScale = kZoomLevels[level].scale;
    gScrollStep = kZoomLevels[level].scrollStep;
    UpdateViewExtent(0);
}

void UpdateViewExtent(int pane) {
    if (pane < 0 || pane >= kPaneCount) return;
    const PaneRect& r = gPaneRect[pane];
    SetViewSize(r.x1 - r.x0, r.y1 - r.y0);
}

void ResetMapView() {
    gViewOriginX = 0;
    gViewOriginY = 0;
    gViewMode = 1;
    gMapPane = 0;
    SetZoom(-1);
    UpdateViewExtent(0);
    // Filling with 0xFF bytes makes every signed coordinate -1, the mark of an object off the map.
    std::memset(gLoc, 0xFF, sizeof gLoc);
    NoteAllUnitsPlaced();
    gCursorX = 1;
    gCursorY = 1;
    gCursorTile = static_cast<int16_t>(gBaseTerrainSet * 250 + 1);
    gCursorHidden = 0;
}

// The shift follows the parity of the map row, not the view row, so hexes keep their stagger when
// the view scrolls by an odd number. At zoom 4 with origin row 3, view hex (1, 2) is map row 5 and
// lands at x 52 + 26 = 78, y 88.
void HexToScreen(int vx, int vy, int* x, int* y) {
    *y = vy * RowStep();
    *x = vx * ColumnStep();
    // The remainder keeps its sign: a negative odd row shifts left.
    const int parity = (gViewOriginY + vy) % 2;
    if (parity != 0) *x += parity * OddRowShift();
}

void HexCentreToScreen(int vx, int vy, int* x, int* y) {
    HexToScreen(vx, vy, x, y);
    *x += CentreOffset();
    *y += CentreOffset();
}

// The 16-bit casts turn a negative coordinate into a large one, so a single comparison rejects
// both ends. Both results become -1 together, so callers need to test only x.
void ViewToHex(int vx, int vy, int* x, int* y) {
    *x = gViewOriginX + vx;
    *y = gViewOriginY + vy;
    // The map's size comes from game files: a hex beyond the tables is off
    // the map whatever the size says.
    if (static_cast<uint16_t>(*x) >= uint32_t(gMaxX) ||
        static_cast<uint16_t>(*y) >= uint32_t(gMaxY) || !IsHexInTables(*x, *y)) {
        *x = -1;
        *y = -1;
    }
}

// Off the map, sx and sy are left unwritten.
bool ViewHexToMap(int vx, int vy, int* hx, int* hy, int* sx, int* sy) {
    ViewToHex(vx, vy, hx, hy);
    if (*hx < 0) return false;
    HexToScreen(vx, vy, sx, sy);
    return true;
}

// Spreads n things evenly down the hex's centre line. At zoom 4 a single one stands 26 down, and
// three stand at 13, 26 and 39.
void StackPoint(int sx, int sy, int k, int n, int* x, int* y) {
    k = std::max(k, 0);
    n = std::max(n, 1);
    *x = sx + CentreOffset();
    *y = sy + (HexOutline()[2] + 1) * (k + 1) / (n + 1);
}

// Sets aside the lower slant of the last row and the half hex of the odd rows' shift, then drops
// partial hexes. At zoom 4, 546 by 453 pixels give (546 - 26) / 52 = 10 columns and (453 - 13) /
// 44 = 10 rows.
void SetViewSize(int width, int height) {
    const uint8_t* o = HexOutline();
    gViewRows = static_cast<int16_t>((height - o[1]) / o[3]);
    gViewColumns = static_cast<int16_t>((width - o[8]) / o[4]);
}

void ClampViewOrigin() {
    // The upper clamp comes second: a map narrower than the view ends with a
    // negative origin and shows off-map space on the left.
    if (gViewOriginX < 0) gViewOriginX = 0;
    // With 100 map columns and 9 in view the origin stops at 90: columns 90 to 98 are whole and
    // column 99 comes just after them.
    if (gViewOriginX + gViewColumns >= gMaxX)
        gViewOriginX = static_cast<int16_t>(gMaxX - gViewColumns - 1);
    if (gViewOriginY < 0) gViewOriginY = 0;
    if (gViewOriginY + gViewRows >= gMaxY)
        gViewOriginY = static_cast<int16_t>(gMaxY - gViewRows - 1);
}

void RecordShownHex(int x, int y, bool centre) {
    if (gDisplayDelays != 0) RecordEventValues(kEventShowHex, {x, y, centre ? 1 : 0});
}

void CentreMapOn(int x, int y, int present, int side) {
    RecordShownHex(x, y, true);
    // Must come after RecordShownHex, or the hex itself would be muted; it lasts until the
    // function returns.
    const RecorderMute mute;
    gViewOriginX = static_cast<int16_t>(x - gViewColumns / 2);
    gViewOriginY = static_cast<int16_t>(y - gViewRows / 2);
    ClampViewOrigin();
    // Centred where it stood, where it stood lately, or a few hexes from
    // either, the view shows only what changed in it (and what it shows new).
    RedrawChangedMap(present, side);
    // DrawMiniMap may pull this origin back inside the map.
    gMiniOriginX = gViewOriginX;
    gMiniOriginY = gViewOriginY;
    DrawMiniMapForView(side, 1);
}

void ShowMapArea(int x0, int y0, int x1, int y1, int largest, int present, int side) {
    const int columns = x1 - x0 + 1, rows = y1 - y0 + 1;
    int zoom = std::clamp(largest, 0, kZoomCount - 1);
    for (;; --zoom) {
        SetZoom(zoom);
        // Zoom 0 ends the search even when the area does not fit. SetZoom has just refreshed the
        // view size compared here.
        if (zoom == 0 || (columns <= gViewColumns && rows <= gViewRows)) break;
    }
    // The origin that puts the area in the middle of the view, given as the
    // hex CentreMapOn centres on.
    const int originX = x0 - (gViewColumns - columns) / 2;
    const int originY = y0 - (gViewRows - rows) / 2;
    // Adding half the view cancels CentreMapOn's subtraction exactly. For columns 10 to 13 in a
    // view of 9, originX is 8, the hex passed is 12, and 12 - 4 gives 8 again, before clamping.
    CentreMapOn(originX + gViewColumns / 2, originY + gViewRows / 2, present, side);
}

bool ScrollView(int dx, int dy) {
    const int16_t oldX = gViewOriginX, oldY = gViewOriginY;
    gViewOriginX = static_cast<int16_t>(gViewOriginX + dx);
    gViewOriginY = static_cast<int16_t>(gViewOriginY + dy);
    ClampViewOrigin();
    // Compared after clamping, so a step wholly cut off by the map's edge counts as no move.
    const bool moved = gViewOriginX != oldX || gViewOriginY != oldY;
    if (!moved) return false;
    // A map of 80 rows or fewer keeps its mini-map row; one of 120 lets it run from 0 to 40.
    if (dy != 0 && gMaxY > 80)
        gMiniOriginY = static_cast<int16_t>(std::clamp<int>(gMiniOriginY + dy, 0, gMaxY - 80));
    if (dx != 0 && gMaxX > 100)
        gMiniOriginX = static_cast<int16_t>(std::clamp<int>(gMiniOriginX + dx, 0, gMaxX - 100));
    WaitMs(gScrollSpeed);
    return true;
}

bool ScrollMapByRequest() {
    // Arrow keys are handled before the gMapBusy test, so they scroll even while it is set; the
    // pointer does not.
    if (gArrowPresses[kArrowLeft] || gArrowPresses[kArrowUp] || gArrowPresses[kArrowRight] ||
        gArrowPresses[kArrowDown]) {
        // Refreshes the scroll step and view size for the current zoom before the step uses them.
        SetZoom(gZoom);
        bool moved = false;
        // One step only: further presses counted meanwhile are dropped.
        if (gArrowPresses[kArrowUp])
            moved = ScrollView(0, -gScrollStep);
        else if (gArrowPresses[kArrowDown])
            moved = ScrollView(0, gScrollStep);
        else if (gArrowPresses[kArrowLeft])
            moved = ScrollView(-gScrollStep, 0);
        else
            moved = ScrollView(gScrollStep, 0);
        for (int32_t& n : gArrowPresses)
            n = 0;
        return moved;
    }
    if (gMapBusy) return false;
    const ScreenRect& mini = gScreenRegions[6];
    // Over this rectangle the pointer never scrolls, even within the border band.
    if (gPointerX >= mini.x0 && gPointerX < mini.x1 && gPointerY >= mini.y0 && gPointerY < mini.y1)
        return false;
    SetZoom(gZoom);
    const int band = gScrollSensitivity;
    bool moved = false;
    if (gPointerX <= band) moved = ScrollView(-gScrollStep, 0);
    if (gPointerX >= gScreenWidth - band) moved = ScrollView(gScrollStep, 0);
    // In a corner the sideways step goes first, and the vertical one is tried only if that did not
    // move. At the map's left edge, the top left corner therefore scrolls up.
    if (!moved && gPointerY <= band) moved = ScrollView(0, -gScrollStep);
    if (!moved && gPointerY >= gScreenHeight - band) moved = ScrollView(0, gScrollStep);
    return moved;
}
